package redline.platform;

import android.app.Activity;

/** The engine's player class: the running activity and the way back into the game. */
public final class GamePlayer {
  public static Activity currentActivity = new Activity();

  /** Delivered to the named object's method on the game's main thread. */
  public static native void SendMessage(String objectName, String methodName, String text);

  private GamePlayer() {}
}
