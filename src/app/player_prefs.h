#pragma once
// The typed preference facade. Stored data of both variants depends on these
// encodings: bool as the string "true"/"false", long as a float, a colour as
// four float keys (key + "STR_COLOR_R" ... "STR_COLOR_A").
// No cache: every call goes straight to the engine's store. Setters do not save.

#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace app {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetLong(const std::string& key, std::int64_t value);
  static void SetBool(const std::string& key, bool value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static int GetInt(const std::string& key, int defaultValue = 0);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static bool GetBool(const std::string& key);
  static bool GetBool(const std::string& key, bool defaultValue);
  static platform::Color GetColor(const std::string& key, const platform::Color& co);
  static void SetColor(const std::string& key, const platform::Color& co);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Flush();

  // Flushes inside its life are one flush at its end: the values written
  // meanwhile reach the disk together or not at all (a race's count, coins
  // and best score).
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace app
