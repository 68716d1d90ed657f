package com.admob.eu.consent;

import redline.standin.StandIns;

/**
 * Stand-in of the consent library. checkConsentStatus starts a check; the test
 * finishes it with report(), as the library would some time later.
 */
public class AdMobEUConsent {
  public static boolean isLocationInEea = false;
  public static boolean bConsentUpdated = false;

  public AdMobEUConsent() {
    StandIns.record("new AdMobEUConsent()");
  }

  public static void reset() {
    isLocationInEea = false;
    bConsentUpdated = false;
  }

  /** The library's answer arrives. */
  public static void report(boolean inArea) {
    isLocationInEea = inArea;
    bConsentUpdated = true;
  }

  public void checkConsentStatus() {
    StandIns.record("checkConsentStatus()");
  }

  public void setConsentStatusNonP() {
    StandIns.record("setConsentStatusNonP()");
  }

  public void setConsentStatusP() {
    StandIns.record("setConsentStatusP()");
  }
}
