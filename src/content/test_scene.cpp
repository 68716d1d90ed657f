/*
 * Builds a fixed road scene in one pass: environment, camera, scenery, vehicles and, if asked for,
 * a HUD panel. Scenery hangs under one road object, which is batched only after the loop has given
 * it its children; vehicles stay outside it and keep their own meshes. Vehicle meshes are handed
 * over as builder functions that can run again later, so they hold no reference to local state.
 * The HUD component registers a drawing callback while enabled and takes it back when disabled.
 */
#include "content/test_scene.h"

#include <memory>
#include <string>

#include "content/kit/models.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/static_batch.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;

// The HUD line, drawn straight into an overlay: the scene must not depend on
// the UI toolkit it helps to test.
class TestHud : public platform::Component {
 public:
  void OnEnabled() override {
    platform::Overlay overlay;
    overlay.order = 0;
    overlay.fill = [](platform::UiDrawList& list, int, int) {
      using namespace test_scene;
      list.AddRect(kHudX, kHudY, kHudWidth, kHudHeight, platform::PackColor(kHudPanel));
      const platform::Font& font = platform::Font::Get(true);
      const float size = 30;
      // Centres the line in the panel: a line height of 36 leaves 28 of the 64 pixels over, so the
      // text starts at 16 + 14 = 30.
      const float textY = kHudY + (kHudHeight - font.LineHeight(size)) * 0.5f;
      font.AppendText(list, kHudText, {kHudX + 14, textY}, size, 0xFFFFFFFFu);
    };
    overlayId_ = platform::AddOverlay(std::move(overlay));
  }
  void OnDisabled() override {
    if (overlayId_) platform::RemoveOverlay(overlayId_);
    // 0 means nothing is registered. Clearing the id makes a second call do nothing, which matters
    // when OnDestroyed follows OnDisabled.
    overlayId_ = 0;
  }
  void OnDestroyed() override { OnDisabled(); }

 private:
  int overlayId_ = 0;
};

GameObject* AddModel(const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                     std::shared_ptr<Material> material, const Vec3& position, bool isStatic,
                     GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetPosition(position);
  auto* mr = go->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  mr->isStatic = isStatic;
  return go;
}

}  // namespace

void BuildTestScene(const TestSceneOptions& options) {
  using namespace test_scene;
  GameObject* environment = GameObject::Create("Environment");
  auto* env = environment->AddComponent<platform::Environment>();
  env->settings.fogStart = 150;
  env->settings.fogEnd = 420;

  GameObject* cameraObject = GameObject::Create(kCameraName);
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0, 3.0f, -7.5f});
  cameraObject->transform().SetEulerAngles({10, 0, 0});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->fieldOfView = 60;
  camera->farClip = 500;

  // Everything that never moves shares one vertex-coloured material, so the
  // static batch makes a few meshes of it.
  auto scenery = std::make_shared<Material>(platform::ShaderKind::Lit);
  GameObject* road = GameObject::Create("Road");
  RoadStyle style;
  auto segment = std::make_shared<platform::Mesh>(RoadSegment(50, style));
  auto barrier = std::make_shared<platform::Mesh>(Barrier(50));
  auto tree = std::make_shared<platform::Mesh>(Tree(7));
  auto lamp = std::make_shared<platform::Mesh>(LampPost(7));
  const float edge = RoadWidth(style) * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // The step equals the segment length of 50, so neighbours meet end to end: z runs -20, 30, 80
    // up to 330.
    const float z = -20.0f + i * 50.0f;
    AddModel("RoadSegment" + std::to_string(i), segment, scenery, {0, 0, z}, true, road);
    AddModel("BarrierLeft" + std::to_string(i), barrier, scenery, {-edge - 0.3f, 0, z}, true, road);
    AddModel("BarrierRight" + std::to_string(i), barrier, scenery, {edge + 0.3f, 0, z}, true, road);
    for (float side : {-1.0f, 1.0f}) {
      // The trees are staggered: side -1 gives z + 3 and side 1 gives z + 21.
      AddModel("Tree", tree, scenery, {side * (edge + 4.5f), 0, z + 12 + side * 9}, true, road);
      AddModel("Lamp", lamp, scenery, {side * (edge + 1.0f), 0, z + 25}, true, road)
          ->transform()
          .SetEulerAngles({0, side > 0 ? 0.0f : 180.0f, 0});
    }
  }
  if (options.staticBatching) platform::StaticBatch::Combine(road);

  // Traffic: one draw per vehicle, its paint baked into the vertex colours.
  // Each model is built again for a new GL context, so its arrays go once
  // the GPU has them (over half a MiB behind the title).
  auto traffic = std::make_shared<Material>(platform::ShaderKind::Lit);
  const std::vector<float> lanes = LaneCentres(style);
  using Model = VehicleModel (*)();
  // Static storage lets the mesh builders use both tables without capturing them, and keeps the
  // tables valid when a builder runs after this function has returned.
  static constexpr Model kModels[] = {Car, Van, Bus, Truck};
  static const Color kPaints[] = {Color::Rgb(240, 240, 236), Color::Rgb(40, 90, 200),
                                  Color::Rgb(236, 180, 30), Color::Rgb(30, 140, 90),
                                  Color::Rgb(90, 90, 100)};
  auto leadCar = platform::Mesh::Rebuildable(
      [] { return std::make_shared<platform::Mesh>(Car().Baked(kLeadCarPaint)); });
  AddModel(kLeadCarName, leadCar, traffic, {lanes[1], 0, 14}, false);
  for (int i = 0; i < options.trafficCount; ++i) {
    // With four lanes, i = 0..3 gives 2, 1, 0, 3. A lane count divisible by three would leave
    // lanes unused: with three, every vehicle lands in lane 2.
    const int lane = (i * 3 + 2) % static_cast<int>(lanes.size());
    const float z = 28.0f + i * 17.0f;
    // i is captured by value because the builder outlives the loop. Model and paint depend on i
    // alone, so a rebuild gives the same vehicle.
    auto mesh = platform::Mesh::Rebuildable(
        [i] { return std::make_shared<platform::Mesh>(kModels[i % 4]().Baked(kPaints[i % 5])); });
    AddModel("Traffic" + std::to_string(i), mesh, traffic, {lanes[lane], 0, z}, false)->tag = "AI";
  }

  // The player's motorbike, painted through its material as a garage would.
  auto paint = std::make_shared<Material>(platform::ShaderKind::Lit);
  paint->SetColor("_DiffuseColor", Color::Rgb(250, 120, 20));
  // lanes[2] needs a road of at least three lanes. This mesh is only the paint part of the model;
  // the trim below uses the traffic material, so recolouring the bike leaves it alone.
  GameObject* player =
      AddModel("Player", platform::Mesh::Rebuildable([] {
                 return std::make_shared<platform::Mesh>(MotorbikeWithRider().paint);
               }),
               paint, {lanes[2], 0, 0}, false);
  player->tag = "Player";
  AddModel("Rider", platform::Mesh::Rebuildable([] {
             return std::make_shared<platform::Mesh>(MotorbikeWithRider().trim);
           }),
           traffic, {lanes[2], 0, 0}, false, player);

  if (options.hud) GameObject::Create("Hud")->AddComponent<TestHud>();
}

}  // namespace content
