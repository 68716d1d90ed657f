// The pause screen, the end-of-race screen (crash, continue offer, results),
// the message popup and the menu screens' top bar.

#include <string>

#include "bike/screens/msg_panel.h"
#include "bike/screens/over_panel.h"
#include "bike/screens/pause_panel.h"
#include "bike/screens/top_panel.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/race_ui.h"
#include "content/bike/ui/screen_art.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/telemetry_plot.h"

namespace content::bike_ui {

using platform::TextAnchor;
using platform::Vec2;

namespace {

// Panels that carry text are near opaque: the race goes on behind them, and
// a lamp post or a tanker under a row of figures makes it hard to read.
constexpr platform::Color kTextGlass{0.05f, 0.07f, 0.11f, 0.93f};
// Slightly more opaque than kTextGlass because it is laid on top of it: the best-score, total and
// coin strips each lie on a kTextGlass card or bar.
constexpr platform::Color kTextGlassLight{0.16f, 0.19f, 0.26f, 0.97f};

// A card in the middle of the screen with a title along its top.
platform::GameObject* Card(platform::GameObject* parent, const std::string& name, Vec2 size,
                           platform::TextKey title, platform::Color titleColor, float y = 0) {
  auto* card = Panel(parent, name, {{0.5f, 0.5f}, {0, y}, size}, kTextGlass, 28)->gameObject();
  Caption(card, name + "Title", {{0.5f, 1}, {0, -22}, {size.x - 40, 64}, {0.5f, 1}}, title, 52,
          titleColor);
  return card;
}

// A small round service button with an icon and a caption under it.
void ServiceButton(platform::GameObject* parent, const std::string& name, float x,
                   art::IconKind icon, platform::TextKey caption) {
  auto* b = IconButton(parent, name, {{0.5f, 0}, {x, 66}, {76, 76}}, art::Icon(icon),
                       palette::kGlassLight);
  Caption(b->gameObject(), name + "Caption", {{0.5f, 0}, {0, -28}, {120, 24}, {0.5f, 0}}, caption,
          16, palette::kTextSoft);
}

// One line of the results: a caption, the race figure and the coins it earned.
void ResultLine(platform::GameObject* card, int row, platform::TextKey caption,
                const std::string& valueName, const std::string& coinsName) {
  // From the card's left edge: caption, figure, coin, the coins it earned.
  const float y = 200 - row * 44.0f;
  Caption(card, "lbl" + valueName, {{0, 0.5f}, {40, y}, {210, 44}, {0, 0.5f}}, caption, 24,
          palette::kTextSoft, TextAnchor::MiddleLeft, false);
  Label(card, valueName, {{0, 0.5f}, {370, y}, {130, 48}, {1, 0.5f}}, "0", 28, palette::kText,
        TextAnchor::MiddleRight);
  Panel(card, "imgCoin" + valueName, {{0, 0.5f}, {400, y}, {30, 30}}, palette::kCoin, 0,
        art::Icon(art::IconKind::Coin));
  Label(card, coinsName, {{0, 0.5f}, {510, y}, {100, 48}, {1, 0.5f}}, "0", 28, palette::kCoin,
        TextAnchor::MiddleRight);
}

}  // namespace

platform::GameObject* BuildPausePanel(platform::GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "PausePanel");
  auto* root = Group(screen, "PauseRoot");
  Backdrop(root, "imgPauseBack");
  auto* card = Card(root, "PauseCard", {600, 560}, platform::TrNoop("PAUSED"), palette::kText);
  CaptionButton(card, "btnResume", {{0.5f, 0.5f}, {0, 110}, {400, 96}}, platform::TrNoop("RESUME"),
                palette::kGo, 38);
  CaptionButton(card, "btnRestart", {{0.5f, 0.5f}, {0, 0}, {400, 84}}, platform::TrNoop("RESTART"),
                palette::kAccent, 32);
  CaptionButton(card, "btnQuit", {{0.5f, 0.5f}, {0, -100}, {400, 84}}, platform::TrNoop("GARAGE"),
                palette::kGlassLight, 32);
  ServiceButton(card, "btnNext", -150, art::IconKind::Flag, platform::TrNoop("MODE"));
  ServiceButton(card, "btnSet", 0, art::IconKind::Gear, platform::TrNoop("SETTINGS"));
  ServiceButton(card, "btnAd", 150, art::IconKind::Grid, platform::TrNoop("MORE GAMES"));
  screen->AddComponent<bike::PausePanel>()->panelObj = root;
  return screen;
}

platform::GameObject* BuildOverPanel(platform::GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "OverPanel");
  auto* root = Group(screen, "OverRoot");

  // --- the crash screen ---------------------------------------------------------
  auto* broken = Backdrop(root, "imgBroken", {0.55f, 0.02f, 0.02f, 0.35f})->gameObject();
  auto* banner = Panel(broken, "BrokenBanner", {{0.5f, 0.5f}, {0, 60}, {1280, 150}},
                       {0.08f, 0.02f, 0.02f, 0.78f}, 0)
                     ->gameObject();
  Caption(banner, "lblBroken", {{0.5f, 0.5f}, {0, 12}, {900, 100}}, platform::TrNoop("CRASHED!"),
          90, palette::kDanger);

  // --- the continue offer ---------------------------------------------------------
  auto* offer = Backdrop(root, "imgContinue")->gameObject();
  auto* offerCard =
      Card(offer, "ContinueCard", {620, 580}, platform::TrNoop("CONTINUE?"), palette::kAccent);
  Panel(offerCard, "imgReliveBack", {{0.5f, 0.5f}, {0, 60}, {230, 230}}, palette::kGlassLight, 0,
        art::Ring());
  auto* ring = Panel(offerCard, "imgRelive", {{0.5f, 0.5f}, {0, 60}, {230, 230}}, palette::kAccent,
                     0, art::Ring());
  ring->type = platform::Image::Type::Filled;
  ring->fillMethod = platform::Image::FillMethod::Radial360;
  ring->fillOrigin = 2;
  Panel(offerCard, "imgReliveClock", {{0.5f, 0.5f}, {0, 60}, {110, 110}}, palette::kText, 0,
        art::Icon(art::IconKind::Clock));
  auto* free =
      ButtonBox(offerCard, "btnFree", {{0.5f, 0.5f}, {0, -120}, {440, 96}}, "", palette::kGo)
          ->gameObject();
  Panel(free, "imgFreeVideo", {{0, 0.5f}, {56, 0}, {64, 64}}, palette::kText, 0,
        art::Icon(art::IconKind::Video));
  Caption(free, "lblFree", {{0.5f, 0.5f}, {30, 0}, {320, 80}}, platform::TrNoop("KEEP RIDING"), 36);
  CaptionButton(offerCard, "btnCancel", {{0.5f, 0.5f}, {0, -222}, {260, 64}},
                platform::TrNoop("NO THANKS"), palette::kGlassLight, 26);

  // --- the results ----------------------------------------------------------------
  // The figures on the left, the race's plot on the right, the way on and the
  // services along the bottom: 1040x600 fits a 4:3 window's width and a 21:9
  // one's height.
  auto* over = Backdrop(root, "imgOver")->gameObject();
  auto* card =
      Card(over, "ResultsCard", {1040, 600}, platform::TrNoop("RACE RESULTS"), palette::kText, 8);
  auto* best =
      Panel(card, "BestStrip", {{1, 1}, {-24, -92}, {470, 48}, {1, 1}}, kTextGlassLight, 14)
          ->gameObject();
  Panel(best, "imgBestTrophy", {{0, 0.5f}, {30, 0}, {38, 38}}, palette::kAccent, 0,
        art::Icon(art::IconKind::Trophy));
  Caption(best, "lblHighScore", {{0, 0.5f}, {60, 0}, {200, 44}, {0, 0.5f}},
          platform::TrNoop("BEST SCORE"), 24, palette::kAccent, TextAnchor::MiddleLeft);
  Label(best, "txtHighScoreValue", {{1, 0.5f}, {-20, 0}, {200, 44}, {1, 0.5f}}, "0", 30,
        palette::kText, TextAnchor::MiddleRight);
  ui::TelemetryPlot::Build(card, "plotRace", {1, 1}, {-24, -150}, {470, 246}, {1, 1});

  ResultLine(card, 0, platform::TrNoop("Score"), "txtScoreValue", "txtScoreCoins");
  ResultLine(card, 1, platform::TrNoop("Distance"), "txtDistanceValue", "txtDistanceCoins");
  // TRANSLATORS: passing very close to another vehicle, which scores
  ResultLine(card, 2, platform::TrNoop("Near misses"), "txtNearMissValue", "txtMissCoins");
  // TRANSLATORS: the seconds ridden above the top-speed mark
  ResultLine(card, 3, platform::TrNoop("Top speed time"), "txtHighSpeedTime", "txtHighSpeedCoins");
  // TRANSLATORS: the seconds ridden against the traffic
  ResultLine(card, 4, platform::TrNoop("Wrong way time"), "txtErrorRoadTime", "txtErrorRoadCoins");

  auto* total =
      Panel(card, "TotalStrip", {{0, 0.5f}, {24, -62}, {490, 56}, {0, 0.5f}}, kTextGlassLight, 16)
          ->gameObject();
  Caption(total, "lblTotal", {{0, 0.5f}, {20, 0}, {140, 54}, {0, 0.5f}}, platform::TrNoop("TOTAL"),
          32, palette::kText, TextAnchor::MiddleLeft);
  // The coins' multiplier, a sign rather than a word.
  Verbatim(total, "txtX", {{0.5f, 0.5f}, {-20, 0}, {100, 46}}, "X2", 30, palette::kGo);
  Panel(total, "imgTotalCoin", {{1, 0.5f}, {-190, 0}, {40, 40}}, palette::kCoin, 0,
        art::Icon(art::IconKind::Coin));
  Label(total, "txtTotalCoins", {{1, 0.5f}, {-20, 0}, {150, 54}, {1, 0.5f}}, "0", 40,
        palette::kCoin, TextAnchor::MiddleRight);

  CaptionButton(card, "btnMenu", {{0.5f, 0}, {-170, 150}, {280, 72}}, platform::TrNoop("GARAGE"),
                palette::kGlassLight, 32);
  CaptionButton(card, "btnRestart", {{0.5f, 0}, {170, 150}, {320, 76}},
                platform::TrNoop("RACE AGAIN"), palette::kGo, 34);
  // The race again, watched; and its road as a code to hand on.
  CaptionButton(card, "btnWatchReplay", {{1, 1}, {-22, -22}, {200, 56}, {1, 1}},
                platform::TrNoop("WATCH REPLAY"), palette::kGlassLight, 22);
  // Top left, across the title from WATCH REPLAY: clear of the best score.
  Caption(card, "lblChallengeCode", {{0, 1}, {24, -20}, {230, 24}, {0, 1}},
          platform::TrNoop("CHALLENGE CODE"), 16, palette::kTextSoft, TextAnchor::MiddleLeft);
  Verbatim(card, "txtChallengeCode", {{0, 1}, {24, -44}, {230, 40}, {0, 1}}, "", 26,
           palette::kAccent, TextAnchor::MiddleLeft);
  ServiceButton(card, "btnRank", -300, art::IconKind::Trophy, platform::TrNoop("RANKING"));
  ServiceButton(card, "btnCj", -150, art::IconKind::Medal, platform::TrNoop("ACHIEVEMENTS"));
  ServiceButton(card, "btnShare", 0, art::IconKind::Share, platform::TrNoop("SHARE"));
  // TRANSLATORS: a button: rate the game in its store
  ServiceButton(card, "btnRate", 150, art::IconKind::Star, platform::TrNoop("RATE"));
  ServiceButton(card, "btnAd", 300, art::IconKind::Grid, platform::TrNoop("MORE GAMES"));

  broken->SetActive(false);
  offer->SetActive(false);
  over->SetActive(false);
  screen->AddComponent<bike::OverPanel>()->panelObj = root;
  return screen;
}

platform::GameObject* BuildMsgPanel(platform::GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "MsgPanel");
  auto* root = Group(screen, "MsgRoot");
  // Both kinds of message sit under the race HUD's top rows (the cards and
  // the badge row end 224 units from the top) at every screen shape.
  // Solid, with a light rim: nothing of the screen behind reads through it.
  auto* rim =
      Panel(root, "imgMsg", {{0.5f, 1}, {0, -292}, {768, 104}}, {0.42f, 0.46f, 0.55f, 1}, 28);
  auto* back = rim->gameObject();
  Panel(back, "imgMsgFace", {{0.5f, 0.5f}, {0, 0}, {760, 96}}, {0.06f, 0.08f, 0.12f, 1}, 24);
  Label(back, "txtMsg", {{0.5f, 0.5f}, {30, 0}, {640, 80}}, "", 32);
  // A green tick for what was done, a red cross for what was refused.
  auto* answer = Panel(back, "imgOk", {{0, 0.5f}, {56, 0}, {52, 52}}, palette::kGo, 0, art::Disc());
  Panel(answer->gameObject(), "imgOkTick", {{0.5f, 0.5f}, {0, 0}, {34, 34}}, palette::kText, 0,
        art::Icon(art::IconKind::Tick));
  Panel(answer->gameObject(), "imgOkCross", {{0.5f, 0.5f}, {0, 0}, {32, 32}}, palette::kText, 0,
        art::Icon(art::IconKind::Cross))
      ->gameObject()
      ->SetActive(false);
  for (int i = 0; i < bike::MsgPanel::kPlaySlots; ++i)
    Label(root, "txtMsgPlay" + std::to_string(i), {{0.5f, 1}, {0, -262 - i * 58.0f}, {560, 54}}, "",
          34, palette::kAccent)
        ->gameObject()
        ->SetActive(false);
  back->SetActive(false);
  screen->AddComponent<bike::MsgPanel>()->panelObj = root;
  return screen;
}

platform::GameObject* BuildTopPanel(platform::GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "TopPanel");
  auto* root = Group(screen, "TopRoot");
  // Across the whole window whatever its shape, the back arrow and the coins
  // in its corners.
  auto* bar = Panel(root, "TopBar", {{0.5f, 1}, {0, 0}, {1280, 84}, {0.5f, 1}}, kTextGlass, 0)
                  ->gameObject();
  SpanTop(bar, 84);
  IconButton(bar, "btnBack", {{0, 0.5f}, {60, 0}, {76, 76}}, art::Icon(art::IconKind::ArrowLeft),
             palette::kGlassLight);
  Label(bar, "txtTitle", {{0.5f, 0.5f}, {0, 0}, {560, 70}}, "", 40);
  auto* coins =
      Panel(bar, "CoinStrip", {{1, 0.5f}, {-140, 0}, {240, 56}}, kTextGlassLight, 16)->gameObject();
  Panel(coins, "imgPlayerCoin", {{0, 0.5f}, {30, 0}, {40, 40}}, palette::kCoin, 0,
        art::Icon(art::IconKind::Coin));
  Label(coins, "txtPlayerCoin", {{1, 0.5f}, {-18, 0}, {170, 50}, {1, 0.5f}}, "0", 32,
        palette::kCoin, TextAnchor::MiddleRight);
  screen->AddComponent<bike::TopPanel>()->panelObj = root;
  return screen;
}

}  // namespace content::bike_ui
