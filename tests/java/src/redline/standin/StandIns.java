package redline.standin;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import redline.platform.GamePlayer;

/**
 * What the stand-ins were called with, and how they answer. Tests read and set
 * this through the bridge itself.
 */
public final class StandIns {
  /** The object the SDK addresses its messages to. */
  public static String receiver = "AndroidRecMsg";

  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> behaviour = new HashMap<>();

  private StandIns() {}

  public static synchronized void reset() {
    calls.clear();
    behaviour.clear();
    android.app.Activity.reset();
    com.admob.eu.consent.AdMobEUConsent.reset();
  }

  /** How a stand-in answers: "purchase" grant|cancel|owned|throw, "interstitial" open|nofill|silent, ... */
  public static synchronized void set(String key, String value) {
    behaviour.put(key, value);
  }

  public static synchronized String get(String key, String fallback) {
    String v = behaviour.get(key);
    return v == null ? fallback : v;
  }

  public static synchronized void record(String call) {
    calls.add(call);
  }

  /** Every call so far, one per line, in order. */
  public static synchronized String calls() {
    return String.join("\n", calls);
  }

  public static void send(String method, String text) {
    GamePlayer.SendMessage(receiver, method, text);
  }

  /** Sends a message the way the SDK does, for tests of odd texts (null included). */
  public static void sendRaw(String objectName, String method, String text) {
    GamePlayer.SendMessage(objectName, method, text);
  }

  /** Sends from another Java thread, as the SDK's callbacks do, and waits for it. */
  public static void sendFromThread(String method, String text) throws InterruptedException {
    Thread t = new Thread(() -> send(method, text));
    t.start();
    t.join();
  }
}
