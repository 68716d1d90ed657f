/*
 * Builds an application's store addresses by appending its package id, unescaped, to a fixed
 * prefix.
 */
#include "app/build_settings.h"

namespace app::build {

std::string StoreDeepLink(const std::string& packageName) {
  return "market://details?id=" + packageName;
}

std::string StoreListingUrl(const std::string& packageName) {
  return kStoreListingPrefix + packageName;
}

}  // namespace app::build
