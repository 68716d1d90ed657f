/*
 * Maps typed preferences onto the engine store's strings, ints and floats. No type is recorded
 * with a value by this layer, so each key must be read with the getter that matches its setter.
 * Writing and saving are separate steps: setters change the store, and Flush asks it to save.
 */
#include "app/player_prefs.h"

#include <cmath>
#include <set>

#include "platform/log/log.h"
#include "platform/prefs/store.h"

namespace app {

using platform::Prefs;

namespace {
const char* const kChannels[4] = {"STR_COLOR_R", "STR_COLOR_G", "STR_COLOR_B", "STR_COLOR_A"};
}

bool PlayerPrefs::HasKey(const std::string& key) {
  return Prefs::HasKey(key);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Prefs::SetString(key, value);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
  Prefs::SetInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Prefs::SetFloat(key, value);
}
// A float holds every whole number exactly only up to 16777216; above that values round, so
// 16777217 reads back as 16777216.
void PlayerPrefs::SetLong(const std::string& key, std::int64_t value) {
  Prefs::SetFloat(key, static_cast<float>(value));
}
void PlayerPrefs::SetBool(const std::string& key, bool value) {
  Prefs::SetString(key, value ? "true" : "false");
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Prefs::GetString(key, defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Prefs::GetInt(key, defaultValue);
}
std::int64_t PlayerPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
  // Truncation toward zero, as a cast does, for every float a long can hold.
  const float stored = Prefs::GetFloat(key, static_cast<float>(defaultValue));
  constexpr float kLimit = 9223372036854775808.0f;  // 2^63
  // Casting NaN, an infinity or a value of 2^63 and up to a 64-bit integer is undefined in C++, so
  // such values never reach the cast.
  if (std::isfinite(stored) && stored > -kLimit && stored < kLimit)
    return static_cast<std::int64_t>(stored);
  // Remembers the keys already reported, so a value read again and again warns once per key in a
  // run.
  static std::set<std::string> logged;
  if (logged.insert(key).second)
    platform::LogWarning("Stored " + key + " does not fit in a long; reading it as the default");
  return defaultValue;
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return Prefs::GetFloat(key, defaultValue);
}
bool PlayerPrefs::GetBool(const std::string& key) {
  // Only the exact text "true" counts; "True" or "1" reads as false.
  return GetString(key) == "true";
}
bool PlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
  // The default stands in for an absent key only: a stored text other than "true" gives false even
  // when defaultValue is true.
  return GetString(key, defaultValue ? "true" : "false") == "true";
}
platform::Color PlayerPrefs::GetColor(const std::string& key, const platform::Color& co) {
  // Each channel falls back on its own, so a partly stored colour mixes stored channels with those
  // of `co`.
  return {GetFloat(key + kChannels[0], co.r), GetFloat(key + kChannels[1], co.g),
          GetFloat(key + kChannels[2], co.b), GetFloat(key + kChannels[3], co.a)};
}
void PlayerPrefs::SetColor(const std::string& key, const platform::Color& co) {
  SetFloat(key + kChannels[0], co.r);
  SetFloat(key + kChannels[1], co.g);
  SetFloat(key + kChannels[2], co.b);
  SetFloat(key + kChannels[3], co.a);
}
// A colour has no entry under its plain key: removing one saved as "K" takes four calls, from
// "KSTR_COLOR_R" to "KSTR_COLOR_A".
void PlayerPrefs::DeleteKey(const std::string& key) {
  Prefs::DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  Prefs::DeleteAll();
}
void PlayerPrefs::Flush() {
  Prefs::Save();
}
PlayerPrefs::Batch::Batch() {
  Prefs::BeginBatch();
}
PlayerPrefs::Batch::~Batch() {
  Prefs::EndBatch();
}

}  // namespace app
