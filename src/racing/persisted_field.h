#pragma once
// Write-through settings and progress: a field changes and its preference key
// is written at the same moment, one key per field (the store decides when it
// reaches the disk).
//
//   void SetVolume(float value) { racing::WriteThrough(volume, FLOAT_VOLUME, value); }

#include <string>
#include <type_traits>

#include "app/player_prefs.h"
#include "platform/core/math.h"

namespace racing {

inline void WriteThrough(bool& field, const std::string& key, bool value) {
  field = value;
  app::PlayerPrefs::SetBool(key, value);
}

inline void WriteThrough(int& field, const std::string& key, int value) {
  field = value;
  app::PlayerPrefs::SetInt(key, value);
}

inline void WriteThrough(float& field, const std::string& key, float value) {
  field = value;
  app::PlayerPrefs::SetFloat(key, value);
}

inline void WriteThrough(platform::Color& field, const std::string& key,
                         const platform::Color& value) {
  field = value;
  app::PlayerPrefs::SetColor(key, value);
}

// Enumerations are stored by their number.
template <class E>
requires std::is_enum_v<E>
void WriteThrough(E& field, const std::string& key, E value) {
  field = value;
  app::PlayerPrefs::SetInt(key, static_cast<int>(value));
}

}  // namespace racing
