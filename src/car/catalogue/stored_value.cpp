#include "car/catalogue/stored_value.h"

#include <climits>
#include <cmath>

#include "app/player_prefs.h"
#include "platform/log/log.h"

namespace car {

namespace {

void ReportDamaged(const std::string& key, const std::string& why, const std::string& fallback) {
  platform::LogWarning("Stored value \"" + key + "\" " + why + "; using " + fallback);
}

// The store answers a read of the wrong type with the default it was given:
// two different defaults coming back as themselves mean no value of this type.
bool HoldsInt(const std::string& key) {
  // A stored INT_MIN still passes: the first read gives INT_MIN, but the second gives it too
  // instead of INT_MAX.
  return !(app::PlayerPrefs::GetInt(key, INT_MIN) == INT_MIN &&
           app::PlayerPrefs::GetInt(key, INT_MAX) == INT_MAX);
}

bool HoldsFloat(const std::string& key) {
  const float a = app::PlayerPrefs::GetFloat(key, -1e30f);
  const float b = app::PlayerPrefs::GetFloat(key, 1e30f);
  return !(a == -1e30f && b == 1e30f);
}

}  // namespace

int ReadStoredInt(const std::string& key, int fallback, int min, int max) {
  // A row the store cannot read as its type (a number past 32 bits) has no
  // key to the game; reading it once has the store say which and why.
  if (!app::PlayerPrefs::HasKey(key)) {
    app::PlayerPrefs::GetInt(key, fallback);
    return fallback;
  }
  if (!HoldsInt(key)) {
    ReportDamaged(key, "is not a whole number", std::to_string(fallback));
    return fallback;
  }
  const int value = app::PlayerPrefs::GetInt(key, fallback);
  if (value < min || value > max) {
    ReportDamaged(key,
                  "holds " + std::to_string(value) + ", outside " + std::to_string(min) + ".." +
                      std::to_string(max),
                  std::to_string(fallback));
    return fallback;
  }
  return value;
}

bool ReadStoredBool(const std::string& key, bool fallback) {
  if (!app::PlayerPrefs::HasKey(key)) return fallback;
  // A value that is not a string comes back as this default, which matches neither word and so is
  // reported.
  const std::string text = app::PlayerPrefs::GetString(key, "\x01");
  if (text == "true") return true;
  if (text == "false") return false;
  ReportDamaged(key, "is not true or false", fallback ? "true" : "false");
  return fallback;
}

platform::Color ReadStoredColor(const std::string& key, const platform::Color& fallback) {
  static const char* const kChannels[] = {"STR_COLOR_R", "STR_COLOR_G", "STR_COLOR_B",
                                          "STR_COLOR_A"};
  bool any = false;
  // With none of the four keys present the colour counts as not stored, which is no damage; with
  // one to three it is reported below.
  for (const char* c : kChannels) any = any || app::PlayerPrefs::HasKey(key + c);
  if (!any) return fallback;
  for (const char* c : kChannels) {
    const std::string k = key + c;
    if (!app::PlayerPrefs::HasKey(k) || !HoldsFloat(k)) {
      ReportDamaged(key, "has a missing or unreadable channel", "the model's paint");
      return fallback;
    }
    const float v = app::PlayerPrefs::GetFloat(k, 0);
    // NaN fails both comparisons, so only isfinite catches it.
    if (!std::isfinite(v) || v < 0 || v > 1) {
      ReportDamaged(key, "has a channel outside 0..1", "the model's paint");
      return fallback;
    }
  }
  return app::PlayerPrefs::GetColor(key, fallback);
}

}  // namespace car
