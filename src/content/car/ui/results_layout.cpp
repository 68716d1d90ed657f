#include <string>

#include "car/screens/offers.h"
#include "car/screens/over_view.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content::car_ui {

using platform::GameObject;
namespace L = look;

namespace {

// One line of the results table: what, how much, the coins it earned.
void Line(car::OverViewPresenter* over, GameObject* table, int row, const char* caption,
          platform::Ref<platform::Text>& value, platform::Ref<platform::Text>& coins,
          const char* valueName, const char* coinsName) {
  const float y = -96.0f - 52.0f * static_cast<float>(row);
  GameObject* line = Rect(table, std::string("row") + valueName, {{0.5f, 1}, {0, y}, {640, 46}});
  Label(line, std::string(valueName) + "Caption", {{0, 0.5f}, {24, 0}, {260, 36}, {0, 0.5f}},
        caption, 24, L::kGrey, platform::TextAnchor::MiddleLeft);
  if (valueName[0]) {
    value = Label(line, valueName, {{0.5f, 0.5f}, {60, 0}, {180, 36}}, "0", 26, L::kWhite,
                  platform::TextAnchor::MiddleRight);
  }
  coins = Label(line, coinsName, {{1, 0.5f}, {-24, 0}, {160, 36}, {1, 0.5f}}, "0", 26, L::kAmber,
                platform::TextAnchor::MiddleRight);
  (void)over;
}

GameObject* CarOffer(GameObject* parent, const std::string& name, const std::string& title) {
  GameObject* root = Fill(parent, name);
  auto* offer = root->AddComponent<car::OverTanKuang>();
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgCarOffer", {{0.5f, 0.5f}, {0, 0}, {600, 320}})->gameObject();
  Label(panel, "txtCarOfferTitle", {{0.5f, 1}, {0, -50}, {540, 50}}, title, 36, L::kAmber);
  offer->carPrice = Label(panel, "carPrice", {{0.5f, 0.5f}, {0, 14}, {540, 44}}, "", 34);
  offer->btnBuy = Button(panel, "btnBuy", {{0.5f, 0}, {-130, 58}, {240, 72}}, "GET IT", L::kCyan);
  offer->btnCanel =
      Button(panel, "btnCanel", {{0.5f, 0}, {130, 58}, {240, 72}}, "LATER", L::kCarbonLight);
  root->SetActive(false);
  return root;
}

GameObject* RateTemplate(GameObject* parent) {
  GameObject* root = Fill(parent, "RateTemplate");
  auto* rate = root->AddComponent<car::RatePanel>();
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgRate", {{0.5f, 0.5f}, {0, 0}, {600, 300}})->gameObject();
  Label(panel, "txtRateTitle", {{0.5f, 1}, {0, -50}, {540, 50}}, "ENJOYING THE DRIVE?", 34);
  Label(panel, "txtRateBody", {{0.5f, 0.5f}, {0, 10}, {540, 36}}, "A rating helps a lot", 24,
        L::kGrey);
  rate->btnRate = Button(panel, "btnRate", {{0.5f, 0}, {-130, 56}, {240, 72}}, "RATE", L::kCyan);
  rate->btnCanel =
      Button(panel, "btnCanel", {{0.5f, 0}, {130, 56}, {240, 72}}, "LATER", L::kCarbonLight);
  root->SetActive(false);
  return root;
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
  Label(crashed, "txtCrashed", {{0.5f, 1}, {0, -120}, {800, 90}}, "CRASHED", 80, L::kRed);
  auto* ring =
      Plate(crashed, "imgCountdown", {{0.5f, 0.5f}, {0, 20}, {180, 180}}, L::kCarbonLight, 90)
          ->gameObject();
  auto* fill = Plate(ring, "imgCountdownFill", {{0.5f, 0.5f}, {0, 0}, {164, 164}}, L::kCyan, 82);
  fill->type = platform::Image::Type::Filled;
  fill->fillMethod = platform::Image::FillMethod::Radial360;
  Label(ring, "txtContinue", {{0.5f, 0.5f}, {0, 0}, {160, 40}}, "CONTINUE?", 22, L::kInk)
      ->shadowColor = {0, 0, 0, 0};
  auto* countdown = ring->AddComponent<car::TangkuangAni>();
  countdown->img = fill;
  over->tangkuangAni = countdown;
  over->btnFree = Button(crashed, "btnFree", {{0.5f, 0}, {-150, 120}, {280, 84}}, "WATCH & GO ON",
                         L::kAmber, 26);
  over->btnCancel = Button(crashed, "btnCancel", {{0.5f, 0}, {150, 120}, {280, 84}}, "NO THANKS",
                           L::kCarbonLight, 26);
  crashed->SetActive(false);

  // The results table.
  GameObject* results = Fill(root, "imgOver");
  over->imgOver = results;
  Shade(results, "imgOverShade");
  auto* table = Panel(results, "imgTable", {{0.5f, 0.5f}, {0, 40}, {680, 480}})->gameObject();
  Label(table, "txtOverTitle", {{0.5f, 1}, {0, -44}, {600, 50}}, "RESULTS", 40);
  platform::Ref<platform::Text> none;
  Line(over, table, 0, "SCORE", over->txtScore, over->txtScoreCoins, "txtScore", "txtScoreCoins");
  Line(over, table, 1, "DISTANCE KM", over->txtDistance, over->txtDistanceCoins, "txtDistance",
       "txtDistanceCoins");
  Line(over, table, 2, "NEAR MISSES", over->txtMiss, over->txtMissCoins, "txtMiss", "txtMissCoins");
  Line(over, table, 3, "HIGH SPEED S", over->txtHighSpeedTime, over->txtHighSpeedCoins,
       "txtHighSpeedTime", "txtHighSpeedCoins");
  Line(over, table, 4, "WRONG SIDE S", over->txtErrorRoadTime, over->txtErrorRoadCoins,
       "txtErrorRoadTime", "txtErrorRoadCoins");
  Line(over, table, 5, "TOTAL COINS", none, over->txtTotalCoins, "", "txtTotalCoins");
  over->btnMenu =
      Button(results, "btnMenu", {{0.5f, 0}, {-150, 60}, {260, 76}}, "GARAGE", L::kCarbonLight, 28);
  over->btnRestart =
      Button(results, "btnRestart", {{0.5f, 0}, {150, 60}, {260, 76}}, "RACE AGAIN", L::kCyan, 28);
  results->SetActive(false);

  over->rate = RateTemplate(root);
  over->car3 = CarOffer(root, "Car3Template", "A FASTER RIDE");
  over->car7 = CarOffer(root, "Car7Template", "THE TOP OF THE RANGE");
  root->SetActive(false);
}

}  // namespace content::car_ui
