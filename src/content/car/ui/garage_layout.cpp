/*
 * Builds the garage scene in code: a 3D bay with a turntable and cameras, then the canvases for
 * the garage, its messages, the settings, the map page and the loading screen. Each builder
 * creates a tree of objects, adds a presenter component and stores pointers to the widgets in that
 * presenter's fields, so what the player sees and presses is reached through those fields.
 * BuildGarageScene sets the order: the garage presenter must exist before the builders that fill
 * it, and the bay's container before the map page that receives it. Fields are set after
 * AddComponent returns, so a component cannot count on them while it is being added.
 */
#include <cmath>
#include <string>

#include "car/catalogue/load_img.h"
#include "car/catalogue/map.h"
#include "car/screens/cars_view.h"
#include "car/screens/map_view.h"
#include "car/screens/message_window.h"
#include "car/screens/offers.h"
#include "content/car/car_scenes.h"
#include "content/car/map_looks.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "content/kit/models.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/anim/effects.h"

namespace content::car_ui {

using platform::GameObject;
using platform::Vec2;
namespace L = look;

namespace {

// Position and angles are set as local values. Without a parent the object is a root of the scene,
// so they are world values there.
GameObject* Node(const std::string& name, const Vec3& at, GameObject* parent = nullptr,
                 const Vec3& euler = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalEulerAngles(euler);
  return go;
}

// The mesh is taken by value and moved into shared ownership, so a caller can pass a freshly built
// one straight in. All solids share one lit material, kept in a static for the life of the
// program. Colour is therefore given to the mesh builders (Plane, Box, Cylinder), and a change to
// the material would show on every solid.
void Solid(GameObject* parent, const std::string& name, Mesh mesh, const Vec3& at) {
  static auto material = std::make_shared<platform::Material>(platform::ShaderKind::Lit);
  // Must come before the std::move below, after which this local mesh is no longer usable.
  mesh.MarkChanged();
  Node(name, at, parent)
      ->AddComponent<platform::MeshRenderer>(std::make_shared<platform::Mesh>(std::move(mesh)),
                                             material);
}

// A text that pops up by itself and goes: coins, upgrades, unlocks.
GameObject* Burst(GameObject* parent, const std::string& name, const At& at, platform::TextKey text,
                  platform::Color color, int size) {
  // The outer object takes the place given and carries the animation, while the caption sits
  // centred in it at the same size. Animating the outer object thus carries the text along.
  GameObject* go = Rect(parent, name, at);
  Caption(go, name + "Text", {{0.5f, 0.5f}, {0, 0}, at.size}, text, size, color);
  go->AddComponent<ui::BurstAni>();
  // Built inactive, so the text stays hidden until something activates the returned object.
  go->SetActive(false);
  return go;
}

// The pit stop: a dark bay, a lit turntable, the car on it.
void BuildBay(car::CarsViewPresenter* garage, GameObject*& container, GameObject*& camera) {
  platform::EnvironmentSettings env;
  env.sunDirection = {-0.3f, -0.85f, 0.4f};
  env.sunColor = platform::Color::Rgb(255, 244, 232);
  env.ambientColor = platform::Color::Rgb(80, 84, 100);
  env.skyTop = platform::Color::Rgb(8, 9, 12);
  env.skyHorizon = platform::Color::Rgb(30, 30, 38);
  // Fog takes the horizon's colour so that distant surfaces fade into the sky rather than into a
  // visible edge. Change the two together.
  env.fogColor = env.skyHorizon;
  env.fogStart = 30;
  env.fogEnd = 90;
  GameObject::Create("Environment")->AddComponent<platform::Environment>()->settings = env;

  GameObject* bay = GameObject::Create("Bay");
  Solid(bay, "Floor", Plane({60, 60}, 1, 1, platform::Color::Rgb(34, 36, 42)), {0, 0, 0});
  // Eleven stripes, 5 units apart, from x = -25 to x = 25. A stripe is 0.01 high and centred at
  // 0.006, so its underside is at 0.001: just above the floor at 0, which keeps the two surfaces
  // from flickering through each other.
  for (int i = -5; i <= 5; ++i)
    Solid(bay, "Stripe", Box({0.12f, 0.01f, 60}, platform::Color::Rgb(120, 24, 30)),
          {i * 5.0f, 0.006f, 0});
  Solid(bay, "BackWall", Box({60, 14, 0.4f}, platform::Color::Rgb(26, 27, 32)), {0, 7, 14});
  // The wall is 0.4 deep about z = 14, so its front face is at 13.8. The bar is 0.3 deep about
  // 13.6 and ends at 13.75, which leaves it just in front of the wall instead of buried in it.
  Solid(bay, "LightBar", Box({22, 0.3f, 0.3f}, platform::Color::Rgb(40, 220, 240)), {0, 9, 13.6f});
  // Whatever must turn with the stand is a child of this object. It is also handed back to the
  // caller, because the map page needs it later.
  container = Node("CarContainer", {0, 0, 0});
  // 0.14 high and centred at 0.07, so it rests on the floor with its top at 0.14. CarPos below
  // uses that height, so change both together.
  Solid(container, "Turntable", Cylinder(3.2f, 0.14f, 32, platform::Color::Rgb(58, 60, 70)),
        {0, 0.07f, 0});
  // Slightly wider and much lower than the turntable (its top is at 0.06), so it shows as a red
  // ring around the foot.
  Solid(container, "TurntableRim", Cylinder(3.3f, 0.06f, 32, platform::Color::Rgb(230, 30, 40)),
        {0, 0.03f, 0});
  container->AddComponent<car::CarContainerRotate>()->speed = 10;
  // The car's place is on the turntable's top face and inside the container, so a car put here
  // turns with the stand.
  GameObject* pos = Node("CarPos", {0, 0.14f, 0}, container);
  garage->CarPos = pos;

  // The point the camera orbits is kept out of the container, so it stays still while the
  // turntable turns.
  GameObject* target = Node("Cam Target", {0, 0.7f, 0});
  target->transform().SetLocalPosition({0, 0.7f, 0});
  // The paint view: the camera turns to this point's rotation and keeps the
  // orbit point at the same offset, so the point is placed where that puts
  // the camera beside the front wing, looking at the body.
  const Vec3 orbitAt{0, 0.7f, 0};
  // Where the camera should end up in the paint view. The line of sight runs from here to the
  // point (-1.4, 0.5, 1.0), which gives the direction (2.2, -1.0, 4.4).
  const Vec3 paintAt{-3.6f, 1.5f, -3.4f};
  const Vec3 look = Vec3{-1.4f, 0.5f, 1.0f} - paintAt;
  // Turns the direction into pitch and yaw. The horizontal length is about 4.92, so the pitch is
  // -atan2(-1.0, 4.92), about 11.5 degrees, and the yaw is atan2(2.2, 4.4), about 26.6 degrees.
  // The minus sign is there because a positive pitch looks down.
  const Vec3 paintEuler{-glm::degrees(std::atan2(look.y, std::hypot(look.x, look.z))),
                        glm::degrees(std::atan2(look.x, look.z)), 0};
  // Must be the same rotation as paintEuler, which the node below is given; otherwise the position
  // worked out from it would not match the node's angles.
  const platform::Quat paintTurn = platform::EulerDegrees(paintEuler.x, paintEuler.y, 0);
  // Solves the orbit backwards. A camera placed at orbit - turn * (orbit - point) lands on paintAt
  // when the point is orbit - inverse(turn) * (orbit - paintAt), since the turn and its inverse
  // cancel. The node is therefore not at paintAt itself, and moving it by hand shifts the view in
  // a turned direction; edit paintAt instead.
  GameObject* body = Node("BodyView", orbitAt - glm::inverse(paintTurn) * (orbitAt - paintAt),
                          nullptr, paintEuler);
  camera = Node("Main Camera", {4.6f, 2.2f, -5.6f}, nullptr, {14, -40, 0});
  camera->tag = "MainCamera";
  auto* cam = camera->AddComponent<platform::Camera>();
  cam->fieldOfView = 50;
  // Well past fogEnd (90), so anything cut off at the far plane has already faded into the fog.
  cam->farClip = 200;
  // The orbit script needs both points: the target it circles and the paint view's point worked
  // out above. The garage presenter gets the script itself, so it can steer the camera.
  auto* orbit = camera->AddComponent<car::CameraRotate>();
  orbit->targetObject = target;
  orbit->bodyColor = body;
  orbit->averageDistance = 9.5f;
  orbit->offsetX = 1.8f;
  orbit->offsetY = -0.4f;
  garage->cameraRotate = orbit;
}

// Builds one row and stores its figure and bar in the presenter under the stat's index. Here and
// in the rest of the layout, a place is given as an anchor in the parent (0 to 1, y upwards), an
// offset from it, a size and an optional pivot. The row is pinned by its left middle, so y is the
// row's centre below the panel's top.
GameObject* StatRow(car::CarsViewPresenter* g, GameObject* panel, int stat, const char* row,
                    platform::TextKey caption, const char* key, float y) {
  GameObject* r = Rect(panel, row, {{0, 1}, {24, y}, {310, 60}, {0, 0.5f}});
  // The caption takes what the figure (at most "11.9" or "265") leaves of the
  // row: the stats' names run long in some languages.
  Caption(r, std::string("txt") + key + "Name", {{0, 0.5f}, {0, 12}, {226, 26}, {0, 0.5f}}, caption,
          20, L::kGrey, platform::TextAnchor::MiddleLeft);
  // Held by its right edge, so a longer figure grows to the left. 80 for the figure and 226 for
  // the caption make 306 of the row's 310 units; widening either makes them overlap.
  g->txtStat[stat] = Label(r, std::string("txt") + key, {{1, 0.5f}, {0, 12}, {80, 28}, {1, 0.5f}},
                           "0", 24, L::kWhite, platform::TextAnchor::MiddleRight);
  Plate(r, std::string("img") + key + "Back", {{0, 0.5f}, {0, -14}, {310, 12}, {0, 0.5f}},
        L::kCarbonLight, 3);
  // Same rectangle as the back plate and added after it, so it draws on top. As a filled image it
  // covers only its fill amount from one side, and the plate behind shows the rest.
  auto* bar =
      Plate(r, std::string("img") + key, {{0, 0.5f}, {0, -14}, {310, 12}, {0, 0.5f}}, L::kCyan, 3);
  bar->type = platform::Image::Type::Filled;
  bar->fillMethod = platform::Image::FillMethod::Horizontal;
  g->imgBar[stat] = bar;
  return r;
}

// The presenter sits on the canvas while the widgets go under a child, uiRoot. Switching uiRoot
// off hides the garage's widgets without deactivating the object the presenter lives on.
void BuildGarageCanvas(car::CarsViewPresenter* g, GameObject* canvas) {
  GameObject* root = Fill(canvas, "GarageRoot");
  g->uiRoot = root;
  // Top bar: back, the coins and the way to more, the tools.
  g->btnBack = CaptionButton(root, "btnBack", {{0, 1}, {90, -48}, {150, 64}},
                             platform::TrNoop("BACK"), L::kCarbonLight, 26);
  auto* coins = Panel(root, "imgCoins", {{0, 1}, {320, -48}, {260, 64}})->gameObject();
  Caption(coins, "txtCoinCaption", {{0, 0.5f}, {18, 0}, {70, 30}, {0, 0.5f}},
          platform::TrNoop("COINS"), 18, L::kGrey, platform::TextAnchor::MiddleLeft);
  g->txtPlayerCoin = Label(coins, "txtPlayerCoin", {{1, 0.5f}, {-18, 0}, {160, 40}, {1, 0.5f}}, "0",
                           30, L::kAmber, platform::TextAnchor::MiddleRight);
  g->btnGetFree = CaptionButton(root, "btnGetFree", {{0, 1}, {526, -48}, {130, 64}},
                                // TRANSLATORS: a short button: free coins for watching an advert
                                platform::TrNoop("+ FREE"), L::kAmber, 24);
  // The tools are small buttons: their words are short in every language.
  const char* toolNames[] = {"btnRank", "btnLevel", "btnShare",
                             "btnSet",  "btnGift",  "btnRemoveAds"};
  const platform::TextKey toolWords[] = {
      // TRANSLATORS: a small button, at most 7 letters: the best runs kept
      platform::TrNoopC("garage tool", "RANK"),
      // TRANSLATORS: a small button, at most 7 letters: the achievements
      platform::TrNoopC("garage tool", "AWARDS"), platform::TrNoopC("garage tool", "SHARE"),
      // TRANSLATORS: a small button, at most 7 letters: the settings
      platform::TrNoopC("garage tool", "SETUP"),
      // TRANSLATORS: a small button, at most 7 letters: the special offer
      platform::TrNoopC("garage tool", "GIFT"),
      // TRANSLATORS: a small button, at most 7 letters: pay to remove the adverts
      platform::TrNoopC("garage tool", "NO ADS")};
  // Names, words and the assignments after the loop go by the same position, so a tool added or
  // moved must change in all of them, and in the test for 4 that colours the gift button.
  platform::Button* made[6];
  for (int i = 0; i < 6; ++i) {
    // Laid out from the right edge: the last button is centred 60 units in, and each earlier one
    // 104 further left, so i = 0 is at -60 - 520 = -580. With a width of 96 that leaves gaps of 8.
    made[i] =
        CaptionButton(root, toolNames[i], {{1, 1}, {-60.0f - 104.0f * (5 - i), -48}, {96, 56}},
                      toolWords[i], i == 4 ? L::kAmber : L::kCarbonLight, 18);
    // Two words that do not fit side by side take a line each at full size
    // rather than shrinking on one, and no word runs to the button's edge.
    auto* caption = made[i]->gameObject()->GetComponentInChildren<platform::Text>();
    caption->wrap = true;
    // 90 of the button's 96 units, which leaves a margin of 3 on either side.
    caption->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta = {90, 56};
  }
  g->btnRank = made[0];
  g->btnLevel = made[1];
  g->btnShare = made[2];
  g->btnSet = made[3];
  g->btnGift = made[4];
  g->btnRemoveAds = made[5];
  auto* down = Plate(root, "imgdown", {{1, 1}, {0, 0}, {96, 6}}, L::kRed, 0)->gameObject();
  down->SetActive(false);
  g->imgdown = down;

  // The stats, left, with their upgrade buttons beside them.
  // 520 wide: the car switcher stands between it and the turntable at any
  // width of window.
  auto* data = Panel(root, "imgData", {{0, 0.5f}, {40, 10}, {520, 340}, {0, 0.5f}})->gameObject();
  // The panel ends 40 + 520 = 560 units from the left, and btnPreCar begins 78 left of the middle
  // (46 plus half of 64). The two stay apart as long as half the canvas width less 78 is at least
  // 560, that is, from a width of 1276 up.
  g->imgData = data;
  g->txtCarName = Label(data, "txtCarName", {{0, 1}, {24, -34}, {500, 40}, {0, 0.5f}}, "", 30,
                        L::kWhite, platform::TextAnchor::MiddleLeft);
  // The three arrays are read with the presenter's stat index, so their order is the meaning of
  // that index in txtStat, imgBar, btnUp and the others. They hold four entries; kStats must not
  // go above that.
  const char* rows[] = {"SPD", "BRAKE", "FUEL", "ACC"};
  const platform::TextKey captions[] = {platform::TrNoop("TOP SPEED"), platform::TrNoop("BRAKES"),
                                        platform::TrNoop("NITRO"),
                                        platform::TrNoop("ACCELERATION")};
  const char* keys[] = {"Speed", "Brake", "Fuel", "Acc"};
  for (int s = 0; s < car::CarsViewPresenter::kStats; ++s) {
    // Row centres at -96, -162, -228 and -294. Rows are 60 high, so there are 6 units between them
    // and the last ends at -324, inside the panel's 340.
    const float y = -96.0f - 66.0f * static_cast<float>(s);
    StatRow(g, data, s, rows[s], captions[s], keys[s], y);
    // Spans x = 350 to 490. The row beside it ends at 334 (24 + 310), so the bar and the button do
    // not touch. The caption is empty because the price label below takes its place.
    auto* up = Button(data, std::string("btnUp") + keys[s], {{0, 1}, {420, y}, {140, 52}}, "",
                      L::kCarbonLight);
    g->btnUp[s] = up;
    g->txtUpCoins[s] = Label(up->gameObject(), std::string("txt") + keys[s] + "UpCoins",
                             {{0.5f, 0.5f}, {0, 0}, {130, 40}}, "0", 22, L::kAmber);
    // Hung by its own top right corner inside the button's corner, over the price label, and added
    // after it so that it draws on top.
    auto* max = Plate(up->gameObject(), std::string("imgMax") + keys[s],
                      {{1, 1}, {-6, -6}, {44, 18}, {1, 1}}, L::kRed, 3)
                    ->gameObject();
    Caption(max, std::string("txtMax") + keys[s], {{0.5f, 0.5f}, {0, 0}, {44, 18}},
            // TRANSLATORS: a tiny badge, at most 4 letters: the stat is fully upgraded
            platform::TrNoopC("upgrade badge", "TOP"), 13);
    g->imgMax[s] = max;
    // Centred 40 above the button's centre and wider than the space between rows, so from the
    // second row on it lies partly over the button above. That button was made earlier, so the
    // burst draws over it.
    g->upEffect[s] = Burst(data, std::string("up") + keys[s], {{0, 1}, {420, y + 40}, {140, 30}},
                           platform::TrNoop("UPGRADED"), L::kGreen, 20);
  }

  // Paint: the swatches and the price, where the stats were.
  auto* paint = Panel(root, "imgColor", {{0, 0.5f}, {40, 10}, {520, 340}, {0, 0.5f}})->gameObject();
  // Takes exactly the rectangle of imgData, so the two panels replace each other and should not be
  // shown together. This one starts inactive.
  g->imgColor = paint;
  Caption(paint, "txtPaintTitle", {{0, 1}, {24, -34}, {500, 40}, {0, 0.5f}},
          platform::TrNoop("PAINT SHOP"), 30, L::kWhite, platform::TextAnchor::MiddleLeft);
  const platform::Color swatches[] = {
      platform::Color::Rgb(232, 28, 40),  platform::Color::Rgb(250, 250, 252),
      platform::Color::Rgb(20, 22, 26),   platform::Color::Rgb(255, 190, 20),
      platform::Color::Rgb(20, 200, 230), platform::Color::Rgb(40, 90, 220),
      platform::Color::Rgb(60, 190, 80),  platform::Color::Rgb(255, 110, 20),
      platform::Color::Rgb(150, 60, 200), platform::Color::Rgb(150, 154, 162)};
  // A single marker serves all the swatches. It is made at the panel's corner, so it has to be
  // moved to a swatch before it is shown.
  auto* select =
      Plate(paint, "imgColorSelect", {{0, 1}, {0, 0}, {90, 90}}, L::kWhite, 8)->gameObject();
  // Two rows of swatches clear of APPLY, each on a light rim so that the
  // black one shows on the dark panel.
  for (int i = 0; i < 10; ++i) {
    // Five to a row, the integer division giving the row. For i = 7: x = 68 + 96 * 2 = 260 and y =
    // -104 - 88 = -192. The lower rims end at -232 and btnApplyColor starts at -269.
    const float x = 68.0f + 96.0f * static_cast<float>(i % 5);
    const float y = -104.0f - 88.0f * static_cast<float>(i / 5);
    Plate(paint, "imgSwatchRim" + std::to_string(i), {{0, 1}, {x, y}, {80, 80}},
          {0.42f, 0.44f, 0.50f, 1}, 7);
    // Appended in the order of the swatches, so the index in btnColors is the index of the colour.
    // That holds only if the list is empty before this loop, and the loop's 10 must match the
    // number of swatches.
    g->btnColors.emplace_back(
        Button(paint, "btnColor" + std::to_string(i), {{0, 1}, {x, y}, {72, 72}}, "", swatches[i]));
  }
  // Kept near the start of the child list so that it draws beneath the rims and swatches. Being 90
  // wide against a rim's 80, it shows as a white border of 5 units; later in the list it would
  // cover the colour it marks.
  select->transform().SetSiblingIndex(1);
  select->SetActive(false);
  g->imgColorSelect = select;
  // The price is the garage's to write (car::CarsViewPresenter::PaintPriceText).
  g->btnApplyColor =
      Button(paint, "btnApplyColor", {{0.5f, 0}, {0, 42}, {320, 58}}, "", L::kAmber, 24);
  // The button is made without a caption and gets this label instead, so the presenter has a
  // pointer to the text it rewrites.
  g->txtApplyColor = Label(g->btnApplyColor->gameObject(), "btnApplyColorCaption",
                           {{0.5f, 0.5f}, {0, 0}, {320, 58}}, "", 24, L::kInk);
  // An alpha of 0 turns the label's shadow off, since this is dark text on a bright button.
  g->txtApplyColor->shadowColor = {0, 0, 0, 0};
  paint->SetActive(false);

  // The car switchers either side of the stand.
  g->btnPreCar =
      Button(root, "btnPreCar", {{0.5f, 0.5f}, {-46, -10}, {64, 120}}, "<", L::kCarbonLight, 44);
  g->btnNextCar =
      Button(root, "btnNextCar", {{1, 0.5f}, {-60, -10}, {72, 120}}, ">", L::kCarbonLight, 44);
  // The arrows are signs rather than words, so they are shown as written in every language.
  for (platform::Button* arrow : {g->btnPreCar.get(), g->btnNextCar.get()})
    arrow->gameObject()->GetComponentInChildren<platform::Text>()->verbatim = true;

  // Bottom right: buy the car, or paint it and drive on.
  GameObject* lock = Rect(root, "objLock", {{1, 0}, {-250, 80}, {460, 110}});
  g->objLock = lock;
  // Position 0 is coins, 1 adverts and 2 store money, in these arrays and in txtCarCoin alike.
  const char* priceNames[] = {"CoinPrice", "AdPrice", "MoneyPrice"};
  const char* priceTexts[] = {"txtCarCoinC", "txtCarCoinA", "txtCarCoinM"};
  const platform::TextKey priceUnits[] = {
      platform::TrNoop("COINS"),
      // TRANSLATORS: under a car's price: how many adverts unlock it
      platform::TrNoop("VIDEOS"),
      // TRANSLATORS: under a car's price: bought in the store with money
      platform::TrNoopC("price unit", "STORE")};
  // The three plates lie on the same spot, so only one should be visible at a time. Each carries
  // its own unit caption, so switching the plate changes the figure and the unit together. They
  // end at 200 and the buy button starts at 225.
  for (int i = 0; i < 3; ++i) {
    auto* plate =
        Panel(lock, priceNames[i], {{0, 0.5f}, {0, 0}, {200, 90}, {0, 0.5f}})->gameObject();
    Caption(plate, std::string(priceNames[i]) + "Unit", {{0.5f, 0}, {0, 22}, {190, 24}},
            priceUnits[i], 18, L::kGrey);
    g->txtCarCoin[i] = Label(plate, priceTexts[i], {{0.5f, 1}, {0, -34}, {190, 40}}, "0", 32,
                             i == 0 ? L::kAmber : L::kWhite);
  }
  g->btnBuyCar = CaptionButton(lock, "btnBuyCar", {{1, 0.5f}, {-120, 0}, {230, 90}},
                               platform::TrNoop("BUY"), L::kRed, 36);
  GameObject* next = Rect(root, "objNext", {{1, 0}, {-250, 80}, {460, 110}});
  // Has the same rectangle as objLock, and neither is switched off here; one must be hidden for
  // the other to be readable.
  g->objNext = next;
  g->btnColor = CaptionButton(next, "btnColor", {{0, 0.5f}, {100, 0}, {190, 80}},
                              // TRANSLATORS: the button that opens the paint shop
                              platform::TrNoopC("garage", "PAINT"), {0.24f, 0.25f, 0.30f, 1}, 30);
  Plate(g->btnColor->gameObject(), "imgColorEdge", {{0.5f, 0}, {0, 2}, {190, 4}}, L::kCyan, 0);
  g->btnNext = CaptionButton(next, "btnNext", {{1, 0.5f}, {-120, 0}, {230, 90}},
                             platform::TrNoop("DRIVE"), L::kCyan, 38);

  g->unLockAni = Burst(root, "imgUnlock", {{0.5f, 0.5f}, {0, 200}, {500, 70}},
                       platform::TrNoop("UNLOCKED!"), L::kCyan, 54);
  // Hangs just beneath the coin panel: the panel ends at -80 and this begins at -85, both centred
  // on x = 320.
  g->goldCoinsPF = Burst(root, "imgCoinBurst", {{0, 1}, {320, -110}, {300, 50}},
                         platform::TrNoop("+ COINS"), L::kAmber, 34);
}

// The offers' popup, kept inactive as the template the garage copies.
GameObject* OfferTemplate(GameObject* parent, const std::string& name, platform::TextKey title,
                          platform::TextKey body, const std::string& product,
                          const std::string& price) {
  // The root covers its parent, so the shade and the popup are shown and hidden as one. The two
  // offers differ only in the arguments: the texts, the price and the product.
  GameObject* root = Fill(parent, name);
  auto* offer = root->AddComponent<car::BigGiftPanel>();
  offer->iapname = product;
  // Added before the panel so that it lies behind it.
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgOffer", {{0.5f, 0.5f}, {0, 0}, {620, 340}})->gameObject();
  Caption(panel, "txtOfferTitle", {{0.5f, 1}, {0, -50}, {560, 56}}, title, 40, L::kAmber);
  Caption(panel, "txtOfferBody", {{0.5f, 0.5f}, {0, 34}, {560, 36}}, body, 24, L::kGrey);
  // The store's price, as the store writes it.
  Label(panel, "txtOfferPrice", {{0.5f, 0.5f}, {0, -18}, {560, 50}}, price, 38, L::kWhite)
      ->verbatim = true;
  offer->btnGetGift = CaptionButton(panel, "btnGetGift", {{0.5f, 0}, {-140, 60}, {250, 74}},
                                    // TRANSLATORS: accept an offer
                                    platform::TrNoop("GET IT"), L::kCyan);
  offer->btnCanel = CaptionButton(panel, "btnCanel", {{0.5f, 0}, {140, 60}, {250, 74}},
                                  platform::TrNoop("NO THANKS"), L::kCarbonLight, 24);
  root->SetActive(false);
  return root;
}

// Its canvas number, 30, lies above the map page's 5 and the settings' 10 and below the loading
// screen's 40.
void BuildMessageWindow(car::CarsViewPresenter* g) {
  GameObject* canvas = Canvas("MessageCanvas", 30);
  GameObject* window = Fill(canvas, "MessageWindow");
  // One component runs two forms that share a window: a dialog with two buttons, and a single line
  // of text near the bottom edge. Both are handed over as objects so that they can be switched
  // separately.
  auto* message = window->AddComponent<car::MessageWindow>();
  Shade(window, "imgShade");
  auto* tan = Panel(window, "tanchang", {{0.5f, 0.5f}, {0, 0}, {600, 320}})->gameObject();
  Caption(tan, "txtMessageTitle", {{0.5f, 1}, {0, -50}, {540, 50}},
          platform::TrNoop("NOT ENOUGH COINS"), 38, L::kRed);
  message->txtMessageTanKuang =
      Caption(tan, "txtMessageTanKuang", {{0.5f, 0.5f}, {0, 14}, {540, 36}},
              platform::TrNoop("Watch a short video for free coins"), 24, L::kGrey);
  message->btnFree = CaptionButton(tan, "btnFree", {{0.5f, 0}, {-130, 58}, {240, 72}},
                                   platform::TrNoop("FREE COINS"), L::kAmber);
  message->btnCanel = CaptionButton(tan, "btnCanel", {{0.5f, 0}, {130, 58}, {240, 72}},
                                    platform::TrNoop("CLOSE"), L::kCarbonLight);
  auto* tusi = Panel(window, "tusi", {{0.5f, 0}, {0, 150}, {640, 80}})->gameObject();
  message->txtMessageTuSi =
      Label(tusi, "txtMessageTuSi", {{0.5f, 0.5f}, {0, 0}, {600, 40}}, "", 26);
  message->tanchang = tan;
  message->tusi = tusi;
  // The line has no text yet, so it starts hidden.
  tusi->SetActive(false);
  g->messageWindow = message;
}

void BuildSettings() {
  GameObject* canvas = Canvas("SetCanvas", 10);
  auto* set = canvas->AddComponent<car::SetViewPresenter>();
  GameObject* root = Fill(canvas, "SetRoot");
  set->uiRoot = root;
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgSet", {{0.5f, 0.5f}, {0, 0}, {640, 640}})->gameObject();
  set->imgSet = panel;
  // The presenter is passed along with the panel, so the rows made there can be tied to the same
  // screen as the ones below.
  SettingsRows(panel, set);
  // The best run's ghost in a race (the race's G key switches the same).
  const ToggleRow ghost = SettingsToggle(
      panel, "btnGhost", -424, "imgonghost", "imgoffghost",
      // TRANSLATORS: a switch: the best run's car shown as a see-through ghost in races
      platform::TrNoop("GHOST"));
  // One switch is three pointers: the button to press, and a picture for each state.
  set->btnGhost = ghost.button;
  set->imgonghost = ghost.on;
  set->imgoffghost = ghost.off;
  // The desktop's own settings, each on its screen (settings_layout.cpp).
  set->btnControls = CaptionButton(panel, "btnControls", {{0.5f, 0}, {-135, 132}, {250, 62}},
                                   platform::TrNoop("CONTROLS"), L::kCarbonLight, 24);
  set->btnDisplay = CaptionButton(panel, "btnDisplay", {{0.5f, 0}, {135, 132}, {250, 62}},
                                  platform::TrNoop("DISPLAY"), L::kCarbonLight, 24);
  set->btnClose = CaptionButton(panel, "btnClose", {{0.5f, 0}, {0, 50}, {260, 66}},
                                platform::TrNoop("CLOSE"), L::kCyan);
  // Only the child root is switched off. The canvas and its presenter stay active, so the
  // presenter can still be asked to open the screen.
  root->SetActive(false);
}

// Two steps share one root: choosing the map (imgScene), then the mode (imgType). A fade covers
// both, and a separate canvas holds the loading screen.
void BuildMapPage(GameObject* container) {
  GameObject* canvas = Canvas("MapCanvas", 5);
  auto* map = canvas->AddComponent<car::MapViewPresenter>();
  GameObject* root = Fill(canvas, "MapRoot");
  map->uiRoot = root;
  map->carContatiner = container;
  auto* backdrop = Fill(root, "imgMapBackdrop")->AddComponent<platform::Image>();
  backdrop->color = {0.05f, 0.055f, 0.07f, 0.94f};
  map->txtBiaoTi = Caption(root, "txtBiaoTi", {{0.5f, 1}, {0, -48}, {700, 56}},
                           car::MapViewPresenter::kMapTitle, 40);
  Plate(root, "imgTitleStrip", {{0.5f, 1}, {0, -84}, {360, 5}}, L::kRed, 0);
  map->btnBack = CaptionButton(root, "btnBack", {{0, 1}, {90, -48}, {150, 64}},
                               platform::TrNoop("BACK"), L::kCarbonLight, 26);
  auto* coins = Panel(root, "imgCoins", {{1, 1}, {-290, -48}, {220, 64}})->gameObject();
  Caption(coins, "txtCoinCaption", {{0, 0.5f}, {18, 0}, {70, 30}, {0, 0.5f}},
          platform::TrNoop("COINS"), 18, L::kGrey, platform::TextAnchor::MiddleLeft);
  map->txtPlayerCoin = Label(coins, "txtPlayerCoin", {{1, 0.5f}, {-18, 0}, {110, 40}, {1, 0.5f}},
                             "0", 30, L::kAmber, platform::TextAnchor::MiddleRight);
  map->btnGetFree = CaptionButton(root, "btnGetFree", {{1, 1}, {-100, -48}, {130, 64}},
                                  platform::TrNoop("+ FREE"), L::kAmber, 24);

  GameObject* scene = Fill(root, "imgScene");
  map->imgScene = scene;
  GameObject* highlight = nullptr;
  for (int i = 0; i < car::MapViewPresenter::kMaps; ++i) {
    // Centres at -435, -145, 145 and 435 for four cards, which puts the row in the middle; another
    // count needs a new start value. Cards are 270 wide, so the gaps are 20.
    const float x = -435.0f + 290.0f * static_cast<float>(i);
    auto* card = Button(scene, "btnMap" + std::to_string(i), {{0.5f, 0.5f}, {x, 10}, {270, 380}},
                        "", L::kCarbonLight);
    map->btnMap[i] = card;
    auto* picture = Plate(card->gameObject(), "imgMapPicture" + std::to_string(i),
                          {{0.5f, 1}, {0, -110}, {250, 200}}, L::kWhite, 3);
    picture->sprite = car_scene::MapPicture(i);
    // The name is the page's to write, in the player's language.
    map->txtMapNames[i] = Label(card->gameObject(), "txtMapName" + std::to_string(i),
                                {{0.5f, 0}, {0, 146}, {250, 40}}, "", 26);
    // The lock over the card, with the way to buy the map.
    GameObject* lock = Fill(card->gameObject(), "Lock" + std::to_string(i));
    auto* effect = lock->AddComponent<ui::MapUnLockAni>();
    // A half transparent black plate the size of the card, so the picture shows through dimmed. It
    // is pinned by its top edge, whereas the tag below keeps the default pivot.
    auto* up = Plate(lock, "imgLockUp" + std::to_string(i),
                     {{0.5f, 1}, {0, 0}, {270, 380}, {0.5f, 1}}, {0, 0, 0, 0.55f}, 0);
    auto* downPart =
        Plate(lock, "imgLockDown" + std::to_string(i), {{0.5f, 0}, {0, 96}, {120, 26}}, L::kRed, 3);
    Caption(downPart->gameObject(), "txtLocked" + std::to_string(i),
            {{0.5f, 0.5f}, {0, 0}, {120, 26}}, platform::TrNoop("LOCKED"), 18);
    // The unlocking effect works on the rectangles of these two parts, the dark plate and the tag,
    // so both must be set.
    effect->UpRectTransform = up->gameObject()->GetComponent<platform::RectTransform>();
    effect->DownRectTransform = downPart->gameObject()->GetComponent<platform::RectTransform>();
    // The price with its unit in one line ("6000 COINS"), on a dark plate
    // edged in red: amber and white stay readable on it.
    auto* buy = Button(lock, "btnLocked" + std::to_string(i), {{0.5f, 0}, {0, 34}, {230, 64}}, "",
                       {0.22f, 0.23f, 0.27f, 1});
    Plate(buy->gameObject(), "imgLockedEdge" + std::to_string(i), {{0.5f, 0}, {0, 2}, {230, 4}},
          L::kRed, 0);
    map->btnLockeds[i] = buy;
    const char* kinds[] = {"CoinPrice", "AdPrice", "IapPrice"};
    const platform::Color inks[] = {L::kAmber, L::kCyan, L::kWhite};
    // Three prices lie on top of each other in the button, each in an object of its own, so that
    // one can be shown and the others hidden. For card 2 and k = 1 the object is "AdPrice2" and
    // its label goes to txtMapPricesAd[2].
    for (int k = 0; k < 3; ++k) {
      GameObject* price = Fill(buy->gameObject(), kinds[k] + std::to_string(i));
      auto* t = Label(price, std::string("txtMap") + kinds[k] + std::to_string(i),
                      {{0.5f, 0.5f}, {0, 0}, {214, 40}}, "0", 24, inks[k]);
      (k == 0 ? map->txtMapPricesCoin : k == 1 ? map->txtMapPricesAd : map->txtMapPricesIap)[i] = t;
    }
    // A single highlight is made, as a child of the first card, so that is the card marked at the
    // start. To mark another it must be moved there. It is as large as a card and added last, so
    // it has to be nearly transparent for the picture to stay visible.
    if (i == 0) {
      highlight = Plate(card->gameObject(), "imgMapbg", {{0.5f, 0.5f}, {0, 0}, {270, 380}},
                        {0.05f, 0.8f, 0.92f, 0.22f}, 3)
                      ->gameObject();
      Plate(highlight, "imgMapbgEdge", {{0.5f, 0}, {0, 4}, {270, 8}}, L::kCyan, 0);
    }
  }
  map->imgMapbg = highlight;
  map->btnNext = CaptionButton(scene, "btnNext", {{0.5f, 0}, {0, 70}, {300, 84}},
                               platform::TrNoop("NEXT"), L::kCyan, 36);
  // A friend's road by its code, or the day's challenge.
  map->btnChallenge = CaptionButton(
      scene, "btnChallenge", {{0, 0}, {170, 70}, {260, 84}},
      // TRANSLATORS: a button: race a friend's road by its code, or the day's challenge
      platform::TrNoop("CHALLENGE"), L::kCarbonLight, 28);
  map->positionAni = map->btnNext->gameObject()->AddComponent<ui::AttentionAni>();

  GameObject* type = Fill(root, "imgType");
  map->imgType = type;
  GameObject* highlight2 = nullptr;
  // The index is cast straight to ModeType, so the cards follow the order of that enum.
  for (int i = 0; i < car::MapViewPresenter::kModes; ++i) {
    const float x = -435.0f + 290.0f * static_cast<float>(i);
    auto* b = Button(type, "btnType" + std::to_string(i), {{0.5f, 0.5f}, {x, 30}, {270, 300}}, "",
                     L::kCarbonLight);
    map->btnType[i] = b;
    Caption(b->gameObject(), "txtTypeName" + std::to_string(i), {{0.5f, 1}, {0, -60}, {250, 44}},
            car::ModeTitle(static_cast<car::ModeType>(i)), 30);
    Caption(b->gameObject(), "txtTypeHint" + std::to_string(i), {{0.5f, 1}, {0, -104}, {250, 30}},
            car::ModeHint(static_cast<car::ModeType>(i)), 18, L::kGrey);
    // Only positions 0 to 2 of txtTypeScores are set here; a later mode has no score label to
    // write to.
    if (i < 3) {
      Caption(b->gameObject(), "txtBestCaption" + std::to_string(i),
              // TRANSLATORS: over the best score of a mode
              {{0.5f, 0}, {0, 92}, {250, 26}}, platform::TrNoopC("best score", "BEST"), 18,
              L::kGrey);
      map->txtTypeScores[i] = Label(b->gameObject(), "txtTypeScore" + std::to_string(i),
                                    {{0.5f, 0}, {0, 56}, {250, 40}}, "0", 32, L::kAmber);
    } else {
      Caption(b->gameObject(), "txtBestCaption" + std::to_string(i),
              // TRANSLATORS: on the free ride's card: no best score is kept for it
              {{0.5f, 0}, {0, 76}, {250, 26}}, platform::TrNoop("NO BEST KEPT"), 18, L::kGrey);
    }
    if (i == 0) {
      highlight2 = Plate(b->gameObject(), "imgMapbg2", {{0.5f, 0.5f}, {0, 0}, {270, 300}},
                         {0.05f, 0.8f, 0.92f, 0.22f}, 3)
                       ->gameObject();
      Plate(highlight2, "imgMapbg2Edge", {{0.5f, 0}, {0, 4}, {270, 8}}, L::kCyan, 0);
    }
  }
  map->imgMapbg2 = highlight2;
  map->btnPlay = CaptionButton(type, "btnPlay", {{0.5f, 0}, {0, 70}, {300, 84}},
                               // TRANSLATORS: the button that starts the race
                               platform::TrNoopC("start the race", "RACE"), L::kCyan, 40);
  map->positionPlayAni = map->btnPlay->gameObject()->AddComponent<ui::AttentionAni>();
  // Both steps fill the same area, so the page opens with the maps and the modes hidden.
  type->SetActive(false);

  auto* fade = Fill(root, "imgFade")->AddComponent<platform::Image>();
  fade->color = {0, 0, 0, 0};
  // Takes the pointer while it is active, so nothing beneath can be pressed during the fade. It
  // would do so even when fully transparent, which is why it is switched off below until needed.
  fade->raycastTarget = true;
  auto* fadeAni = fade->gameObject()->AddComponent<ui::FadeAni>();
  fadeAni->from = {0, 0, 0, 0};
  fadeAni->to = L::kInk;
  fadeAni->seconds = 0.35f;
  map->colorAni = fadeAni;
  fade->gameObject()->SetActive(false);

  // The loading screen: switched on when the race is chosen, it loads it.
  GameObject* load = Canvas("LoadCanvas", 40);
  auto* loader = load->AddComponent<car::LoadImg>();
  // Pushed in order of id, so mapSprite can be indexed by map id. The count is kMapCount, not the
  // kMaps used for the cards.
  for (int id = 0; id < car::MapManager::kMapCount; ++id)
    loader->mapSprite.push_back(car_scene::MapPicture(id));
  auto* black = Fill(load, "imgLoadBack")->AddComponent<platform::Image>();
  black->color = L::kInk;
  loader->imgMap = Plate(load, "imgMap", {{0.5f, 0.5f}, {0, 40}, {800, 450}}, L::kWhite, 0);
  Panel(load, "imgName", {{0.5f, 0.5f}, {0, 306}, {520, 60}});
  loader->txtMapName = Label(load, "txtMapName", {{0.5f, 0.5f}, {0, 302}, {500, 50}}, "", 34);
  Plate(load, "imgBarBack", {{0.5f, 0}, {0, 84}, {840, 22}}, L::kCarbonLight, 2);
  // 836 by 16 inside a back plate of 840 by 22, so an edge of 2 units at the sides and 3 above and
  // below stays visible. It is a filled image starting at 0, so the bar is empty until progress is
  // written.
  auto* bar = Plate(load, "imgload", {{0.5f, 0}, {0, 84}, {836, 16}}, L::kRed, 2);
  bar->type = platform::Image::Type::Filled;
  bar->fillMethod = platform::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0);
  loader->imgload = bar;
  loader->txtProgress =
      Label(load, "txtProgress", {{0.5f, 0}, {0, 124}, {300, 36}}, "0%", 26, L::kCyan);
  loader->txtMode = Label(load, "txtMode", {{0.5f, 0}, {0, 40}, {700, 30}}, "", 20, L::kGrey);
  // The loading screen has its own canvas, so hiding the map page's root does not hide it.
  map->load = load;
  // Here the whole canvas is switched off, loader included, because switching it on is what starts
  // the loading.
  load->SetActive(false);
  root->SetActive(false);
}

}  // namespace

// The start-up object and the screen services are built before any presenter. After that the order
// matters through the garage pointer and the container, which later calls take as arguments.
void BuildGarageScene() {
  BuildCarStartUp();
  BuildScreenServices();
  GameObject* canvas = Canvas("GarageCanvas");
  auto* garage = canvas->AddComponent<car::CarsViewPresenter>();
  GameObject* container = nullptr;
  GameObject* camera = nullptr;
  BuildBay(garage, container, camera);
  BuildGarageCanvas(garage, canvas);
  // The templates hang from the canvas beside GarageRoot, not inside it, so hiding the garage's
  // uiRoot leaves them alone.
  garage->biggift = OfferTemplate(canvas, "BigGiftTemplate", platform::TrNoop("SPECIAL OFFER"),
                                  platform::TrNoop("Every car unlocked, and no more adverts"),
                                  "special.offer", "$4.99");
  garage->removeAds =
      OfferTemplate(canvas, "RemoveAdsTemplate", platform::TrNoop("NO ADVERTS"),
                    platform::TrNoop("Race without interruptions"), "remove.ads", "$1.99");
  // Made after the other children of this canvas, so it covers them when it is switched on.
  GameObject* overlay = Fill(canvas, "imgLeaving");
  overlay->AddComponent<platform::Image>()->color = L::kInk;
  Caption(overlay, "txtLeaving", {{0.5f, 0.5f}, {0, 0}, {600, 60}}, platform::TrNoop("LOADING"), 40,
          L::kCyan);
  overlay->SetActive(false);
  garage->ggo = overlay;
  BuildMessageWindow(garage);
  BuildSettings();
  BuildSettingsScreens();
  // Needs the container that BuildBay filled in; called earlier, it would store a null pointer in
  // the map presenter.
  BuildMapPage(container);
}

}  // namespace content::car_ui
