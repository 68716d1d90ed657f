/*
 * Aliases string constants from the build settings at compile time, so an id is changed there and
 * code using this class picks it up on rebuild.
 */
#pragma once
// The bike variant's game-service ids.

#include "app/build_settings.h"

namespace app {

class PlayGameIdS {
 public:
  static constexpr const char* AchPrimary = build::kAchPrimary;
  static constexpr const char* AchSenior = build::kAchSenior;
  static constexpr const char* AchAdvanced = build::kAchAdvanced;
  static constexpr const char* AchElite = build::kAchElite;
  static constexpr const char* AchProfessional = build::kAchProfessional;
  static constexpr const char* LeadHighestScore = build::kLeadHighestScore;
};

}  // namespace app
