#pragma once
// The key-value preference store: int, float and string values per key.
//
// Setters change memory only; Save() writes what changed in one transaction.
// A value read as another type than it was stored as yields the default.
//
// The player's progress lives here, so the store never throws a file away
// unless SQLite itself says it is not a database or is damaged: a busy file
// is waited for, a full disk or an I/O error keeps the file and retries, a
// read-only folder is read and left alone, and a damaged file has every row
// that can still be read copied into a fresh one. Its files are written only
// where they are the game's own: a link, a folder or another user's file
// where a save file belongs is left as it is.
//
// The store is used from the frame loop: a save never waits on another
// program's lock for more than a couple of milliseconds (it fails, keeps its
// changes and is tried again), and it never writes over a value another
// process changed in the file since this run read it.

#include <memory>
#include <optional>
#include <string>

namespace platform {

class PrefsBackend;

// How opening the file went.
enum class PrefsOpen {
  Ok,          // read and writable
  ReadOnly,    // read; the file or its folder cannot be written, nothing will be saved
  Salvaged,    // damaged: the readable rows went into a fresh file, the old one kept aside
  MovedAside,  // not a database: kept aside, started empty
  Degraded,    // an I/O error or a full disk: playing on what could be read, saves retried
  Refused,     // busy or locked by another program past the wait: nothing loaded
  Untouched,   // a link, a folder or a view where the save belongs: left as it is, nothing
               // loaded and nothing saved
};

// What the saves did this run (the report's `saves` section).
struct PrefsHealth {
  long writesDone = 0;    // saves that reached the file
  long writesFailed = 0;  // saves that did not (retried at the next one)
  std::string lastError;  // empty when none
  bool readOnly = false;  // nothing is written this run
  bool pending = false;   // changes not yet on disk
  std::string notSaving;  // why nothing more is written this run ("" while saving)
};

class Prefs {
 public:
  // Opens the SQLite store at path (created when missing). See PrefsOpen; the
  // message for the player and the log is in openMessage().
  static PrefsOpen OpenFile(const std::string& path);
  // A store in memory only (tests, and the fallback when no file can be opened).
  static void OpenMemory();
  static void Close();  // saves first
  static const std::string& path();
  static const std::string& openMessage();

  static bool HasKey(const std::string& key);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes what changed; false when it could not (kept, and tried again by the next Save).
  static bool Save();
  static int keyCount();

  // Saves asked for between Begin and End are one save at the End: several
  // values that only make sense together reach the disk together or not at all.
  static void BeginBatch();
  static void EndBatch();

  static const PrefsHealth& health();
  // A short text for the player, once per event (a save failed, the folder is
  // read-only); empty when there is nothing new to say.
  static std::string TakeNotice();

  // How long a busy or locked file is waited for when opening and closing the
  // store (not during play: a save during play waits kSaveWaitMs at most).
  static void SetBusyWaitMs(int ms);
  static constexpr int kSaveWaitMs = 2;
};

}  // namespace platform
