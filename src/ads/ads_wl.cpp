/*
 * Fetches the promotion list and keeps it in gameWLManager, the state that requests, parsing and
 * picture loading share. getAds posts a request; the answer goes to getAdsRet, which unwraps the
 * JSON envelope with getRMD, hands the XML inside to ParseWeaponsXml, and only when that succeeds
 * starts the cache write and the picture downloads. LoadCache feeds the same XML parser from disk,
 * without downloads. Input refused at any of these steps leaves the current list as it was.
 */
#include "ads/ads_wl.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>

#include "ads/promotion_safety.h"
#include "app/file_manager.h"
#include "app/gateway/game_rk.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/net/xml.h"
#include "platform/time/time.h"
#include "platform/work/worker.h"

namespace ads {

const char* AdsWL::kCacheFile = "WL.wat";

namespace {

using platform::Json;
using platform::XmlElement;

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// The whole (trimmed) text as a decimal integer, or nothing.
bool ParseInt(const std::string& text, int* out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const char* first = t.data();
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over by hand.
  if (*first == '+') ++first;
  int value = 0;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value);
  // Both tests are needed: "12px" parses as 12 but stops early, and 99999999999 is read to its end
  // but overflows int. On refusal *out keeps its value, which lets ParseAd keep a field's default.
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  *out = value;
  return true;
}

bool ParseBool(const std::string& text, bool* out) {
  std::string t = Trim(text);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true")
    *out = true;
  else if (t == "false")
    *out = false;
  else
    return false;
  return true;
}

// "x,y": a failed coordinate leaves it and the ones after it unchanged.
void ParsePosition(const std::string& text, platform::Vec2* pos) {
  const std::size_t comma = text.find(',');
  int v = 0;
  // With no comma substr takes the whole text, so "120" sets x alone; "120,abc" sets x to 120 and
  // keeps the old y.
  if (!ParseInt(text.substr(0, comma), &v)) return;
  pos->x = static_cast<float>(v);
  if (comma == std::string::npos || !ParseInt(text.substr(comma + 1), &v)) return;
  pos->y = static_cast<float>(v);
}

GameWL ParseAd(const XmlElement& ad) {
  GameWL g;
  // Unknown elements are ignored. A missing or malformed number or flag keeps the GameWL default,
  // and when one is repeated the last readable value wins.
  for (const XmlElement& e : ad.children) {
    const std::string& n = e.name;
    if (n == "adtype")
      ParseInt(e.text, &g.adtype);
    else if (n == "name")
      g.name = e.text;
    else if (n == "package")
      g.package = Trim(e.text);
    else if (n == "img")
      g.img = Trim(e.text);
    else if (n == "filename")
      g.filename = Trim(e.text);
    else if (n == "MenuShow")
      ParseBool(e.text, &g.bMenuShow);
    else if (n == "StoreShow")
      ParseBool(e.text, &g.bStoreShow);
    else if (n == "PlayShow")
      ParseBool(e.text, &g.bPlayShow);
    else if (n == "ExitShow")
      ParseBool(e.text, &g.bExitShow);
    else if (n == "showinterval")
      ParseInt(e.text, &g.showinterval);
    else if (n == "showcount")
      ParseInt(e.text, &g.showcount);
  }
  return g;
}

// The text of a member, as the service may send numbers or strings.
bool MemberText(const Json& object, const char* key, std::string* out) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  // Lets rc arrive as 0 or "0": both become the text "0" for ParseInt. Null counts as absent, and
  // other kinds, such as true or 1.5, become their JSON text.
  if (it->is_string())
    *out = it->get<std::string>();
  else if (it->is_number_integer())
    *out = std::to_string(it->get<long long>());
  else if (it->is_null())
    return false;
  else
    *out = it->dump();  // depth is bounded, so dumping is safe
  return true;
}

std::string Clip(const std::string& s, std::size_t n = 2000) {
  return s.size() <= n ? s : s.substr(0, n) + "...(" + std::to_string(s.size()) + " bytes)";
}

}  // namespace

int AdsWL::LanguageCode(const std::string& code) {
  static const std::map<std::string, int> kCodes = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},
      {"cs", 7},  {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13},
      {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19},
      {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25},
      {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30},
      {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32}, {"sl", 33}, {"es", 34},
      {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};
  const auto it = kCodes.find(code);
  // The match is exact, so "EN" or "en-US" gives 42 just as an unknown code does.
  return it == kCodes.end() ? 42 : it->second;
}

std::string AdsWL::BuildRequest() {
  const bool landscape =
      platform::Application::screenHeight() < platform::Application::screenWidth();
  // AdsWLVersion is the id of the list held now, so a LoadCache that succeeds before getAds can
  // change what the service is told.
  Json request = {
      {"ServerVersion", "1"},
      {"AppVersion", "1"},
      {"ApiLevel", "16"},
      {"PackageName", app::GameRk::packageName},
      {"Language", LanguageCode(platform::Application::systemLanguage())},
      {"Platform", "Android"},
      {"AdsWLVersion", std::to_string(gameWLManager.id)},
      {"Test", bTest ? "True" : "False"},
      {"orientation", landscape ? "landscape" : "portrait"},
  };
  // Replacement characters instead of an exception for a package id that is
  // not valid UTF-8.
  return request.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Returns the address to post to, or an empty string with the reason in *error. The scheme is
// settled first because the host's position is counted from it, and the host must be isolated
// before plain http can be judged. "name/" comes out as https, that host and kPromotionPath.
std::string AdsWL::ServiceAddress(const std::string& setting, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::string();
  };
  std::string url = Trim(setting);
  if (url.empty()) return fail("the address is empty");
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return fail("the address has a space or a control character");
  const std::size_t schemeEnd = url.find("://");
  std::string scheme = "https";
  if (schemeEnd == std::string::npos) {
    url = "https://" + url;
  } else {
    scheme = url.substr(0, schemeEnd);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    url = scheme + url.substr(schemeEnd);
  }
  if (scheme != "https" && scheme != "http")
    return fail("only https addresses are allowed (got " + scheme + "://)");
  const std::size_t hostStart = scheme.size() + 3;
  // The host part ends at the first slash, question mark or hash, so an @ or a colon in a path or
  // query is not taken for part of it.
  const std::size_t pathStart = url.find_first_of("/?#", hostStart);
  std::string authority = url.substr(hostStart, pathStart - hostStart);
  if (authority.find('@') != std::string::npos)
    return fail("the address may not carry a user name or password");
  // The host without the port ("[::1]:8080", "127.0.0.1:8080", "name").
  std::string host = authority;
  // A bracketed IPv6 host holds colons itself, so the port search below must not see it: for
  // "[::1]:8080" close is 4 and substr(1, 3) gives "::1".
  if (!host.empty() && host[0] == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string::npos) return fail("the address has a broken [host]");
    host = host.substr(1, close - 1);
  } else if (const std::size_t colon = host.rfind(':'); colon != std::string::npos) {
    host = host.substr(0, colon);
  }
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (host.empty()) return fail("the address names no host");
  const bool loopback = host == "127.0.0.1" || host == "::1" || host == "localhost";
  if (scheme == "http" && !loopback)
    return fail(
        "plain http is allowed only to this machine (127.0.0.1, ::1, localhost); use https");
  // Comparing up to two characters matches "/" only when the slash ends the address; a longer
  // path, or a query straight after the host, is kept as given.
  if (pathStart == std::string::npos || url.compare(pathStart, 2, "/") == 0)
    url = url.substr(0, pathStart) + app::build::kPromotionPath;
  return url;
}

void AdsWL::getAds() {
  // Reset before the early return, so even a call that sends nothing clears the code of an earlier
  // answer. A failed request leaves it at -1.
  ret = -1;
  if (!bEnabled || Server.empty()) return;
  platform::LogInfo("AdsWL: asking " + Server + " for the promotion list");
  const auto request = platform::WebRequest::Post(Server, BuildRequest(), "", requestLimits);
  request->OnDone([](const platform::WebRequest& r) {
    if (!r.error().empty()) {
      platform::LogWarning("AdsWL: the list request to " + r.url() +
                           " ended with no list: " + r.error());
      return;
    }
    getAdsRet(r.text());
  });
}

// The result is not null on any path: a missing or unreadable member ends the filling early, and
// the members after it keep RMD's initial values. Each call replaces the shared rmd, so nothing
// carries over from an earlier answer.
std::shared_ptr<RMD> AdsWL::getRMD(const std::string& postRet) {
  rmd = std::make_shared<RMD>();
  platform::LogInfo("AdsWL answer: " + Clip(postRet));
  std::string error;
  const Json envelope = platform::ParseJson(
      postRet, &error, {promotion::kMaxResponseBytes, promotion::kMaxJsonDepth});
  if (envelope.is_discarded() || !envelope.is_object()) {
    platform::LogWarning("AdsWL: unreadable answer: " + (error.empty() ? "not an object" : error));
    return rmd;
  }
  std::string text;
  int rc = -1;
  if (!MemberText(envelope, "rc", &text) || !ParseInt(text, &rc)) return rmd;
  rmd->setRc(rc);
  if (!MemberText(envelope, "msg", &text)) return rmd;
  rmd->setMsg(text);
  const auto data = envelope.find("data");
  if (data == envelope.end()) return rmd;
  rmd->setData(*data);
  return rmd;
}

void AdsWL::getAdsRet(const std::string& postRet) {
  const WorkScope work;
  const auto r = getRMD(postRet);
  platform::LogInfo("AdsWL rc " + std::to_string(r->rc) + " msg " + Clip(r->msg, 200));
  // ret is the service's own code; it can be 0 although the list is refused further down.
  ret = r->rc;
  if (r->rc != 0) return;
  if (!r->data.is_string()) {
    platform::LogWarning("AdsWL: the answer's data is not a text");
    return;
  }
  const std::string text = r->data.get<std::string>();
  // Parsing comes before the cache write, so a refused list does not overwrite the cache file
  // already there.
  if (!ParseWeaponsXml(text)) return;
  // Written on the worker (it flushes to the disk); finished even at exit.
  const std::string path = app::FileManager().PathForFile(kCacheFile);
  // Shared by both lambdas, which can outlive this call: the worker step fills it on failure and
  // the completion step reads it. Empty means written, which is why a failure with no text becomes
  // "failed".
  auto written = std::make_shared<std::string>();
  platform::Worker::Run(
      [path, text, written] {
        std::string error;
        if (!app::FileManager::WriteWhole(path, std::vector<std::uint8_t>(text.begin(), text.end()),
                                          &error))
          *written = error.empty() ? "failed" : error;
      },
      [written] {
        if (!written->empty()) platform::LogWarning("AdsWL: cannot write the cache: " + *written);
      },
      platform::Worker::AtExit::Finish);
  DownloadImg();
}

namespace {

// Picture downloads waiting for a free slot: a long list opens a few
// connections at a time, not one an entry.
struct PictureFetch {
  std::string url, path, package, filename;
};
constexpr int kDownloadsAtOnce = 4;
// No lock guards the queue and the count, so the fetch callbacks must arrive on the thread that
// calls DownloadImg.
std::deque<PictureFetch> gWaitingFetches;
int gRunningFetches = 0;

void StartWaitingFetches() {
  if (platform::Application::quitRequested()) gWaitingFetches.clear();
  // With ten pictures four start and six wait; each completion then starts the next one.
  while (gRunningFetches < kDownloadsAtOnce && !gWaitingFetches.empty()) {
    PictureFetch f = std::move(gWaitingFetches.front());
    gWaitingFetches.pop_front();
    ++gRunningFetches;
    app::FileManager::Fetch(
        f.url, f.path,
        [package = f.package, filename = f.filename](bool replaced) {
          // The slot is given back on failure too; otherwise four failed pictures would stop the
          // queue for good.
          --gRunningFetches;
          // Only the entry whose file arrived is loaded again.
          if (replaced) AdsWL::gameWLManager.loadPicture(package, filename);
          StartWaitingFetches();
        },
        AdsWL::pictureLimits, app::FileManager::Expect::Picture);
  }
}

}  // namespace

void AdsWL::DownloadImg() {
  if (!bEnabled) return;
  const WorkScope work;
  app::FileManager files;
  // A newer list replaces what an older one still had waiting.
  gWaitingFetches.clear();
  for (const GameWL& g : gameWLManager.gameWLS) {
    std::string why;
    // The file name comes from the list and becomes part of a local path, so it is checked before
    // PathForFile sees it. A refused entry loses only its download and stays in the list.
    if (!promotion::IsSafePictureName(g.filename, &why)) {
      platform::LogWarning("Promotion picture of " + g.name + " skipped: file name \"" +
                           g.filename + "\" " + why);
      continue;
    }
    if (!promotion::IsWebAddress(g.img)) {
      platform::LogWarning("Promotion picture of " + g.name +
                           " skipped: not an http or https address");
      continue;
    }
    // Package and file name are copied because the list may be replaced before the fetch ends; an
    // index or pointer into it would go stale.
    gWaitingFetches.push_back({g.img, files.PathForFile(g.filename), g.package, g.filename});
  }
  StartWaitingFetches();
}

namespace {
struct WorkTimes {
  long long frame = -1;
  double thisFrame = 0;
  double longest = 0;
};
WorkTimes gWork;
long long NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

AdsWL::WorkScope::WorkScope() : startNanos_(NowNanos()) {}
// Adds this scope's time to the current frame's sum and raises the longest if the sum passes it.
// Scopes of 3 and 4 ms, one after the other in one frame, give 7 ms; a scope that ends in a later
// frame counts its whole time there.
AdsWL::WorkScope::~WorkScope() {
  const double seconds = (NowNanos() - startNanos_) * 1e-9;
  const long long frame = platform::Time::frameCount();
  if (frame != gWork.frame) {
    gWork.frame = frame;
    gWork.thisFrame = 0;
  }
  gWork.thisFrame += seconds;
  gWork.longest = std::max(gWork.longest, gWork.thisFrame);
}

double AdsWL::longestFrameWorkSeconds() {
  return gWork.longest;
}
void AdsWL::ResetWorkTimes() {
  gWork = {};
}

bool AdsWL::ParseWeaponsXml(const std::string& text) {
  XmlElement root;
  std::string error;
  if (!platform::ParseXml(text, &root, &error,
                          {promotion::kMaxPayloadBytes, promotion::kMaxXmlDepth})) {
    platform::LogWarning("AdsWL: " + error);
    return false;
  }
  if (root.name != "game") {
    platform::LogWarning("AdsWL: the list's top element is not \"game\"");
    return false;
  }
  // Parsed into a copy and committed whole, so a bad list changes nothing.
  GameWLManager next = gameWLManager;
  std::size_t ads = 0;
  for (const XmlElement& e : root.children) {
    const std::string& n = e.name;
    if (n == "id") {
      // A bad id refuses the whole list, while a list with no id keeps the one held, since next
      // began as a copy. Positions that are missing or malformed keep their held values too.
      if (!ParseInt(e.text, &next.id)) {
        platform::LogWarning("AdsWL: the list's id is not a number: " + Clip(e.text, 40));
        return false;
      }
    } else if (n == "admobbannerid" || n == "admobfullid" || n == "unityid" ||
               n == "chartboostappid" || n == "chartboostappsign") {
      platform::LogInfo("AdsWL " + n + ": " + Clip(e.text, 200));
    } else if (n == "MenuShowPos") {
      ParsePosition(e.text, &next.menuShowPos);
    } else if (n == "StoreShowPos") {
      ParsePosition(e.text, &next.storeShowPos);
    } else if (n == "PlayShowPos") {
      ParsePosition(e.text, &next.playShowPos);
    } else if (n == "ExitShowPos") {
      ParsePosition(e.text, &next.exitShowPos);
    } else if (n == "ads") {
      for (const XmlElement& ad : e.children) {
        if (ad.name != "ad") continue;
        if (++ads > promotion::kMaxEntries) {
          platform::LogWarning("AdsWL: the list has more than " +
                               std::to_string(promotion::kMaxEntries) +
                               " entries; the rest is skipped");
          // Leaves only this block's loop; the entries taken so far stay, and the elements after
          // the block are still read.
          break;
        }
        next.addGameWL(ParseAd(ad));
      }
    }
  }
  // The pictures of entries the new list replaces may still be in the last
  // pass's drawing.
  GameWLManager::ReleaseRetired();
  // Retired after the release, so that these textures outlast this call, and before the assignment
  // below, which replaces the entries that held them.
  for (GameWL& g : gameWLManager.gameWLS) GameWLManager::Retire(std::move(g.texture));
  gameWLManager = std::move(next);
  return true;
}

bool AdsWL::LoadCache() {
  const WorkScope work;
  const std::string path = app::FileManager().PathForFile(kCacheFile);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!app::FileManager::ReadWhole(path, promotion::kMaxPayloadBytes, &bytes, &error)) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to nowhere is warned about as a refused
    // file, not reported as a missing cache.
    const bool missing = !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (missing)
      platform::LogInfo("AdsWL: no promotion cache: " + error);
    else
      platform::LogWarning("AdsWL: the promotion cache is refused: " + error);
    return false;
  }
  return ParseWeaponsXml(std::string(bytes.begin(), bytes.end()));
}

}  // namespace ads
