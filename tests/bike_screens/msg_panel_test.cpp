/*
 * Exercises the message popup and its two separate queues. Centre messages share one text and play
 * in turn, the rest waiting in msgList; lane messages use three slots, with the overflow waiting
 * in msgPlayList. The tests post messages, let time run, and read the texts and slot flags just
 * before and just after the moment each should change. Posting must leave the screen state alone,
 * and must also work when no popup exists.
 */
#include "bike/screens/msg_panel.h"

#include <vector>

#include "screens_fixture.h"

namespace bike::testing {
namespace {

class MsgPanelTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    BuildUi();
    Frames(1);
    ASSERT_TRUE(MsgPanel::Instance);
  }
  MsgPanel& msg() { return *MsgPanel::Instance; }
};

TEST_F(MsgPanelTest, PostingNeverChangesTheScreenState) {
  // (current, previous) pairs: posting must leave both as they were.
  const std::vector<std::pair<GameState, GameState>> cases = {
      {GameState::NONE, GameState::NONE},
      {GameState::CARS_PANEL, GameState::FIRST_PANEL},
      {GameState::PLAY_PANEL, GameState::OVER_PANEL},
      {GameState::SET_PANEL, GameState::CARS_PANEL},
  };
  for (const auto& [current, previous] : cases) {
    GameMgrRk::gameState = current;
    GameMgrRk::PreGameState = previous;
    // The three ways to post: the centre text, a lane, and the static entry point. The frames that
    // follow let their animations start, so a late state change would show up too.
    msg().ShowPanel("Not Enough Coins.");
    msg().ShowPlayPanel("+100");
    MsgPanel::Post("Success Upgrade.");
    Frames(2);
    EXPECT_EQ(GameMgrRk::GameState(), current);
    EXPECT_EQ(GameMgrRk::PreGameState, previous);
  }
}

TEST_F(MsgPanelTest, CentreMessagesPlayOneAfterAnotherForAboutThreeSecondsEach) {
  // The animation runs on real time, so a frozen race does not hold it up.
  platform::Time::SetTimeScale(0);
  msg().ShowPanel("first");
  msg().ShowPanel("second");
  msg().ShowPanel("third");
  EXPECT_EQ(TextOf(msg(), "txtMsg"), "first");
  // The first message leaves the list as it starts playing, within the call itself, so only the
  // other two are counted.
  EXPECT_EQ(msg().msgList.size(), 2u);

  // The changes fall between 2.8 and 3.0 s and between 5.7 and 5.9 s, which puts one message at
  // 2.85 to 2.95 s when all are equally long. Three then end by 8.85 s, just inside the final
  // check at 8.9 s.
  Run(2.8);
  EXPECT_EQ(TextOf(msg(), "txtMsg"), "first");
  Run(0.2);  // 3.0 s: the second one is up
  EXPECT_EQ(TextOf(msg(), "txtMsg"), "second");
  Run(2.7);  // 5.7 s
  EXPECT_EQ(TextOf(msg(), "txtMsg"), "second");
  Run(0.2);  // 5.9 s
  EXPECT_EQ(TextOf(msg(), "txtMsg"), "third");
  EXPECT_TRUE(msg().isShowMsg);
  Run(3.0);  // 8.9 s: all played, the popup rests
  EXPECT_FALSE(msg().isShowMsg);
  EXPECT_TRUE(msg().msgList.empty());
}

TEST_F(MsgPanelTest, CentreTextSlidesInAfterTheBarHasGrown) {
  platform::GameObject* text = msg().Txt("txtMsg")->gameObject();
  // Read before posting, since the slide moves the text and the resting place could not be told
  // afterwards.
  const platform::Vec3 home = text->transform().localPosition();
  msg().ShowPanel("hello");
  Frames(1);
  EXPECT_FALSE(text->activeSelf());
  Run(1.5);  // grown at 0.6 s, slid in by 1.3 s
  EXPECT_TRUE(text->activeSelf());
  EXPECT_NEAR(text->transform().localPosition().x, home.x, 0.01f);
  Run(1.0);  // 2.5 s: the bar shrinks, the text is gone
  EXPECT_FALSE(text->activeSelf());
}

TEST_F(MsgPanelTest, FourthLaneMessageWaitsForASlot) {
  GameMgrRk::gameState = GameState::PLAY_PANEL;
  for (const char* m : {"a", "b", "c", "d"}) msg().ShowPlayPanel(m);
  // Slots are claimed in the call, before any frame runs; that is why "d" already finds all three
  // taken.
  EXPECT_EQ(msg().msgIsShowList, (std::array<bool, 3>{true, true, true}));
  ASSERT_EQ(msg().msgPlayList.size(), 1u);
  EXPECT_EQ(TextOf(msg(), "txtMsgPlay0"), "a");
  EXPECT_EQ(TextOf(msg(), "txtMsgPlay2"), "c");

  // 3.8 s and then 4.1 s lie on either side of the 4 s a slot is held.
  Run(3.8);  // grow 0.5 + shake 1.5 + hold 2 = 4 s per slot
  EXPECT_EQ(msg().msgPlayList.size(), 1u);
  Run(0.3);
  EXPECT_TRUE(msg().msgPlayList.empty());
  EXPECT_EQ(TextOf(msg(), "txtMsgPlay0"), "d");
  EXPECT_TRUE(msg().Txt("txtMsgPlay0")->gameObject()->activeSelf());
  // Lane 1 ended together with lane 0, but nothing was left waiting for it, so its text is
  // switched off.
  EXPECT_FALSE(msg().Txt("txtMsgPlay1")->gameObject()->activeSelf());
}

TEST_F(MsgPanelTest, LeavingTheRaceHidesLaneTextsButSlotsFreeOnlyWhenTheirAnimationEnds) {
  GameMgrRk::gameState = GameState::PLAY_PANEL;
  msg().ShowPlayPanel("+100");
  Frames(1);
  platform::GameObject* lane = msg().Txt("txtMsgPlay0")->gameObject();
  EXPECT_TRUE(lane->activeSelf());

  GameMgrRk::SetGameState(GameState::PAUSE_PANEL);
  Frames(1);
  EXPECT_FALSE(lane->activeSelf());
  EXPECT_TRUE(msg().msgIsShowList[0]);
  Run(4.1);
  EXPECT_FALSE(msg().msgIsShowList[0]);
}

// Uses no fixture, so no screen is built and Instance is empty; the static calls have to cope with
// that themselves.
TEST(MsgPanelWithoutScene, PostingWithNoPopupIsHarmless) {
  MsgPanel::Post("Not Enough Coins.");
  MsgPanel::PostPlay("+100");
  EXPECT_FALSE(MsgPanel::Instance);
}

}  // namespace
}  // namespace bike::testing
