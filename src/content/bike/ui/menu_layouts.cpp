// The menu screens, in the look of the race screens: dark glass cards, one
// warm accent, green for the way forward.

#include <string>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/menu_panels.h"
#include "bike/screens/offer_panels.h"
#include "bike/screens/set_panel.h"
#include "content/bike/race/bike_designs.h"
#include "content/bike/race/map_looks.h"
#include "content/bike/ui/controls_ui.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/menu_ui.h"
#include "content/bike/ui/race_ui.h"
#include "content/bike/ui/screen_art.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "racing/input_hints.h"

namespace content::bike_ui {

using platform::GameObject;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// The map cards and the loading pictures both loop over this count, so the two screens stay in
// step with the map table.
constexpr int kMapCount = bike_race::kMapCount;
// Popups over a busy screen read better on a nearly solid card.
constexpr platform::Color kSolidGlass{0.07f, 0.09f, 0.13f, 0.97f};

// The menu screens that replace the garage cover its studio: opaque, or the
// turntable and the bike show through them.
void Cover(GameObject* root, const std::string& name) {
  Backdrop(root, name, {0.05f, 0.06f, 0.09f, 1});
}

GameObject* Card(GameObject* parent, const std::string& name, const Place& place,
                 platform::TextKey title, int titleSize = 40) {
  auto* card = Panel(parent, name, place, palette::kGlass, 28)->gameObject();
  if (title.msgid && *title.msgid)
    Caption(card, name + "Title", {{0.5f, 1}, {0, -16}, {place.size.x - 40, 56}, {0.5f, 1}}, title,
            titleSize, palette::kText);
  return card;
}

// A round icon button with a caption under it, no wider than the space to
// its neighbours (a longer language shrinks the caption rather than run it
// into the next one).
platform::Button* Service(GameObject* parent, const std::string& name, const Place& place,
                          art::IconKind icon, platform::TextKey caption,
                          platform::Color plate = palette::kGlassLight, float captionWidth = 150) {
  auto* b = IconButton(parent, name, place, art::Icon(icon), plate);
  Caption(b->gameObject(), name + "Caption",
          {{0.5f, 0}, {0, -24}, {captionWidth, 22}, {0.5f, 0.5f}}, caption, 15, palette::kTextSoft);
  return b;
}

// A selection frame that a screen moves under the chosen button: four thin
// accent edges, so the button stays readable and clicks pass through.
GameObject* Marker(GameObject* parent, const std::string& name, Vec2 size) {
  // The frame starts in the middle of its parent and is moved as a whole, edges included. Callers
  // make it 16 units larger than the button: 286 by 346 around 270 by 330 leaves 8 on each side,
  // of which the edge takes 6 and a gap takes 2.
  auto* frame = Rect(parent, name, {{0.5f, 0.5f}, {0, 0}, size});
  // An invisible image, so that the screens find the marker by name.
  auto* holder = frame->AddComponent<platform::Image>();
  holder->color = {0, 0, 0, 0};
  holder->raycastTarget = false;
  constexpr float t = 6;
  // Each edge uses the same point as anchor and pivot, which keeps its thickness inside the frame
  // instead of straddling the border.
  const Place edges[] = {{{0.5f, 1}, {0, 0}, {size.x, t}, {0.5f, 1}},
                         {{0.5f, 0}, {0, 0}, {size.x, t}, {0.5f, 0}},
                         {{0, 0.5f}, {0, 0}, {t, size.y}, {0, 0.5f}},
                         {{1, 0.5f}, {0, 0}, {t, size.y}, {1, 0.5f}}};
  for (int i = 0; i < 4; ++i)
    Panel(frame, name + "Edge" + std::to_string(i), edges[i], palette::kAccent, 3);
  return frame;
}

// A horizontal bar filled from the left (progress, statistics).
platform::Image* Bar(GameObject* parent, const std::string& name, const Place& place,
                     platform::Color color) {
  // The dark back is created before the coloured bar so that the bar lies over it. Half the height
  // as corner radius gives both of them round ends.
  Panel(parent, name + "Back", place, {0, 0, 0, 0.45f}, place.size.y * 0.5f);
  auto* bar = Panel(parent, name, place, color, place.size.y * 0.5f);
  // The bar keeps its full rectangle and shows part of it through the fill amount, so progress is
  // set with SetFillAmount and not by resizing.
  bar->type = platform::Image::Type::Filled;
  bar->fillMethod = platform::Image::FillMethod::Horizontal;
  // A new bar starts a fifth full; a caller that needs another start sets it on the returned
  // image.
  bar->SetFillAmount(0.2f);
  return bar;
}

// A map's picture: its road painted in the map's own look.
void MapPicture(GameObject* parent, const std::string& name, const Place& place, int mapId) {
  Panel(parent, name, place, palette::kText, 16,
        art::MapRoad(mapId, place.size.x > place.size.y * 1.5f));
}

platform::Slider* SliderRow(GameObject* parent, const std::string& name, platform::TextKey caption,
                            float y) {
  Caption(parent, name + "Caption", {{0.5f, 0.5f}, {-250, y}, {220, 40}, {0, 0.5f}}, caption, 24,
          palette::kTextSoft, TextAnchor::MiddleLeft);
  auto* track = Panel(parent, name, {{0.5f, 0.5f}, {90, y}, {320, 22}}, {0, 0, 0, 0.45f}, 11);
  track->raycastTarget = true;
  GameObject* go = track->gameObject();
  auto* fill = Panel(go, name + "Fill", {{0, 0.5f}, {0, 0}, {0, 22}}, palette::kAccent, 11);
  auto* fillRect = fill->gameObject()->GetComponent<platform::RectTransform>();
  fillRect->Stretch();
  auto* handle = Panel(go, name + "Handle", {{0.5f, 0.5f}, {0, 0}, {34, 34}}, palette::kText, 17);
  auto* slider = go->AddComponent<platform::Slider>();
  slider->fillRect = fillRect;
  slider->handleRect = handle->gameObject()->GetComponent<platform::RectTransform>();
  slider->targetGraphic = track;
  slider->keyStep = 0.05f;
  return slider;
}

// A switch: the button with its ON and OFF faces (onName, offName), one of
// which the screen shows.
void ToggleRow(GameObject* parent, const std::string& name, platform::TextKey caption,
               const std::string& onName, const std::string& offName, float y) {
  Caption(parent, "lbl" + name.substr(3), {{0.5f, 0.5f}, {-250, y}, {220, 40}, {0, 0.5f}}, caption,
          24, palette::kTextSoft, TextAnchor::MiddleLeft);
  auto* button =
      ButtonBox(parent, name, {{0.5f, 0.5f}, {20, y}, {180, 56}}, "", palette::kGlassLight);
  auto* on =
      Panel(button->gameObject(), onName, {{0.5f, 0.5f}, {0, 0}, {180, 56}}, palette::kGo, 14);
  Caption(on->gameObject(), "lblOn", {{0.5f, 0.5f}, {0, 0}, {160, 50}}, platform::TrNoop("ON"), 26);
  auto* off = Panel(button->gameObject(), offName, {{0.5f, 0.5f}, {0, 0}, {180, 56}},
                    palette::kGlassLight, 14);
  Caption(off->gameObject(), "lblOff", {{0.5f, 0.5f}, {0, 0}, {160, 50}}, platform::TrNoop("OFF"),
          26, palette::kTextSoft);
}

// The options come in the player's language; the settings screen writes them
// again when the language changes.
platform::Dropdown* DropRow(GameObject* parent, const std::string& name, platform::TextKey caption,
                            std::vector<std::string> options, float y) {
  Caption(parent, name + "Caption", {{0.5f, 0.5f}, {-250, y}, {220, 40}, {0, 0.5f}}, caption, 24,
          palette::kTextSoft, TextAnchor::MiddleLeft);
  auto* box = Panel(parent, name, {{0.5f, 0.5f}, {90, y}, {320, 56}}, palette::kGlassLight, 14);
  box->raycastTarget = true;
  auto* label =
      Label(box->gameObject(), name + "Label", {{0.5f, 0.5f}, {-16, 0}, {260, 50}}, "", 24);
  Panel(box->gameObject(), name + "Arrow", {{1, 0.5f}, {-26, 0}, {26, 26}}, palette::kTextSoft, 0,
        art::Icon(art::IconKind::ArrowRight));
  auto* drop = box->gameObject()->AddComponent<platform::Dropdown>();
  drop->options = std::move(options);
  drop->captionText = label;
  drop->targetGraphic = box;
  drop->RefreshShownValue();
  return drop;
}

}  // namespace

// --- first scene ---------------------------------------------------------------------

GameObject* BuildFirstPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "FirstPanel");
  auto* root = Group(screen, "FirstRoot");
  // The rider on the road behind fills the lower middle of the picture at
  // every window shape (the chase camera keeps it at the same share of the
  // height): the name, PLAY and the best score stand above it, placed by
  // share of the height too, and the services below it.
  // The game's name stays as it is in every language.
  Verbatim(root, "txtTitle", {{0.5f, 0.89f}, {0, 0}, {900, 110}}, "REDLINE", 96, palette::kAccent);
  Caption(root, "txtSubtitle", {{0.5f, 0.782f}, {0, 0}, {900, 40}},
          platform::TrNoop("MOTORBIKES ON THE OPEN HIGHWAY"), 26, palette::kTextSoft);

  auto* coins =
      Panel(root, "CoinStrip", {{1, 1}, {-140, -50}, {240, 56}}, palette::kGlass, 16)->gameObject();
  Panel(coins, "imgCoin", {{0, 0.5f}, {30, 0}, {40, 40}}, palette::kCoin, 0,
        art::Icon(art::IconKind::Coin));
  Label(coins, "txtCoins", {{1, 0.5f}, {-18, 0}, {170, 50}, {1, 0.5f}}, "0", 32, palette::kCoin,
        TextAnchor::MiddleRight);

  CaptionButton(root, "btnPlay", {{0.5f, 0.676f}, {0, 0}, {340, 84}}, platform::TrNoop("PLAY"),
                palette::kGo, 50);
  auto* best = Panel(root, "BestStrip", {{0.5f, 0.566f}, {0, 0}, {340, 46}}, palette::kGlass, 14)
                   ->gameObject();
  Panel(best, "imgBestTrophy", {{0, 0.5f}, {30, 0}, {34, 34}}, palette::kAccent, 0,
        art::Icon(art::IconKind::Trophy));
  // Written by the title screen when it shows.
  Label(best, "txtBest", {{0.5f, 0.5f}, {16, 0}, {270, 44}}, "", 26, palette::kText);

  // Down in the corners, clear of the bike's wheels.
  Service(root, "btnMore", {{0, 0}, {80, 70}, {72, 72}}, art::IconKind::Grid,
          platform::TrNoop("MORE GAMES"), palette::kGlassLight, 116);
  Service(root, "btnAd", {{0, 0}, {200, 70}, {72, 72}}, art::IconKind::Gamepad,
          platform::TrNoop("NEW GAME"), palette::kGlassLight, 116);
  Service(root, "btnSet", {{1, 0}, {-200, 70}, {72, 72}}, art::IconKind::Gear,
          platform::TrNoop("SETTINGS"), palette::kGlassLight, 116);
  // TRANSLATORS: the title screen's button that closes the game
  Service(root, "btnExit", {{1, 0}, {-80, 70}, {72, 72}}, art::IconKind::Exit,
          platform::TrNoop("EXIT"), palette::kGlassLight, 116);
  screen->AddComponent<bike::FirstPanel>()->panelObj = root;
  return screen;
}

GameObject* BuildExitPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "ExitPanel");
  auto* root = Group(screen, "ExitRoot");
  Backdrop(root, "imgExitBack");
  auto* card = Card(root, "ExitCard", {{0.5f, 0.5f}, {0, 0}, {560, 300}},
                    platform::TrNoop("LEAVE THE ROAD?"));
  card->GetComponent<platform::Image>()->color = kSolidGlass;
  CaptionButton(card, "btnNo", {{0.5f, 0}, {-130, 80}, {240, 84}}, platform::TrNoop("KEEP RIDING"),
                palette::kGo, 28);
  CaptionButton(card, "btnYes", {{0.5f, 0}, {130, 80}, {240, 84}}, platform::TrNoop("QUIT"),
                palette::kGlassLight, 28);
  screen->AddComponent<bike::ExitPanel>()->panelObj = root;
  return screen;
}

GameObject* BuildLoadWaitPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "LoadWaitPanel");
  auto* root = Group(screen, "LoadWaitRoot");
  Backdrop(root, "imgLoadWait", {0.02f, 0.03f, 0.05f, 0.94f});
  Caption(root, "txtLoadWait", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, platform::TrNoop("LOADING..."),
          48, palette::kTextSoft);
  screen->AddComponent<bike::LoadWaitPanel>()->panelObj = root;
  return screen;
}

// --- garage --------------------------------------------------------------------------

namespace {

// One statistic: caption, value, bar with its scan sweep, and the upgrade button.
void StatRow(GameObject* card, int row, platform::TextKey caption, const std::string& value,
             const std::string& price, const std::string& bar, const std::string& scan,
             const std::string& button) {
  const float y = -100 - row * 72.0f;
  auto* line = Rect(card, "Row" + value, {{0.5f, 1}, {0, y}, {420, 68}, {0.5f, 0.5f}});
  // The caption and the figure side by side, clear of each other: a longer
  // language shrinks the caption rather than run it into the figure.
  Caption(line, "lbl" + value, {{0, 1}, {20, -4}, {166, 28}, {0, 1}}, caption, 20,
          palette::kTextSoft, TextAnchor::MiddleLeft);
  Label(line, value, {{0, 1}, {254, -4}, {64, 28}, {1, 1}}, "0", 22, palette::kText,
        TextAnchor::MiddleRight);
  Bar(line, bar, {{0, 0}, {20, 12}, {240, 16}, {0, 0}}, palette::kNitro);
  auto* sweep = Panel(line, scan, {{0, 0}, {20, 9}, {26, 22}, {0, 0}}, {1, 1, 1, 0.85f}, 6);
  sweep->gameObject()->SetActive(false);
  auto* up = ButtonBox(line, button, {{1, 0.5f}, {-78, 0}, {136, 58}}, "", palette::kAccent);
  Panel(up->gameObject(), button + "Coin", {{0, 0.5f}, {24, 0}, {30, 30}}, palette::kCoin, 0,
        art::Icon(art::IconKind::Coin));
  Label(up->gameObject(), price, {{1, 0.5f}, {-12, 0}, {84, 50}, {1, 0.5f}}, "300", 26,
        palette::kText, TextAnchor::MiddleRight);
}

}  // namespace

// The garage holds at every window from 4:3 to 21:9, that is from about
// 1110x830 to 1480x625 canvas units: the upgrades and the way on keep the right
// column (440 wide), the offers the left one (130), the service row the bottom,
// and the bike's own area, between them, grows and shrinks with the window.
GameObject* BuildCarsPanel(GameObject* canvas, GameObject* carParent) {
  DeferCreated defer;
  auto* screen = Group(canvas, "CarsPanel");
  auto* root = Group(screen, "CarsRoot");

  // The bike area: name over the stand, arrows either side.
  auto* area = Area(root, "BikeArea", 130, 250, 480, 84);
  // The bike's own name, as written in every language.
  Verbatim(area, "txtCarName", {{0.5f, 1}, {0, -46}, {420, 64}}, "", 52, palette::kText);
  IconButton(area, "btnPreCar", {{0, 0.5f}, {44, -10}, {84, 84}},
             art::Icon(art::IconKind::ArrowLeft), palette::kGlass);
  IconButton(area, "btnNextCar", {{1, 0.5f}, {-44, -10}, {84, 84}},
             art::Icon(art::IconKind::ArrowRight), palette::kGlass);
  auto* lock =
      Panel(area, "imgLock", {{0.5f, 1}, {0, -118}, {210, 56}}, {0.1f, 0.02f, 0.02f, 0.8f}, 16)
          ->gameObject();
  Panel(lock, "imgLockIcon", {{0, 0.5f}, {32, 0}, {34, 34}}, palette::kDanger, 0,
        art::Icon(art::IconKind::Lock));
  Caption(lock, "lblLocked", {{0.5f, 0.5f}, {20, 0}, {150, 50}}, platform::TrNoop("LOCKED"), 28,
          palette::kDanger);

  // What a locked bike offers, in a row over the service row.
  auto* money =
      ButtonBox(root, "btnBuyCarMoney", {{0, 0}, {124, 190}, {208, 72}}, "", palette::kGo);
  // TRANSLATORS: beside the bike's store price on one small button: a short verb
  // (at most 7 letters) for paying it; "buy" reads as well as "unlock"
  Caption(money->gameObject(), "lblUnlock", {{0, 0.5f}, {14, 0}, {106, 60}, {0, 0.5f}},
          platform::TrNoopC("store price", "UNLOCK"), 22, palette::kText, TextAnchor::MiddleLeft);
  Verbatim(money->gameObject(), "txtUnlockMoney", {{1, 0.5f}, {-12, 0}, {84, 60}, {1, 0.5f}},
           "$0.99", 24, palette::kText, TextAnchor::MiddleRight);
  auto* watch =
      ButtonBox(root, "btnWatchAdGet", {{0, 0}, {344, 190}, {216, 72}}, "", palette::kNitro);
  Panel(watch->gameObject(), "imgWatchVideo", {{0, 0.5f}, {30, 0}, {40, 40}}, palette::kText, 0,
        art::Icon(art::IconKind::Video));
  Caption(watch->gameObject(), "lblWatch", {{0.5f, 0.5f}, {22, 0}, {160, 60}},
          platform::TrNoop("RIDE ONCE"), 24);
  CaptionButton(root, "btnBuyVip", {{0, 0}, {536, 190}, {152, 72}}, platform::TrNoop("GET VIP"),
                palette::kAccent, 24);
  CaptionButton(root, "btnBuyCarCoins", {{0, 0}, {124, 270}, {200, 60}}, platform::TrNoop("COINS"),
                palette::kGlassLight, 24)
      ->gameObject()
      ->SetActive(false);
  // TRANSLATORS: a button that unlocks a bike for watching an advert
  CaptionButton(root, "btnBuyCarAd", {{0, 0}, {344, 270}, {200, 60}}, platform::TrNoop("ADVERT"),
                palette::kGlassLight, 24)
      ->gameObject()
      ->SetActive(false);

  // The upgrades.
  auto* stats = Card(root, "StatsCard", {{1, 1}, {-240, -96}, {440, 372}, {0.5f, 1}},
                     platform::TrNoop("UPGRADES"), 32);
  StatRow(stats, 0, platform::TrNoop("ACCELERATION"), "txtAcc", "txtAccUpCoins", "imgAcc",
          "imgAccScan", "btnUpAcc");
  // TRANSLATORS: how long a full nitro tank lasts
  StatRow(stats, 1, platform::TrNoop("NITRO TIME"), "txtFuel", "txtFuelUpCoins", "imgFuel",
          "imgFuelScan", "btnUpFuel");
  StatRow(stats, 2, platform::TrNoop("BRAKE"), "txtBrake", "txtBrakeUpCoins", "imgBrake",
          "imgBrakeScan", "btnUpBrake");
  // TRANSLATORS: a bike's statistic in the garage, beside its figure; short
  StatRow(stats, 3, platform::TrNoopC("bike stat", "TOP SPEED"), "txtSpeed", "txtSpeedUpCoins",
          "imgSpeed", "imgSpdScan", "btnUpSpeed");

  // The way on: ride (or ride the lent bike once), under the upgrades.
  CaptionButton(root, "btnNext", {{1, 0}, {-150, 84}, {260, 96}}, platform::TrNoop("RIDE"),
                palette::kGo, 46);
  CaptionButton(root, "btnPlayOnce", {{1, 0}, {-150, 84}, {260, 96}}, platform::TrNoop("RIDE ONCE"),
                palette::kGo, 38);

  // Offers in the left column under the top bar.
  Service(root, "btnVip", {{0, 1}, {62, -146}, {76, 76}}, art::IconKind::Crown,
          platform::TrNoop("VIP CLUB"), palette::kAccent, 120);
  Service(root, "btnVipOwned", {{0, 1}, {62, -146}, {76, 76}}, art::IconKind::Crown,
          platform::TrNoop("VIP"), palette::kGo, 120);
  Service(root, "btnGift", {{0, 1}, {62, -256}, {76, 76}}, art::IconKind::Gift,
          platform::TrNoop("SUPER GIFT"), palette::kAccent, 120);

  // The service row along the bottom.
  const char* names[] = {"btnColor", "btnSet", "btnMoreCar", "btnRank", "btnCj", "btnShare"};
  const art::IconKind icons[] = {art::IconKind::Paint,  art::IconKind::Gear,  art::IconKind::Tag,
                                 art::IconKind::Trophy, art::IconKind::Medal, art::IconKind::Share};
  const char* captions[] = {// TRANSLATORS: the garage's button to the paint shop, under an icon
                            platform::TrNoop("PAINT"),        platform::TrNoop("SETTINGS"),
                            platform::TrNoop("OFFERS"),       platform::TrNoop("RANKING"),
                            platform::TrNoop("ACHIEVEMENTS"), platform::TrNoop("SHARE")};
  for (int i = 0; i < 6; ++i)
    Service(root, names[i], {{0, 0}, {70 + i * 110.0f, 76}, {72, 72}}, icons[i], captions[i],
            palette::kGlassLight, 108);

  auto* panel = screen->AddComponent<bike::CarsPanel>();
  panel->panelObj = root;
  panel->carParent = carParent;
  return screen;
}

GameObject* BuildPaintPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "PaintPanel");
  auto* root = Group(screen, "PaintRoot");
  // The bike stays in view on the left (the garage's own buttons step aside
  // while the shop is open); the card takes the right.
  auto* card = Card(root, "PaintCard", {{1, 1}, {-240, -94}, {440, 500}, {0.5f, 1}},
                    platform::TrNoop("PAINT"), 34);
  card->GetComponent<platform::Image>()->color = kSolidGlass;
  static const platform::Color kPaints[] = {
      {1, 1, 1, 1},
      platform::Color::Rgb(210, 30, 30),
      platform::Color::Rgb(255, 140, 20),
      platform::Color::Rgb(250, 210, 40),
      platform::Color::Rgb(60, 190, 80),
      platform::Color::Rgb(30, 150, 200),
      platform::Color::Rgb(40, 70, 200),
      platform::Color::Rgb(130, 60, 190),
      platform::Color::Rgb(230, 80, 160),
      platform::Color::Rgb(235, 235, 235),
      platform::Color::Rgb(40, 40, 44),
      platform::Color::Rgb(120, 124, 130),
  };
  std::vector<platform::Ref<GameObject>> buttons;
  for (int i = 0; i < 12; ++i) {
    const float x = -150 + (i % 4) * 100.0f;
    const float y = -118 - (i / 4) * 96.0f;
    auto* b = ButtonBox(card, "btnColor" + std::to_string(i + 1), {{0.5f, 1}, {x, y}, {80, 80}}, "",
                        kPaints[i]);
    buttons.emplace_back(b->gameObject());
  }
  // TRANSLATORS: the paint a bike leaves the factory in; at most 9 letters
  Caption(buttons[0].get(), "lblFactory", {{0.5f, 0}, {0, 14}, {80, 20}},
          platform::TrNoop("FACTORY"), 13, {0, 0, 0, 0.7f}, TextAnchor::MiddleCenter, true);
  Marker(card, "imgColorSelect", {96, 96});
  auto* apply = ButtonBox(card, "btnApplyColor", {{0.5f, 0}, {0, 60}, {300, 80}}, "", palette::kGo);
  // The caption has the room up to the coin before a longer word shrinks.
  Caption(apply->gameObject(), "lblApply", {{0, 0.5f}, {24, 0}, {140, 70}, {0, 0.5f}},
          platform::TrNoop("APPLY"), 32, palette::kText, TextAnchor::MiddleLeft);
  Panel(apply->gameObject(), "imgPriceCoin", {{1, 0.5f}, {-110, 0}, {34, 34}}, palette::kCoin, 0,
        art::Icon(art::IconKind::Coin));
  Label(apply->gameObject(), "txtPrice", {{1, 0.5f}, {-20, 0}, {80, 60}, {1, 0.5f}}, "1000", 30,
        palette::kText, TextAnchor::MiddleRight);
  auto* panel = screen->AddComponent<bike::PaintPanel>();
  panel->panelObj = root;
  panel->btnColorList = std::move(buttons);
  return screen;
}

GameObject* BuildShopCarPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "ShopCarPanel");
  auto* root = Group(screen, "ShopCarRoot");
  Backdrop(root, "imgShopCarBack");
  auto* card = Card(root, "ShopCarCard", {{0.5f, 0.5f}, {0, -10}, {980, 560}},
                    platform::TrNoop("SPECIAL OFFER"));
  card->GetComponent<platform::Image>()->color = kSolidGlass;
  for (int i = 0; i < bike_race::kBikeCount; ++i) {
    const std::string n = std::to_string(i + 1);
    const float x = -385 + i * 110.0f;
    auto* b =
        ButtonBox(card, "btnCar" + n, {{0.5f, 1}, {x, -130}, {100, 84}}, "", palette::kGlassLight);
    auto* badge = Panel(b->gameObject(), "imgCarBadge" + n, {{0.5f, 0.5f}, {0, 4}, {84, 60}},
                        palette::kText, 0, art::BikeBadge(i));
    badge->preserveAspect = true;
    auto* sel = Panel(b->gameObject(), "imgSelectedCar" + n, {{0.5f, 0}, {0, 4}, {70, 6}},
                      palette::kAccent, 3);
    sel->gameObject()->SetActive(false);
  }
  Verbatim(card, "txtName", {{0.5f, 0.5f}, {0, 60}, {600, 70}}, "", 56, palette::kAccent);
  Label(card, "txtBuy", {{0.5f, 0.5f}, {0, 0}, {700, 40}}, "", 26, palette::kTextSoft);
  auto* btns = Rect(card, "imgBtns", {{0.5f, 0}, {0, 150}, {900, 100}});
  btns->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  auto* buy = ButtonBox(btns, "btnBuy", {{0.5f, 0.5f}, {-160, 0}, {280, 88}}, "", palette::kGo);
  // The caption has the room up to the price before a longer word shrinks.
  Caption(buy->gameObject(), "lblBuy", {{0, 0.5f}, {22, 0}, {140, 70}, {0, 0.5f}},
          platform::TrNoop("BUY"), 32, palette::kText, TextAnchor::MiddleLeft);
  Verbatim(buy->gameObject(), "txtPrice", {{1, 0.5f}, {-20, 0}, {140, 70}, {1, 0.5f}}, "$0.99", 32,
           palette::kText, TextAnchor::MiddleRight);
  auto* watch =
      ButtonBox(btns, "btnWatch", {{0.5f, 0.5f}, {160, 0}, {280, 88}}, "", palette::kNitro);
  Panel(watch->gameObject(), "imgWatchVideo", {{0, 0.5f}, {40, 0}, {48, 48}}, palette::kText, 0,
        art::Icon(art::IconKind::Video));
  Caption(watch->gameObject(), "lblWatch", {{0.5f, 0.5f}, {26, 0}, {200, 70}},
          platform::TrNoop("RIDE ONCE"), 30);
  CaptionButton(card, "btnClose", {{0.5f, 0}, {0, 56}, {240, 60}}, platform::TrNoop("CLOSE"),
                palette::kGlassLight, 26);
  screen->AddComponent<bike::ShopCarPanel>()->panelObj = root;
  return screen;
}

// --- map, mode, loading ------------------------------------------------------------------

GameObject* BuildMapPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "MapPanel");
  auto* root = Group(screen, "MapRoot");
  Cover(root, "imgMapBack");
  for (int i = 0; i < kMapCount; ++i) {
    const std::string n = std::to_string(i);
    const float x = -396 + i * 264.0f;
    auto* b =
        ButtonBox(root, "btnMap" + n, {{0.5f, 0.5f}, {x, 26}, {248, 320}}, "", palette::kGlass);
    MapPicture(b->gameObject(), "imgMapPic" + n, {{0.5f, 1}, {0, -14}, {220, 214}, {0.5f, 1}}, i);
    Label(b->gameObject(), "txtMapName" + n, {{0.5f, 0}, {0, 44}, {230, 50}}, "", 28);
    auto* locked = Panel(b->gameObject(), "btnLocked" + n, {{0.5f, 1}, {0, -126}, {90, 90}},
                         palette::kDanger, 0, art::Icon(art::IconKind::Lock));
    locked->gameObject()->SetActive(false);
  }
  Marker(root, "imgMapSelected", {262, 334});
  // Prices of locked maps; no map is locked, so they stay out of sight.
  auto* prices = Rect(root, "MapPrices", {{0.5f, 0}, {0, 40}, {600, 40}});
  Label(prices, "txtMoney", {{0.5f, 0.5f}, {-200, 0}, {180, 40}}, "", 24);
  Label(prices, "txtAds", {{0.5f, 0.5f}, {0, 0}, {180, 40}}, "", 24);
  Label(prices, "txtCoins", {{0.5f, 0.5f}, {200, 0}, {180, 40}}, "", 24);
  prices->SetActive(false);
  CaptionButton(root, "btnNext", {{1, 0}, {-150, 96}, {260, 100}}, platform::TrNoop("NEXT"),
                palette::kGo, 46);
  // A friend's road by its code, or the day's challenge.
  // TRANSLATORS: a button: race a friend's road by its code, or the day's road
  CaptionButton(root, "btnChallenge", {{0, 0}, {170, 96}, {280, 100}},
                platform::TrNoop("CHALLENGE"), palette::kGlassLight, 34);
  screen->AddComponent<bike::MapPanel>()->panelObj = root;
  root->SetActive(false);
  return screen;
}

GameObject* BuildModePanel(GameObject* canvas, bool inRace) {
  DeferCreated defer;
  auto* screen = Group(canvas, "ModePanel");
  auto* root = Group(screen, "ModeRoot");
  // Over the pause screen nothing of it shows through.
  if (inRace)
    Backdrop(root, "imgModeBack", {0.13f, 0.15f, 0.2f, 1});
  else
    Cover(root, "imgModeBack");
  // Kept clear of the banner advert the paused race shows along the bottom.
  const float buttonsY = inRace ? 150.0f : 96.0f;
  if (inRace) {
    Caption(root, "txtModeTitle", {{0.5f, 1}, {0, -60}, {800, 70}},
            platform::TrNoop("MODE SELECTION"), 48);
  }
  struct ModeCard {
    const char* title;
    const char* hint;
    art::IconKind icon;
  };
  const ModeCard modes[] = {
      // TRANSLATORS: a kind of race: all traffic goes the player's way
      {platform::TrNoop("ONE WAY"), platform::TrNoop("All traffic rides your way"),
       art::IconKind::ArrowRight},
      // TRANSLATORS: a kind of race: traffic comes the other way on the left
      {platform::TrNoop("TWO WAY"), platform::TrNoop("Oncoming traffic on the left"),
       art::IconKind::ArrowLeft},
      {platform::TrNoop("TIME ATTACK"), platform::TrNoop("Beat the clock, grab extra time"),
       art::IconKind::Clock},
      {platform::TrNoop("FREE RIDE"), platform::TrNoop("Traffic never crashes you"),
       art::IconKind::Road}};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    const float x = -396 + i * 264.0f;
    auto* b =
        ButtonBox(root, "btnType" + n, {{0.5f, 0.5f}, {x, inRace ? 40.0f : 26.0f}, {248, 280}}, "",
                  palette::kGlass);
    auto* icon = Panel(b->gameObject(), "imgType" + n, {{0.5f, 1}, {0, -90}, {110, 110}},
                       palette::kAccent, 0, art::Icon(modes[i].icon));
    icon->preserveAspect = true;
    Caption(b->gameObject(), "txtType" + n, {{0.5f, 0}, {0, 88}, {230, 44}}, modes[i].title, 30);
    auto* hint = Caption(b->gameObject(), "txtTypeHint" + n, {{0.5f, 0}, {0, 40}, {224, 52}},
                         modes[i].hint, 18, palette::kTextSoft, TextAnchor::MiddleCenter, false);
    hint->wrap = true;
  }
  GameObject* marker = Marker(root, "imgMapSelected", {262, 294});
  // Until a mode is pressed the marker sits on the mode already chosen.
  const int mode = static_cast<int>(bike::GameMgrRk::Instance().game.gameMode);
  bike::PutMarkerOn(marker, platform::FindUiObject(*root, "btnType" + std::to_string(mode)));
  CaptionButton(root, "btnPlay", {{1, 0}, {-150, buttonsY}, {260, 100}}, platform::TrNoop("RIDE"),
                palette::kGo, 46);
  if (inRace)
    CaptionButton(root, "btnClose", {{0, 0}, {150, buttonsY}, {240, 84}}, platform::TrNoop("BACK"),
                  palette::kGlassLight, 32);
  screen->AddComponent<bike::ModePanel>()->panelObj = root;
  root->SetActive(false);
  return screen;
}

GameObject* BuildLoadPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "LoadPanel");
  auto* root = Group(screen, "LoadRoot");
  Backdrop(root, "imgLoadBack", {0.02f, 0.03f, 0.05f, 1});
  for (int i = 0; i < kMapCount; ++i)
    MapPicture(root, "imgMap" + std::to_string(i + 1), {{0.5f, 0.5f}, {0, 30}, {760, 380}}, i);
  Label(root, "txtLoadMapName", {{0.5f, 1}, {0, -60}, {760, 70}}, "", 52, palette::kText);
  Caption(root, "txtLoading", {{0.5f, 0}, {0, 150}, {600, 50}}, platform::TrNoop("LOADING"), 36,
          palette::kTextSoft);
  Bar(root, "imgProgressLine", {{0.5f, 0}, {0, 100}, {760, 22}}, palette::kAccent)
      ->SetFillAmount(0);
  screen->AddComponent<bike::LoadPanel>()->panelObj = root;
  root->SetActive(false);
  return screen;
}

GameObject* BuildSetPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "SetPanel");
  auto* root = Group(screen, "SetRoot");
  Backdrop(root, "imgSetBack");
  auto* card =
      Card(root, "SetCard", {{0.5f, 0.5f}, {0, -20}, {720, 600}}, platform::TrNoop("SETTINGS"));
  card->GetComponent<platform::Image>()->color = kSolidGlass;

  ToggleRow(card, "btnMirrors", platform::TrNoop("MIRRORS"), "imgOnmirrors", "imgOffmirrors", 190);
  // The best run's ghost in a race (the race's G key switches the same).
  // TRANSLATORS: the best run's ghost rider, shown in a race
  ToggleRow(card, "btnGhost", platform::TrNoop("GHOST"), "imgOnghost", "imgOffghost", 130);

  DropRow(card, "dropCamera", platform::TrNoop("CAMERA"), bike::SetPanel::CameraChoices(), 70);
  DropRow(card, "dropControl", platform::TrNoop("STEERING"), bike::SetPanel::ControlChoices(), 10);
  SliderRow(card, "volumeSlider", platform::TrNoop("SOUND"), -50);
  SliderRow(card, "musicSlider", platform::TrNoop("MUSIC"), -105);
  // TRANSLATORS: how strongly the bike answers the steering
  SliderRow(card, "sensitivitySlider", platform::TrNoop("SENSITIVITY"), -160);
  Verbatim(card, "txtSensitivityV", {{0.5f, 0.5f}, {300, -160}, {80, 40}}, "2", 24, palette::kText);

  CaptionButton(card, "btnClose", {{0.5f, 0}, {0, 60}, {280, 76}}, platform::TrNoop("DONE"),
                palette::kGo, 32);
  CaptionButton(card, "btnControls", {{0.5f, 0}, {-250, 60}, {180, 60}},
                platform::TrNoop("CONTROLS"), palette::kGlassLight, 22);
  CaptionButton(card, "btnDisplay", {{0.5f, 0}, {250, 60}, {180, 60}}, platform::TrNoop("DISPLAY"),
                palette::kGlassLight, 22);
  screen->AddComponent<bike::SetPanel>()->panelObj = root;
  return screen;
}

// --- offers ------------------------------------------------------------------------------

namespace {
GameObject* OfferCard(GameObject* root, const std::string& name, platform::TextKey title,
                      const std::vector<platform::TextKey>& benefits) {
  Backdrop(root, "img" + name + "Back");
  auto* card = Card(root, name + "Card", {{0.5f, 0.5f}, {0, -10}, {640, 540}}, title, 46);
  card->GetComponent<platform::Image>()->color = kSolidGlass;
  for (size_t i = 0; i < benefits.size(); ++i) {
    const float y = 130 - static_cast<float>(i) * 56;
    auto* tick = Panel(card, name + "Tick" + std::to_string(i), {{0.5f, 0.5f}, {-230, y}, {30, 30}},
                       palette::kGo, 0, art::Disc());
    Panel(tick->gameObject(), name + "TickGlyph" + std::to_string(i),
          {{0.5f, 0.5f}, {0, 0}, {20, 20}}, palette::kText, 0, art::Icon(art::IconKind::Tick));
    Caption(card, name + "Benefit" + std::to_string(i),
            {{0.5f, 0.5f}, {-200, y}, {460, 44}, {0, 0.5f}}, benefits[i], 26, palette::kText,
            TextAnchor::MiddleLeft, false);
  }
  // A cross, not a word.
  auto* close =
      ButtonBox(card, "btnClose", {{1, 1}, {-44, -44}, {56, 56}}, "", palette::kGlassLight);
  Verbatim(close->gameObject(), "btnCloseCaption", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, "X", 28);
  return card;
}
}  // namespace

GameObject* BuildSubscribePanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "SubscribePanel");
  auto* root = Group(screen, "SubscribeRoot");
  auto* card =
      OfferCard(root, "Subscribe", platform::TrNoop("VIP CLUB"),
                {platform::TrNoop("The SFZ superbike, unlocked"),
                 platform::TrNoop("No more adverts"), platform::TrNoop("Double race coins")});
  CaptionButton(card, "btnBuy", {{0.5f, 0}, {0, 150}, {340, 92}}, platform::TrNoop("JOIN THE CLUB"),
                palette::kGo, 34);
  auto* owned = Panel(card, "imgOwnd", {{0.5f, 0}, {0, 150}, {340, 92}}, palette::kGlassLight, 20);
  Caption(owned->gameObject(), "lblOwned", {{0.5f, 0.5f}, {0, 0}, {320, 80}},
          platform::TrNoop("YOU ARE VIP"), 34, palette::kAccent);
  // TRANSLATORS: a button to the terms of the subscription
  CaptionButton(card, "btnTerms", {{0.5f, 0}, {-120, 60}, {200, 48}}, platform::TrNoop("TERMS"),
                palette::kGlassLight, 20);
  // TRANSLATORS: a button to the privacy policy
  CaptionButton(card, "btnPrivacy", {{0.5f, 0}, {120, 60}, {200, 48}}, platform::TrNoop("PRIVACY"),
                palette::kGlassLight, 20);
  screen->AddComponent<bike::SubscribePanel>()->panelObj = root;
  return screen;
}

GameObject* BuildSuperGiftPanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "SuperGiftPanel");
  auto* root = Group(screen, "SuperGiftRoot");
  auto* card =
      OfferCard(root, "SuperGift", platform::TrNoop("SUPER GIFT"),
                {platform::TrNoop("Every motorbike, unlocked"), platform::TrNoop("No more adverts"),
                 platform::TrNoop("Triple race coins")});
  CaptionButton(card, "btnBuy", {{0.5f, 0}, {0, 110}, {340, 92}}, platform::TrNoop("GET IT ALL"),
                palette::kGo, 36);
  screen->AddComponent<bike::SuperGiftPanel>()->panelObj = root;
  return screen;
}

GameObject* BuildRatePanel(GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "RatePanel");
  auto* root = Group(screen, "RateRoot");
  Backdrop(root, "imgRateBack");
  auto* card = Card(root, "RateCard", {{0.5f, 0.5f}, {0, 0}, {600, 400}},
                    platform::TrNoop("ENJOYING THE RIDE?"));
  card->GetComponent<platform::Image>()->color = kSolidGlass;
  for (int i = 0; i < 5; ++i)
    Panel(card, "imgRateStar" + std::to_string(i), {{0.5f, 0.5f}, {-160 + i * 80.0f, 40}, {64, 64}},
          palette::kCoin, 0, art::Icon(art::IconKind::Star));
  CaptionButton(card, "btnRate", {{0.5f, 0}, {-110, 70}, {240, 80}}, platform::TrNoop("RATE US"),
                palette::kGo, 32);
  CaptionButton(card, "btnClose", {{0.5f, 0}, {130, 70}, {200, 70}}, platform::TrNoop("LATER"),
                palette::kGlassLight, 28);
  screen->AddComponent<bike::RatePanelRk>()->panelObj = root;
  return screen;
}

// The builders open their own defer scopes inside this one, so the begin and end calls nest. The
// outer scope ends last, when all the screens are on the canvas.
void BuildRaceMenuScreens(GameObject* canvas) {
  DeferCreated defer;
  BuildModePanel(canvas, true);
  BuildSetPanel(canvas);
  BuildControlsPanel(canvas);
  BuildDisplayPanel(canvas);
  BuildShopCarPanel(canvas);
  BuildRatePanel(canvas);
  // The loading screens are built last so that they lie over the other menus on the same canvas.
  BuildLoadPanel(canvas);
  BuildLoadWaitPanel(canvas);
}

}  // namespace content::bike_ui
