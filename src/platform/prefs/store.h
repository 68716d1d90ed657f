#pragma once
// The key-value preference store: int, float and string values per key.
//
// Setters change memory only; Save() writes what changed in one transaction.
// A value read as another type than it was stored as yields the default.

#include <memory>
#include <optional>
#include <string>

namespace platform {

class PrefsBackend;

class Prefs {
 public:
  // Opens the SQLite store at path (created when missing). A damaged or foreign
  // file is moved aside as path + ".corrupt-<time>" and the store starts empty.
  static void OpenFile(const std::string& path);
  // A store in memory only (tests, and the fallback when no file can be opened).
  static void OpenMemory();
  static void Close();  // saves first
  static const std::string& path();

  static bool HasKey(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
  static int keyCount();
};

}  // namespace platform
