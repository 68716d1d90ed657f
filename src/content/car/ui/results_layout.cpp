#include <string>

#include "car/screens/bonus.h"
#include "car/screens/offers.h"
#include "car/screens/over_view.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "content/kit/painter.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/telemetry_plot.h"

namespace content::car_ui {

using platform::GameObject;
namespace L = look;

namespace {

// One line of the results table: what, how much, the coins it earned.
void Line(car::OverViewPresenter* over, GameObject* table, int row, platform::TextKey caption,
          platform::Ref<platform::Text>& value, platform::Ref<platform::Text>& coins,
          const char* valueName, const char* coinsName) {
  const float y = -96.0f - 52.0f * static_cast<float>(row);
  GameObject* line = Rect(table, std::string("row") + valueName, {{0.5f, 1}, {0, y}, {640, 46}});
  Caption(line, std::string(valueName) + "Caption", {{0, 0.5f}, {24, 0}, {260, 36}, {0, 0.5f}},
          caption, 24, L::kGrey, platform::TextAnchor::MiddleLeft);
  if (valueName[0]) {
    value = Label(line, valueName, {{0.5f, 0.5f}, {60, 0}, {180, 36}}, "0", 26, L::kWhite,
                  platform::TextAnchor::MiddleRight);
  }
  coins = Label(line, coinsName, {{1, 0.5f}, {-24, 0}, {160, 36}, {1, 0.5f}}, "0", 26, L::kAmber,
                platform::TextAnchor::MiddleRight);
  (void)over;
}

GameObject* CarOffer(GameObject* parent, const std::string& name, platform::TextKey title) {
  GameObject* root = Fill(parent, name);
  auto* offer = root->AddComponent<car::OverTanKuang>();
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgCarOffer", {{0.5f, 0.5f}, {0, 0}, {600, 320}})->gameObject();
  Caption(panel, "txtCarOfferTitle", {{0.5f, 1}, {0, -50}, {540, 50}}, title, 36, L::kAmber);
  offer->carPrice = Label(panel, "carPrice", {{0.5f, 0.5f}, {0, 14}, {540, 44}}, "", 34);
  offer->btnBuy = CaptionButton(panel, "btnBuy", {{0.5f, 0}, {-130, 58}, {240, 72}},
                                platform::TrNoop("GET IT"), L::kCyan);
  offer->btnCanel = CaptionButton(panel, "btnCanel", {{0.5f, 0}, {130, 58}, {240, 72}},
                                  platform::TrNoop("LATER"), L::kCarbonLight);
  root->SetActive(false);
  return root;
}

GameObject* RateTemplate(GameObject* parent) {
  GameObject* root = Fill(parent, "RateTemplate");
  auto* rate = root->AddComponent<car::RatePanel>();
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgRate", {{0.5f, 0.5f}, {0, 0}, {600, 300}})->gameObject();
  Caption(panel, "txtRateTitle", {{0.5f, 1}, {0, -50}, {540, 50}},
          platform::TrNoop("ENJOYING THE DRIVE?"), 34);
  Caption(panel, "txtRateBody", {{0.5f, 0.5f}, {0, 10}, {540, 36}},
          // TRANSLATORS: asks the player to rate the game in the store
          platform::TrNoop("A rating helps a lot"), 24, L::kGrey);
  rate->btnRate = CaptionButton(panel, "btnRate", {{0.5f, 0}, {-130, 56}, {240, 72}},
                                // TRANSLATORS: a button: rate the game in the store
                                platform::TrNoopC("rate the game", "RATE"), L::kCyan);
  rate->btnCanel = CaptionButton(panel, "btnCanel", {{0.5f, 0}, {130, 56}, {240, 72}},
                                 platform::TrNoop("LATER"), L::kCarbonLight);
  root->SetActive(false);
  return root;
}

// The lucky strip's window: nine tiles scroll left under a fixed marker and
// wrap round behind the posts at either end; SPIN runs it, BACK closes the
// window. The tiles are pictures only: the strip grants nothing.
car::Bonus* LuckyStrip(GameObject* parent) {
  GameObject* root = Fill(parent, "imgBonus");
  Shade(root, "imgBonusShade");
  auto* plate = Panel(root, "imgBonusPanel", {{0.5f, 0.5f}, {0, 20}, {1120, 420}});
  plate->color.a = 1;  // the table's lines would show through and muddle the strip
  GameObject* panel = plate->gameObject();
  // TRANSLATORS: a fruit-machine strip of tiles after a race, for fun only
  Caption(panel, "txtBonusTitle", {{0.5f, 1}, {0, -42}, {800, 50}}, platform::TrNoop("LUCKY STRIP"),
          36, L::kAmber);
  // The strip's window, its centre at the panel's: x from -424 to 424 shows.
  GameObject* window = Rect(panel, "imgBonusWindow", {{0.5f, 0.5f}, {0, 10}, {0, 0}});
  Plate(window, "imgBonusTrack", {{0.5f, 0.5f}, {0, 0}, {848, 132}}, L::kInk, 0);
  GameObject* strip = Rect(window, "imgBonusStrip", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* bonus = root->AddComponent<car::Bonus>();
  static const char* const kFaces[] = {"7", "GT", "V8", "ACE", "NOS", "TOP", "RPM", "MAX", "GO"};
  const platform::Color kColours[] = {L::kRed, L::kCarbonLight, L::kCyan, L::kCarbonLight,
                                      L::kAmber};
  constexpr float kTile = 106;
  for (int i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i);
    // The tile's image spans its whole pitch (the strip spaces by it); its face sits inside.
    auto* tile = Plate(strip, "imgBonus" + n, {{0.5f, 0.5f}, {-424 + kTile * i, 0}, {kTile, 120}},
                       {0, 0, 0, 0}, 0);
    platform::Color c = kColours[i % 5];
    c.a = 1;  // the winner is shown off over its neighbours
    Plate(tile->gameObject(), "imgBonusFace" + n, {{0.5f, 0.5f}, {0, 0}, {96, 110}}, c);
    const bool light = c.r + c.g + c.b > 1.6f;
    auto* face = Label(tile->gameObject(), "txtBonus" + n, {{0.5f, 0.5f}, {0, 0}, {96, 60}},
                       kFaces[i], 34, light ? L::kInk : L::kWhite);
    if (light) face->shadowColor = {0, 0, 0, 0};
    face->verbatim = true;  // the tiles' faces are pictures drawn in type
    bonus->imgBonus.push_back(tile);
  }
  // The posts hide the tiles as they wrap round.
  for (float side : {-1.0f, 1.0f}) {
    const std::string n = side < 0 ? "Left" : "Right";
    Plate(window, "imgBonusPost" + n, {{0.5f, 0.5f}, {side * 480, 0}, {112, 150}},
          {0.11f, 0.12f, 0.14f, 1}, 0);
    Plate(window, "imgBonusPostEdge" + n, {{0.5f, 0.5f}, {side * 426, 0}, {4, 150}}, L::kRed, 0);
  }
  // The marker, over the strip's middle: the tile nearest it wins and is
  // shown off there. Its parent is the window, which BACK hides.
  GameObject* check = Rect(root, "check", {{0.5f, 0.5f}, {0, 30}, {0, 0}});
  Plate(check, "imgCheckTop", {{0.5f, 0.5f}, {0, 78}, {20, 22}}, L::kCyan, 2);
  Plate(check, "imgCheckBottom", {{0.5f, 0.5f}, {0, -78}, {20, 22}}, L::kCyan, 2);
  bonus->check = check;
  bonus->btnBonusStart =
      CaptionButton(panel, "btnBonusStart", {{0.5f, 0}, {-150, 46}, {260, 76}},
                    // TRANSLATORS: a button: sets the lucky strip's tiles rolling
                    platform::TrNoop("SPIN"), L::kCyan, 28);
  bonus->btnBonusBack = CaptionButton(panel, "btnBonusBack", {{0.5f, 0}, {150, 46}, {260, 76}},
                                      platform::TrNoop("BACK"), L::kCarbonLight, 28);
  root->SetActive(false);
  return bonus;
}

}  // namespace

void BuildResultsCanvas() {
  GameObject* canvas = Canvas("OverCanvas", 15);
  auto* over = canvas->AddComponent<car::OverViewPresenter>();
  GameObject* root = Fill(canvas, "OverRoot");
  over->uiRoot = root;

  // The crash, with the continue offer and its countdown.
  GameObject* crashed = Fill(root, "imgCrashed");
  over->imgCrashed = crashed;
  Shade(crashed, "imgCrashShade");
  Caption(crashed, "txtCrashed", {{0.5f, 1}, {0, -120}, {800, 90}}, platform::TrNoop("CRASHED"), 80,
          L::kRed);
  auto* ring =
      Plate(crashed, "imgCountdown", {{0.5f, 0.5f}, {0, 20}, {180, 180}}, L::kCarbonLight, 90)
          ->gameObject();
  // The time left runs round as a ring: the radial fill cuts a ring picture,
  // not the square it sits in.
  auto* fill = Plate(ring, "imgCountdownFill", {{0.5f, 0.5f}, {0, 0}, {168, 168}}, L::kCyan, 0);
  static const std::shared_ptr<platform::Sprite> kRing = content::Painter::Remakeable([] {
    content::Painter p(256, 256);
    p.FillRing(128, 128, 126, 104, L::kWhite);
    return p.ToSprite();
  });
  fill->sprite = kRing;
  fill->type = platform::Image::Type::Filled;
  fill->fillMethod = platform::Image::FillMethod::Radial360;
  // TRANSLATORS: inside the countdown ring after a crash: go on with the race? At most 10 letters
  Caption(ring, "txtContinue", {{0.5f, 0.5f}, {0, 0}, {160, 40}}, platform::TrNoop("CONTINUE?"), 22,
          L::kWhite);
  auto* countdown = ring->AddComponent<car::TangkuangAni>();
  countdown->img = fill;
  over->tangkuangAni = countdown;
  over->btnFree =
      CaptionButton(crashed, "btnFree", {{0.5f, 0}, {-150, 120}, {280, 84}},
                    // TRANSLATORS: a button: watch an advert and go on with the race after a crash
                    platform::TrNoop("WATCH & GO ON"), L::kAmber, 26);
  over->btnCancel = CaptionButton(crashed, "btnCancel", {{0.5f, 0}, {150, 120}, {280, 84}},
                                  platform::TrNoop("NO THANKS"), L::kCarbonLight, 26);
  crashed->SetActive(false);

  // The results table.
  GameObject* results = Fill(root, "imgOver");
  over->imgOver = results;
  Shade(results, "imgOverShade");
  auto* table = Panel(results, "imgTable", {{0.5f, 0.5f}, {0, 15}, {680, 530}})->gameObject();
  Caption(table, "txtOverTitle", {{0.5f, 1}, {0, -44}, {600, 50}}, platform::TrNoop("RESULTS"), 40);
  platform::Ref<platform::Text> none;
  Line(over, table, 0, platform::TrNoop("SCORE"), over->txtScore, over->txtScoreCoins, "txtScore",
       "txtScoreCoins");
  // TRANSLATORS: a results line's caption: the distance, in kilometres
  Line(over, table, 1, platform::TrNoop("DISTANCE KM"), over->txtDistance, over->txtDistanceCoins,
       "txtDistance", "txtDistanceCoins");
  Line(over, table, 2, platform::TrNoop("NEAR MISSES"), over->txtMiss, over->txtMissCoins,
       "txtMiss", "txtMissCoins");
  // TRANSLATORS: a results line's caption: time at high speed, in seconds
  Line(over, table, 3, platform::TrNoop("HIGH SPEED S"), over->txtHighSpeedTime,
       over->txtHighSpeedCoins, "txtHighSpeedTime", "txtHighSpeedCoins");
  // TRANSLATORS: a results line's caption: time on the wrong side of the road, in seconds
  Line(over, table, 4, platform::TrNoop("WRONG SIDE S"), over->txtErrorRoadTime,
       over->txtErrorRoadCoins, "txtErrorRoadTime", "txtErrorRoadCoins");
  Line(over, table, 5, platform::TrNoop("TOTAL COINS"), none, over->txtTotalCoins, "",
       "txtTotalCoins");
  // The race's speed and score under the coin lines, in the car's colours.
  ui::PlotLook plotLook;
  plotLook.back = {0.02f, 0.025f, 0.03f, 0.75f};
  plotLook.speed = {L::kCyan.r, L::kCyan.g, L::kCyan.b, 0.85f};
  plotLook.score = L::kAmber;
  plotLook.text = L::kGrey;
  over->plotRace = ui::TelemetryPlot::Build(table, "plotRace", {0.5f, 0}, {0, 14}, {632, 176},
                                            {0.5f, 0}, plotLook);
  over->btnMenu = CaptionButton(results, "btnMenu", {{0.5f, 0}, {-300, 60}, {260, 76}},
                                platform::TrNoop("GARAGE"), L::kCarbonLight, 28);
  over->btnBonus = CaptionButton(results, "btnBonus", {{0.5f, 0}, {0, 60}, {260, 76}},
                                 platform::TrNoop("LUCKY STRIP"), L::kAmber, 26);
  over->btnRestart = CaptionButton(results, "btnRestart", {{0.5f, 0}, {300, 60}, {260, 76}},
                                   platform::TrNoop("RACE AGAIN"), L::kCyan, 28);
  over->btnWatchReplay =
      CaptionButton(results, "btnWatchReplay", {{1, 1}, {-30, -30}, {250, 64}, {1, 1}},
                    platform::TrNoop("WATCH REPLAY"), L::kCarbonLight, 24);
  over->txtChallengeCode = Label(results, "txtChallengeCode",
                                 {{1, 1}, {-30, -100}, {250, 36}, {1, 1}}, "", 22, L::kAmber);
  over->bonus = LuckyStrip(results);
  results->SetActive(false);

  over->rate = RateTemplate(root);
  // TRANSLATORS: the title of an offer of a faster car after a race
  over->car3 = CarOffer(root, "Car3Template", platform::TrNoop("A FASTER RIDE"));
  // TRANSLATORS: the title of an offer of the best car after a race
  over->car7 = CarOffer(root, "Car7Template", platform::TrNoop("THE TOP OF THE RANGE"));
  root->SetActive(false);
}

}  // namespace content::car_ui
