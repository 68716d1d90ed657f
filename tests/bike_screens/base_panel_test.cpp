/*
 * Builds small screens by hand and drives them through their buttons, to pin down rules that
 * screens share. ProbePanel logs the names its click handler receives, and BasePanelTest lays out
 * its controls with clashing names and a hidden button. The tests follow controls to their lookup
 * and handler, showing a panel to the game state, and the top bar to the player's coins and the
 * back actions. Game state, click sound and back actions are static, so tests that depend on a
 * state set it first, and those that install callbacks remove them at the end.
 */
#include "bike/screens/base_panel.h"

#include <string>
#include <vector>

#include "bike/catalogue/player_manager_rk.h"
#include "bike/screens/top_panel.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/race_ui.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

// A screen that records what its buttons were clicked with.
class ProbePanel : public BasePanel<ProbePanel> {
 public:
  void OnCreated() override {
    // The base sets itself up first; gameState is then the state that ShowPanel makes current.
    BasePanel::OnCreated();
    gameState = GameState::MAP_PANEL;
  }
  void OnBtnClick(platform::GameObject* obj) override {
    ScreenPanelBase::OnBtnClick(obj);
    clicks.push_back(obj->name);
  }
  std::vector<std::string> clicks;
};

class BasePanelTest : public ScreensTest {
 protected:
  // Two buttons and two texts share a name; one button starts hidden.
  ProbePanel* BuildProbe() {
    using namespace content::bike_ui;
    // Must outlive the assignment of panelObj below: creation waits until this goes out of scope,
    // when the controls can be found under the root.
    DeferCreated defer;
    canvas_ = BuildCanvas("ProbeCanvas", 0);
    auto* screen = Group(canvas_, "Probe");
    auto* root = Group(screen, "ProbeRoot");
    first = ButtonBox(root, "btnSame", {{0.3f, 0.5f}, {0, 0}, {200, 100}}, "", palette::kGo);
    second = ButtonBox(root, "btnSame", {{0.7f, 0.5f}, {0, 0}, {200, 100}}, "", palette::kGo);
    ButtonBox(root, "btnHidden", {{0.5f, 0.2f}, {0, 0}, {200, 100}}, "", palette::kGo)
        ->gameObject()
        ->SetActive(false);
    firstText = Label(root, "txtSame", {{0.5f, 0.8f}, {0, 0}, {200, 50}}, "one", 20);
    Label(root, "txtSame", {{0.5f, 0.9f}, {0, 0}, {200, 50}}, "two", 20);
    auto* panel = screen->AddComponent<ProbePanel>();
    panel->panelObj = root;
    return panel;
  }
  // Not owned: they point into the canvas and stay null until BuildProbe has run.
  platform::Button* first = nullptr;
  platform::Button* second = nullptr;
  platform::Text* firstText = nullptr;
};

TEST_F(BasePanelTest, FirstNameWinsButEveryButtonIsHeard) {
  ProbePanel* panel = BuildProbe();
  EXPECT_EQ(ProbePanel::Instance.get(), panel);
  EXPECT_EQ(panel->Btn("btnSame"), first);
  EXPECT_EQ(panel->Txt("txtSame"), firstText);
  EXPECT_NE(panel->Btn("btnHidden"), nullptr);  // inactive controls are registered too

  first->onClick.Invoke();
  second->onClick.Invoke();
  // Both entries read the same, so it is their number that proves the second button was wired too.
  EXPECT_EQ(panel->clicks, (std::vector<std::string>{"btnSame", "btnSame"}));
}

TEST_F(BasePanelTest, ShowSetsTheStateHideDoesNot) {
  ProbePanel* panel = BuildProbe();
  GameMgrRk::gameState = GameState::MODE_PANEL;
  panel->HidePanel();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(GameMgrRk::GameState(), GameState::MODE_PANEL);
  panel->ShowPanel();
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(GameMgrRk::GameState(), GameState::MAP_PANEL);
  EXPECT_EQ(GameMgrRk::PreGameState, GameState::MODE_PANEL);
}

TEST_F(BasePanelTest, ClickSoundIsSilentDuringTheRace) {
  ProbePanel* panel = BuildProbe();
  int sounds = 0;
  ScreenPanelBase::SetClickSound([&sounds](platform::GameObject*) { ++sounds; });
  GameMgrRk::gameState = GameState::PLAY_PANEL;
  first->onClick.Invoke();
  EXPECT_EQ(sounds, 0);
  GameMgrRk::gameState = GameState::PAUSE_PANEL;
  first->onClick.Invoke();
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(panel->clicks.size(), 2u);
  // The callback holds a reference to the local counter, so it must be gone before the test
  // returns.
  ScreenPanelBase::SetClickSound(nullptr);
}

TEST_F(BasePanelTest, TopBarShowsCoinsAndItsBackButtonActsByState) {
  {
    // The inner block ends the deferral, so the top bar is created before the first frame runs.
    content::bike_ui::DeferCreated defer;
    canvas_ = content::bike_ui::BuildCanvas("MenuCanvas", 0);
    content::bike_ui::BuildTopPanel(canvas_);
  }
  Frames(1);
  ASSERT_TRUE(TopPanel::Instance);
  EXPECT_EQ(TextOf(*TopPanel::Instance, "txtPlayerCoin"), "500");
  PlayerManagerRk::Instance().player.SetCoins(750);
  // No frame runs after SetCoins, so the label may not wait for an update.
  EXPECT_EQ(TextOf(*TopPanel::Instance, "txtPlayerCoin"), "750");

  GameMgrRk::gameState = GameState::CARS_PANEL;
  GameMgrRk::PreGameState = GameState::FIRST_PANEL;
  TopPanel::Instance->ShowPanel();
  // Unlike a full screen, the top bar leaves both the current and the previous state alone when
  // shown.
  EXPECT_EQ(GameMgrRk::GameState(), GameState::CARS_PANEL);
  EXPECT_EQ(GameMgrRk::PreGameState, GameState::FIRST_PANEL);

  int backs = 0;
  TopPanel::SetBackAction(GameState::MAP_PANEL, [&backs] { ++backs; });
  GameMgrRk::gameState = GameState::SET_PANEL;
  // The action belongs to MAP_PANEL, so the same button does not run it from the settings state.
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(backs, 0);
  GameMgrRk::gameState = GameState::MAP_PANEL;
  ASSERT_TRUE(Click("btnBack"));
  EXPECT_EQ(backs, 1);
  TopPanel::ClearBackActions();
}

}  // namespace
}  // namespace bike::testing
