#pragma once
// The cross-promotion feed client: builds the request, reads the service's
// envelope and its XML list, and keeps the list and its cache file.
//
// Everything from the service is hostile input: sizes and nesting are bounded
// before parsing, a list that fails to parse changes nothing (neither the list
// in memory nor the cache file), and picture names are checked before any file
// is touched (ads/promotion_safety.h).

#include <memory>
#include <string>

#include "ads/game_wl_manager.h"
#include "ads/rmd.h"
#include "app/build_settings.h"
#include "platform/net/web_request.h"
#include "platform/routine/routine.h"

namespace ads {

class AdsWL {
 public:
  // The service's address (the host is a build setting). Tests point it at a
  // local server.
  static inline std::string Server = app::build::PromotionServer();
  // Whether the feed runs at all (the cache read, the request, the downloads).
  // The desktop program turns it on for windowed runs; tests and headless runs
  // stay off the network and out of the user's data folder unless they ask.
  static inline bool bEnabled = false;
  static inline bool bTest = false;
  static inline int ret = -1;
  static inline std::shared_ptr<RMD> rmd;
  static inline GameWLManager gameWLManager;
  // Set when a picture download finishes; the display reloads the pictures.
  static inline bool bUpdateImageToBtn = false;
  // Time-outs and caps of the list request and of each picture download.
  static inline platform::WebRequestLimits requestLimits{10, 20, 16, 10, 512u * 1024u, 3};
  static inline platform::WebRequestLimits pictureLimits{10, 30, 16, 10, 4u << 20, 3};

  // The request routine: one POST to Server, then getAdsRet on its answer.
  static platform::Routine getAds();
  static std::shared_ptr<RMD> getRMD(const std::string& postRet);
  static void getAdsRet(const std::string& postRet);
  // Parses a list into gameWLManager. All or nothing: a list that fails
  // anywhere (bad XML, a bad "id", over a bound) leaves the list as it was.
  static bool ParseWeaponsXml(const std::string& text);

  // The request's JSON text.
  static std::string BuildRequest();
  // The device language as the service numbers it (42 when unknown).
  static int LanguageCode(const std::string& twoLetterCode);
  static const char* kCacheFile;  // "WL.wat"
  // Reads the cache file into the list; false (logged) when there is none or
  // it does not parse.
  static bool LoadCache();
};

}  // namespace ads
