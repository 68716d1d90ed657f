/*
 * Builds store and promotion addresses by joining the header's fixed prefixes and path to an id or
 * host.
 */
#include "app/build_settings.h"

namespace app::build {

std::string StoreDeepLink(const std::string& packageName) {
  return "market://details?id=" + packageName;
}

std::string StoreListingUrl(const std::string& packageName) {
  return kStoreListingPrefix + packageName;
}

std::string PromotionServer(const std::string& host) {
  const bool hasScheme = host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0;
  // Trailing slashes are cut below because the path brings its own: "host:8080//" loses both.
  std::string base = hasScheme ? host : "http://" + host;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kPromotionPath;
}

}  // namespace app::build
