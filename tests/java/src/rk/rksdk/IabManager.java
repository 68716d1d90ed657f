package rk.rksdk;

import redline.standin.StandIns;

/** Stand-in of the store SDK: answers as the "purchase" behaviour says. */
public final class IabManager {
  private IabManager() {}

  private static void purchase(String call, String id) {
    StandIns.record(call + "(" + id + ")");
    switch (StandIns.get("purchase", "grant")) {
      case "grant":
        StandIns.send("PayItemFromAndroid", id);
        break;
      case "owned":
        StandIns.send("PayedItemFromAndroid", id);
        break;
      case "throw":
        throw new IllegalStateException("store unavailable");
      default: // cancelled: the store sends nothing
        break;
    }
  }

  public static void payItem(String id) {
    purchase("payItem", id);
  }

  public static void payItemNoC(String id) {
    purchase("payItemNoC", id);
  }

  public static void paySubItem(String id) {
    purchase("paySubItem", id);
  }

  /** Purchase restoration at start-up. */
  public static void restore(String id) {
    StandIns.send("OwnedItemFromAndroid", id);
  }
}
