package rk.rksdk.ads;

/** Stand-in of the SDK's page addresses. */
public final class AdsId {
  public static String privacyPolicyUrl = "https://standin.example/privacy";
  public static String termsOfuseUrl = "https://standin.example/terms";

  private AdsId() {}
}
