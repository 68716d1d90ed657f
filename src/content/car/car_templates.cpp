/*
 * Assembles the player cars, traffic cars and police car as object trees and registers a template
 * for each. A model builder takes the meshes and measurements from the art builder, gives the root
 * its body and collider, and hangs named children on it for other code to find. The templates hold
 * only a small function with the id, and the resource store holds a function that makes the
 * template, so registering builds no meshes. Except for the player's paint, materials are shared
 * between models.
 */
#include "content/car/car_templates.h"

#include <string>

#include "car/catalogue/enums.h"
#include "car/catalogue/game_context.h"
#include "content/car/car_art.h"
#include "content/car/car_model_layout.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace content::car_art {

namespace {

using platform::GameObject;
using platform::Material;
using platform::ShaderKind;
namespace lay = car_layout;

// Two materials exist for all models, one lit and one unlit; any kind other than Lit gets the
// unlit one. Recolouring either would recolour every model that uses it.
std::shared_ptr<Material> Shared(ShaderKind kind) {
  static std::shared_ptr<Material> lit = std::make_shared<Material>(ShaderKind::Lit);
  static std::shared_ptr<Material> unlit = std::make_shared<Material>(ShaderKind::Unlit);
  return kind == ShaderKind::Lit ? lit : unlit;
}

// Built once and shared by the shadows of all player cars: black at 22 percent opacity, so the
// road shows through.
std::shared_ptr<Material> Shadow() {
  static std::shared_ptr<Material> m = [] {
    auto made = std::make_shared<Material>(ShaderKind::Transparent);
    made->SetColor(platform::Color{0, 0, 0, 0.22f});
    return made;
  }();
  return m;
}

GameObject* Node(GameObject* parent, const std::string& name, const Vec3& at = {0, 0, 0},
                 const Vec3& euler = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles(euler);
  return go;
}

void Draw(GameObject* go, std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<Material> m) {
  go->AddComponent<platform::MeshRenderer>(std::move(mesh), std::move(m));
}

// Gives the root its tag, a kinematic body and one box. The root's origin is at ground level, so
// the box is raised by half its height: a car 1.4 high gets its centre at 0.7 and spans 0 to 1.4.
void Solid(GameObject& root, const Vec3& size, const char* tag) {
  root.tag = tag;
  root.AddComponent<platform::Rigidbody>()->isKinematic = true;
  auto* box = root.AddComponent<platform::BoxCollider>();
  box->size = size;
  box->center = {0, size.y * 0.5f, 0};
}

}  // namespace

// Builds player car id under root and returns the art, so that a caller can read the measurements
// used. The child names are a contract with the code that looks them up; renaming or moving a node
// breaks those look-ups.
CarArt BuildCarModel(GameObject& root, int id) {
  const CarDesign& design = CarDesignOf(id);
  CarArt art = BuildCarArt(design);
  Solid(root, {art.width, art.height, art.length}, car::Tag::Player);

  // Each car has its own paint material: the garage repaints one car only.
  auto paint = std::make_shared<Material>(ShaderKind::Lit);
  paint->SetColor("_Color", design.paint);
  // PlayShare and the "Paint" renderer below hold the same material, so a colour set through the
  // one shows on the other.
  root.AddComponent<car::PlayShare>()->bodyMaterial = paint;

  GameObject* body = Node(&root, lay::kBody);
  Draw(Node(body, "Paint"), art.paint, paint);
  Draw(Node(body, "Trim"), art.trim, Shared(ShaderKind::Lit));
  Draw(Node(body, "Light"), art.headLamps, Shared(ShaderKind::Unlit));
  GameObject* brake = Node(body, "RearLight");
  Draw(brake, art.brakeLamps, Shared(ShaderKind::Unlit));
  // The brake lamps, like the flame below, exist from the start but are inactive, so later code
  // only has to switch them on.
  brake->SetActive(false);
  GameObject* wheels = Node(body, "Wheels");
  // The index is part of the name and follows art.wheels, where 2 and 3 are the rear wheels. The
  // skid points further down rely on the same order.
  for (int i = 0; i < 4; ++i)
    Draw(Node(wheels, "Wheel" + std::to_string(i), art.wheels[i]), art.wheel,
         Shared(ShaderKind::Lit));
  GameObject* flame = Node(body, "Flame", art.exhaust);
  Draw(flame, art.flame, Shared(ShaderKind::Unlit));
  flame->SetActive(false);

  Node(&root, lay::kLight, art.headLight);
  GameObject* steering = Node(&root, lay::kSteeringWheel, art.steering, {art.steeringTilt, 0, 0});
  Draw(steering, art.steeringWheel, Shared(ShaderKind::Lit));
  Draw(Node(steering, "Hand"), art.hands, Shared(ShaderKind::Lit));
  // Both instruments are built alike. The dial is a sibling of its needle pivot, not its parent or
  // child, so it stays still when the needle turns, and the added "Dial" keeps the two names
  // apart.
  for (const auto& [name, at] :
       {std::pair{lay::kSpeedPointer, art.speedDial}, std::pair{lay::kGearPointer, art.gearDial}}) {
    GameObject* dial = Node(&root, std::string(name) + "Dial", at, {art.steeringTilt, 0, 0});
    Draw(dial, art.dial, Shared(ShaderKind::Unlit));
    // The pivot sits 0.012 nearer the driver than the dial, so that the needle is not sunk in its
    // face. It starts at 131 degrees about z.
    GameObject* needle = Node(&root, name, at + Vec3{0, 0, -0.012f}, {art.steeringTilt, 0, 131});
    // The needle mesh is a child shifted 0.03 along the pivot's y, so turning the pivot swings it
    // round the centre of the dial.
    Draw(Node(needle, "Needle", {0, 0.03f, 0}), art.needle, Shared(ShaderKind::Unlit));
  }
  Node(&root, lay::kFollow[0], art.chase, {art.chasePitch, 0, 0});
  Node(&root, lay::kCockpit, art.eye, {art.eyePitch, 0, 0});
  Node(&root, lay::kFollow[2], art.bonnet, {art.eyePitch, 0, 0});
  // Turned by 180 degrees, since the car's front is along +z and the mirror looks back.
  GameObject* mirror = Node(&root, lay::kBackCamera, art.mirror, {0, 180, 0});
  auto* mirrorCamera = mirror->AddComponent<platform::Camera>();
  mirrorCamera->SetEnabled(false);  // the race turns it on with the mirror setting
  // The skid points take x and z from the rear wheels but lie 0.02 above the ground, so marks do
  // not coincide with the road surface.
  Node(&root, lay::kLeftSkid, {art.wheels[2].x, 0.02f, art.wheels[2].z});
  Node(&root, lay::kRightSkid, {art.wheels[3].x, 0.02f, art.wheels[3].z});
  Draw(Node(&root, lay::kShadow, {0, 0.03f, 0}), art.shadow, Shadow());
  return art;
}

// The id is captured by value because the function outlives this call.
std::shared_ptr<platform::Prefab> BuildCarTemplate(int id) {
  return std::make_shared<platform::Prefab>("Car" + std::to_string(id),
                                            [id](GameObject& root) { BuildCarModel(root, id); });
}

// The collider takes its size from the design, unlike the player and police cars, which use the
// measurements returned with the art.
TrafficArt BuildTrafficModel(GameObject& root, int model) {
  const TrafficDesign& design = TrafficDesignOf(model);
  TrafficArt art = BuildTrafficArt(design);
  Solid(root, {design.width, design.height, design.length}, car::Tag::AI);
  GameObject* body = Node(&root, lay::kBody);
  Draw(body, art.body, Shared(ShaderKind::Lit));
  GameObject* stops = Node(body, "stops");
  Draw(stops, art.brakeLamps, Shared(ShaderKind::Unlit));
  // The stop lamps are a separate object, so they can be switched without touching the body; they
  // start off.
  stops->SetActive(false);
  return art;
}

// The red and blue lamps are separate objects so that they can be switched one at a time. Both
// start active.
PoliceArt BuildPoliceModel(GameObject& root) {
  PoliceArt art = BuildPoliceArt();
  Solid(root, {art.width, art.height, art.length}, car::Tag::Police);
  GameObject* body = Node(&root, lay::kBody);
  Draw(body, art.body, Shared(ShaderKind::Lit));
  Draw(Node(body, "LightRed"), art.red, Shared(ShaderKind::Unlit));
  Draw(Node(body, "LightBlue"), art.blue, Shared(ShaderKind::Unlit));
  return art;
}

std::shared_ptr<platform::Prefab> BuildTrafficTemplate(int model) {
  return std::make_shared<platform::Prefab>(
      "CarAI" + std::to_string(model),
      [model](GameObject& root) { BuildTrafficModel(root, model); });
}

std::shared_ptr<platform::Prefab> BuildPoliceTemplate() {
  return std::make_shared<platform::Prefab>("Police",
                                            [](GameObject& root) { BuildPoliceModel(root); });
}

// The paths are the prefix plus the id, such as "Cars/Car3", and must match what the scene
// builders load. This has to run before the first scene asks for a template.
void RegisterCarTemplates() {
  for (int id = 0; id < kCarCount; ++id)
    platform::Resources::Register(lay::kCarPrefix + std::to_string(id),
                                  [id] { return BuildCarTemplate(id); });
  for (int m = 0; m < kTrafficCount; ++m)
    platform::Resources::Register(lay::kTrafficPrefix + std::to_string(m),
                                  [m] { return BuildTrafficTemplate(m); });
  platform::Resources::Register(lay::kPolice, [] { return BuildPoliceTemplate(); });
}

}  // namespace content::car_art
