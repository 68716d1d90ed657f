/*
 * Builds the showroom, loading and race scenes out of code, and hands the scene manager one
 * builder per scene. RegisterCarScenes only stores the builders. The builders here that run later
 * begin with BuildCarStartUp, so the object that holds the car and traffic templates is made
 * before anything else in the scene. The small helpers create objects, canvas pieces and cameras
 * and return them, so that a builder can adjust them or pass them to the component that drives
 * them. Car models come from the resource store by id, so the templates must be registered before
 * a scene is built.
 */
#include "content/car/car_scenes.h"

#include <cmath>
#include <string>

#include "car/catalogue/car.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/game_context.h"
#include "car/catalogue/load_img.h"
#include "car/catalogue/map.h"
#include "car/catalogue/race_link.h"
#include "car/screens/cars_view.h"
#include "car/screens/race_screens_link.h"
#include "content/car/car_art.h"
#include "content/car/car_designs.h"
#include "content/car/car_model_layout.h"
#include "content/car/map_looks.h"
#include "content/car/race/race_scene.h"
#include "content/car/ui/car_screens.h"
#include "content/kit/models.h"
#include "content/kit/painter.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/static_batch.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace content {

namespace {

using platform::GameObject;
using platform::Material;
using platform::ShaderKind;
using platform::Vec2;
namespace lay = car_layout;

// --- small builders -----------------------------------------------------------

GameObject* At(const std::string& name, const Vec3& position, const Vec3& euler = {0, 0, 0},
               GameObject* parent = nullptr) {
  // A null parent makes a root object, and the local position and angles set below are then its
  // place in the world.
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalEulerAngles(euler);
  return go;
}

// The static local gives all scenery one Lit material. Changing its properties for one piece would
// change every other piece too, so colour belongs in the mesh, as the floor and the stands do it.
std::shared_ptr<Material> SceneryMaterial() {
  static auto m = std::make_shared<Material>(ShaderKind::Lit);
  return m;
}

// Pieces are marked static by default. A caller whose piece should not count as static has to
// clear the flag afterwards, as the showroom stands do.
GameObject* Scenery(const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                    const Vec3& position, GameObject* parent, float yaw = 0) {
  GameObject* go = At(name, position, {0, yaw, 0}, parent);
  auto* r = go->AddComponent<platform::MeshRenderer>(std::move(mesh), SceneryMaterial());
  r->isStatic = true;
  return go;
}

// The mesh arrives by value, so marking it and moving it away leaves a caller's own named mesh as
// it was. The result can be held by several renderers at once.
std::shared_ptr<platform::Mesh> Shared(Mesh m) {
  m.MarkChanged();
  return std::make_shared<platform::Mesh>(std::move(m));
}

// A rectangle on the canvas: anchor and position in canvas units (1280x720, y up).
GameObject* Ui(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               Vec2 pivot = {0.5f, 0.5f}) {
  // The position is an offset from the anchor. With anchor {0.5, 0} and position {0, 84}, as for
  // the loading bar, the middle of the rectangle lies 84 units above the middle of the bottom
  // edge.
  GameObject* go = GameObject::Create(name, &parent->transform());
  go->AddComponent<platform::RectTransform>()->Place(anchor, position, size, pivot);
  return go;
}

// Wrapping is off, so a long string stays on one line whatever the given size. The returned
// component lets the caller keep hold of labels that start out empty and are filled later.
platform::Text* Words(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                      Vec2 size, const std::string& text, int fontSize,
                      platform::Color color = {1, 1, 1, 1}) {
  auto* t = Ui(parent, name, anchor, position, size)->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = true;
  t->wrap = false;
  t->shadowColor = {0, 0, 0, 0.6f};
  return t;
}

// Plates are decoration: with raycastTarget off they do not take pointer hits meant for controls.
// A radius of 0 gives square corners, which the map picture uses.
platform::Image* Plate(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                       Vec2 size, platform::Color color, float radius = 14) {
  auto* image = Ui(parent, name, anchor, position, size)->AddComponent<platform::Image>();
  image->color = color;
  image->cornerRadius = radius;
  image->raycastTarget = false;
  return image;
}

GameObject* Canvas(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<platform::RectTransform>();
  go->AddComponent<platform::Canvas>();
  return go;
}

const platform::Color kGold = platform::Color::Rgb(255, 206, 64);
const platform::Color kSoft{0.82f, 0.86f, 0.94f, 1};
const platform::Color kGlassPanel{0.04f, 0.05f, 0.09f, 0.66f};

// Makes a showroom copy of player car id at a world position and heading. The result is null when
// the template cannot be loaded, so callers must test it.
GameObject* CarModel(int id, const Vec3& at, float yaw) {
  auto prefab = platform::Resources::Load<platform::Prefab>(lay::kCarPrefix + std::to_string(id));
  if (!prefab) return nullptr;
  GameObject* go = platform::Instantiate(*prefab);
  go->transform().SetPosition(at);
  go->transform().SetEulerAngles({0, yaw, 0});
  // The garage look: the driver's hands are hidden, the paint is the player's.
  if (GameObject* hand = go->FindChild(lay::kHand)) hand->SetActive(false);
  if (auto* share = go->GetComponent<car::PlayShare>()) {
    // The clone comes before the colouring, so that the player's colour lands on a material of
    // this model alone. The renderer of "Body/Paint" still holds the earlier material and is
    // therefore pointed at the clone below.
    share->bodyMaterial = share->bodyMaterial ? share->bodyMaterial->Clone() : nullptr;
    // Without a car manager, or with an id beyond its list, the model keeps the paint of its
    // design.
    if (car::CarManager::Instance && id < static_cast<int>(car::CarManager::Instance->cars.size()))
      share->SetBodyMaterialColor(car::CarManager::Instance->cars[id].color);
    if (GameObject* paint = go->FindChild("Body/Paint"))
      if (auto* r = paint->GetComponent<platform::MeshRenderer>())
        r->material = share->bodyMaterial;
  }
  return go;
}

void Lighting(const platform::EnvironmentSettings& settings) {
  GameObject::Create("Environment")->AddComponent<platform::Environment>()->settings = settings;
}

// The camera is returned for settings that only one scene needs, such as the clear colour of the
// loading scene. With a parent, the position and angles are relative to it.
platform::Camera* MainCamera(const Vec3& at, const Vec3& euler, float fov,
                             GameObject* parent = nullptr) {
  GameObject* go = At("Main Camera", at, euler, parent);
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<platform::Camera>();
  camera->fieldOfView = fov;
  camera->farClip = 600;
  return camera;
}

}  // namespace

// The lists are filled in id order and a failed load is pushed as well, so entry i stays model i.
// Skipping a missing template would shift every later car to the wrong id.
void BuildCarStartUp() {
  GameObject* go = GameObject::Create("GameContext");
  auto* context = go->AddComponent<car::GameContext>();
  for (int id = 0; id < car_art::kCarCount; ++id)
    context->carModels.push_back(
        platform::Resources::Load<platform::Prefab>(lay::kCarPrefix + std::to_string(id)));
  for (int m = 0; m < car_art::kTrafficCount; ++m)
    context->ais.push_back(
        platform::Resources::Load<platform::Prefab>(lay::kTrafficPrefix + std::to_string(m)));
}

// Builds the showroom behind the menu. The stands are created as root objects and not under the
// hall, which keeps them out of the batch made from the hall at the end.
void BuildCarStartScene() {
  BuildCarStartUp();
  platform::EnvironmentSettings env;
  env.sunDirection = {-0.45f, -0.75f, 0.5f};
  env.sunColor = platform::Color::Rgb(255, 240, 220);
  env.ambientColor = platform::Color::Rgb(96, 104, 130);
  env.skyTop = platform::Color::Rgb(16, 20, 40);
  env.skyHorizon = platform::Color::Rgb(70, 60, 96);
  env.fogColor = platform::Color::Rgb(46, 44, 70);
  env.fogStart = 40;
  env.fogEnd = 160;
  Lighting(env);
  MainCamera({0, 4.2f, -10.0f}, {15, 0, 0}, 52);

  // The showroom floor: a dark polished plate with light strips and stands.
  GameObject* hall = GameObject::Create("Showroom");
  MeshBuilder floor;
  floor.Add(Plane({80, 80}, 1, 1, platform::Color::Rgb(58, 62, 78)), {0, 0, 10});
  // Thirteen strips, 4 units apart from x = -24 to x = 24, go into the same mesh as the floor
  // plate. Their height of 0.005 is half their thickness of 0.01, so they lie on the plate and not
  // in it.
  for (int i = -6; i <= 6; ++i)
    floor.Add(Box({0.08f, 0.01f, 80}, platform::Color::Rgb(60, 64, 86)), {i * 4.0f, 0.005f, 10});
  Scenery("Floor", Shared(floor.mesh()), {0, 0, 0}, hall);

  // Eight cars on turning stands in an arc; the current car in front.
  const int current = car::CarManager::Instance && car::CarManager::Instance->currentCar
                          ? car::CarManager::Instance->currentCar->id
                          : 0;
  // One plinth mesh and one rim mesh serve all eight stands. The rim is 0.1 wider in radius, so it
  // shows as a band around the foot.
  auto plinth = Shared(Cylinder(2.9f, 0.16f, 24, platform::Color::Rgb(70, 74, 92)));
  auto rim = Shared(Cylinder(3.0f, 0.08f, 24, platform::Color::Rgb(255, 170, 60)));
  for (int i = 0; i < car_art::kCarCount; ++i) {
    // Counting starts at the current car and wraps round: with car 6 current, the stands hold 6,
    // 7, 0, 1 and so on up to 5. Each car thus appears once, and i = 0 is the front place.
    const int id = (current + i) % car_art::kCarCount;
    // The others in a row behind, the ends drawn forward a little.
    const float slot = static_cast<float>(i) - 4.0f;
    // For i from 1 to 7 the slot runs from -3 to 3. Slot 0 stands at x = 0, z = 15, and slot 3 at
    // x = 16.2, z = 11.7, which bends the row into an arc.
    const Vec3 at =
        i == 0 ? Vec3{0, 0, 1.5f} : Vec3{slot * 5.4f, 0, 15.0f - std::fabs(slot) * 1.1f};
    GameObject* base = At("Stand" + std::to_string(id), at);
    Scenery("Plinth", plinth, {0, 0.08f, 0}, base)
        ->GetComponent<platform::MeshRenderer>()
        ->isStatic = false;
    Scenery("Rim", rim, {0, 0.02f, 0}, base)->GetComponent<platform::MeshRenderer>()->isStatic =
        false;
    // The height 0.16 is the top of the plinth. Each stand starts 45 degrees further round than
    // the one before, so no two of the eight begin at the same angle. Plinth and rim are siblings
    // of this node and do not turn with it.
    GameObject* turn =
        At("Turn", {0, 0.16f, 0}, {0, 160.0f + 45.0f * static_cast<float>(i), 0}, base);
    // The model is made at the origin without a heading, so that its place and turn come from the
    // Turn node. If the template is missing, the stand stays empty and the rest of the scene is
    // still built.
    if (GameObject* model = CarModel(id, {0, 0, 0}, 0))
      model->transform().SetParent(&turn->transform(), false);
    turn->AddComponent<car::CarContainerRotate>()->speed = 18;
  }
  // Combining has to follow the floor, since it works on what the hall holds at this moment.
  platform::StaticBatch::Combine(hall);

  car_ui::BuildMenuCanvases();
}

// Builds the loading screen and gives the LoadImg component the widgets it works on. A widget
// added here has to be assigned to its field on that component before it can be driven.
void BuildCarLoadingScene() {
  BuildCarStartUp();
  platform::EnvironmentSettings env;
  env.skyTop = platform::Color::Rgb(10, 12, 24);
  env.skyHorizon = platform::Color::Rgb(34, 30, 58);
  env.fogColor = env.skyHorizon;
  Lighting(env);
  MainCamera({0, 1, -5}, {0, 0, 0}, 60)->clearColor = platform::Color::Rgb(12, 14, 26);

  GameObject* canvas = Canvas("LoadCanvas");
  auto* load = canvas->AddComponent<car::LoadImg>();
  // Pictures are added in map order, so the index into mapSprite is the map id.
  for (int id = 0; id < car::MapManager::kMapCount; ++id)
    load->mapSprite.push_back(car_scene::MapPicture(id));
  // The frame is larger than the picture by 28 by 24 units, which leaves a border of 14 at the
  // sides and 12 above and below.
  Plate(canvas, "imgFrame", {0.5f, 0.5f}, {0, 40}, {860, 492}, {1, 1, 1, 0.12f}, 20);
  auto* picture = Plate(canvas, "imgMap", {0.5f, 0.5f}, {0, 40}, {832, 468}, {1, 1, 1, 1}, 0);
  load->imgMap = picture;
  Plate(canvas, "imgName", {0.5f, 0.5f}, {0, 250}, {520, 60}, kGlassPanel, 30);
  load->txtMapName = Words(canvas, "txtMapName", {0.5f, 0.5f}, {0, 250}, {500, 50}, "", 34, kGold);
  Plate(canvas, "imgBarBack", {0.5f, 0}, {0, 84}, {840, 26}, {1, 1, 1, 0.14f}, 13);
  // The bar is 8 units smaller than its backing in both directions, leaving a 4 unit margin all
  // round. It is a Filled image, so progress changes the filled share and not the rectangle, and
  // it starts at 0 to agree with the "0%" label.
  auto* bar = Plate(canvas, "imgload", {0.5f, 0}, {0, 84}, {832, 18}, kGold, 9);
  bar->type = platform::Image::Type::Filled;
  bar->fillMethod = platform::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0);
  load->imgload = bar;
  load->txtProgress = Words(canvas, "txtProgress", {0.5f, 0}, {0, 124}, {300, 36}, "0%", 26);
  load->txtMode = Words(canvas, "txtMode", {0.5f, 0}, {0, 40}, {700, 30}, "", 20, kSoft);
}

// The order of the calls matters: first the start-up object, then the link to the catalogue, then
// the screens and the object that links them, and the track and cars of mapId last.
void BuildCarRaceScene(int mapId) {
  BuildCarStartUp();
  // The race reads the catalogue once, as its scene is built.
  car::LinkCarRace();
  // The screens come first, so that the race finds them as it sets up.
  car_ui::BuildScreenServices();
  car_ui::BuildRaceInfoCanvas();
  car_ui::BuildGameViewCanvas();
  car_ui::BuildPauseCanvas();
  car_ui::BuildSettingsScreens(14);  // over the pause menu, which opens them
  car_ui::BuildResultsCanvas();
  car_ui::BuildRaceCues();
  GameObject::Create("RaceScreens")->AddComponent<car::RaceScreensLink>();
  car_race::BuildCarRaceScene(mapId);
}

void RegisterCarScenes() {
  using car::SceneNames;
  platform::SceneManager::Register(SceneNames::kStartIndex, SceneNames::Start,
                                   [] { BuildCarStartScene(); });
  platform::SceneManager::Register(SceneNames::kGarageIndex, SceneNames::Garage,
                                   [] { car_ui::BuildGarageScene(); });
  // The map number is captured by value because the builder runs long after this loop has ended.
  // Map 3 gets the build index kFirstPlayIndex + 3, so the play scenes hold consecutive indices.
  for (int map = 0; map < car::MapManager::kMapCount; ++map)
    platform::SceneManager::Register(SceneNames::kFirstPlayIndex + map, car::PlaySceneName(map),
                                     [map] { BuildCarRaceScene(map); });
  platform::SceneManager::Register(SceneNames::kLoadingIndex, SceneNames::Loading,
                                   [] { BuildCarLoadingScene(); });
}

}  // namespace content
