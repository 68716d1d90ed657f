package rk.rksdk;

import redline.standin.StandIns;

/** Stand-in of the advert SDK: answers as the "interstitial" and "rewarded" behaviours say. */
public final class AdsManager {
  private AdsManager() {}

  private static void interstitial(String call) {
    StandIns.record(call + "()");
    switch (StandIns.get("interstitial", "open")) {
      case "open":
        StandIns.send("ReceiveFromAndroid", "AdmobFullOpened");
        break;
      case "nofill":
        StandIns.send("ReceiveFromAndroid", "NotAdmobFull");
        break;
      case "throw":
        throw new IllegalStateException("advert SDK not ready");
      default: // silent: the SDK never answers
        break;
    }
  }

  public static void showInterstitialAd() {
    interstitial("showInterstitialAd");
  }

  public static void showInterstitialAdOnly() {
    interstitial("showInterstitialAdOnly");
  }

  public static void showRewardedVideoAd() {
    StandIns.record("showRewardedVideoAd()");
    String answer = StandIns.get("rewarded", "AdmobReward");
    if (!answer.equals("closed")) StandIns.send("ReceiveFromAndroid", answer);
  }

  public static void displayBanner() {
    StandIns.record("displayBanner()");
  }

  public static void hideBanner() {
    StandIns.record("hideBanner()");
  }

  public static boolean hasRewardAds() {
    StandIns.record("hasRewardAds()");
    return !StandIns.get("rewarded", "AdmobReward").equals("closed");
  }

  public static boolean hasInterstitialAds() {
    StandIns.record("hasInterstitialAds()");
    return StandIns.get("interstitial", "open").equals("open");
  }

  public static void showAdsRk() {
    StandIns.record("showAdsRk()");
  }

  public static void showAdsExitRk() {
    StandIns.record("showAdsExitRk()");
  }

  public static void showConsentDialog() {
    StandIns.record("showConsentDialog()");
  }
}
