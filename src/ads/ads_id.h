#pragma once
// Advert-side settings the game reads.

#include "app/build_settings.h"

namespace ads {

class AdsId {
 public:
  // The package id of the promoted application the bike title screen offers.
  static constexpr const char* game1 = app::build::kPromotedGame1;
};

}  // namespace ads
