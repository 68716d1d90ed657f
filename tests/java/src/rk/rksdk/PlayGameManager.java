package rk.rksdk;

import redline.standin.StandIns;

/** Stand-in of the game service. */
public final class PlayGameManager {
  private PlayGameManager() {}

  public static void submitScore(String leaderboard, String score) {
    StandIns.record("submitScore(" + leaderboard + "," + score + ")");
  }

  public static void unlockAchievement(String achievement) {
    StandIns.record("unlockAchievement(" + achievement + ")");
  }

  public static void showLeaderboard() {
    StandIns.record("showLeaderboard()");
  }

  public static void showAchievements() {
    StandIns.record("showAchievements()");
  }
}
