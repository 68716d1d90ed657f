#pragma once
// The cross-promotion feed client: builds the request, reads the service's
// envelope and its XML list, and keeps the list and its cache file.
//
// Everything from the service is hostile input: sizes and nesting are bounded
// before parsing, a list that fails to parse changes nothing (neither the list
// in memory nor the cache file), and picture names are checked before any file
// is touched (ads/promotion_safety.h).
//
// The feed is off until an address is set (--feed-url, REDLINE_FEED_URL): with
// none there is no request, no name lookup and no socket. Its requests belong
// to the network service, not to the scene that started them, so an answer
// that comes after the player left the title is still cached, and every end
// of a request (an answer, an error, a time-out) leaves a log line.

#include <memory>
#include <string>

#include "ads/game_wl_manager.h"
#include "ads/rmd.h"
#include "app/build_settings.h"
#include "platform/net/web_request.h"

namespace ads {

class AdsWL {
 public:
  // The service's whole address, empty when none is set (then the feed is
  // off). Tests point it at a local server.
  static inline std::string Server;
  // Whether the feed runs at all (the cache read, the request, the downloads).
  // The program turns it on when an address is set; tests stay off the
  // network and out of the user's data folder unless they ask.
  static inline bool bEnabled = false;
  static inline bool bTest = false;
  static inline int ret = -1;
  static inline std::shared_ptr<RMD> rmd;
  static inline GameWLManager gameWLManager;
  // Time-outs and caps of the list request and of each picture download.
  static inline platform::WebRequestLimits requestLimits{10, 20, 16, 10, 512u * 1024u, 3};
  static inline platform::WebRequestLimits pictureLimits{10, 30, 16, 10, 4u << 20, 3};

  // The address a setting names: https:// when it names no scheme, the
  // service's path when it names none. Plain http only to this machine
  // (127.0.0.1, ::1, localhost), which the tests serve. Empty, with the reason
  // in *error, for anything else.
  static std::string ServiceAddress(const std::string& setting, std::string* error);

  // One POST to Server; getAdsRet on its answer, or a log line saying why
  // there is none. The request outlives the scene that asked.
  static void getAds();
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
  // Reads the cache file into the list; false (logged) when there is none, it
  // is a link or not a regular file, or it does not parse.
  static bool LoadCache();
  // Starts a download of every entry's picture (safe names and web addresses
  // only); each picture is loaded once its file is stored.
  static void DownloadImg();

  // Time the feed spends on the main thread (parsing, starting work, taking
  // pictures in, drawing its row), per frame: the longest frame's since the
  // last reset. Decoding and file writes run on the worker and are not in it.
  static double longestFrameWorkSeconds();
  static void ResetWorkTimes();
  class WorkScope {
   public:
    WorkScope();
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

   private:
    long long startNanos_;
  };
};

}  // namespace ads
