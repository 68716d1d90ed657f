#pragma once
// The run's hold on its data folder and its saves: one running game per
// folder, the store opened with what it could read, failed saves retried
// and told to the player, and the `saves` report section.

#include <optional>
#include <string>

#include "platform/prefs/folder_lock.h"

namespace program {

class SavesSession {
 public:
  SavesSession() = default;
  SavesSession(const SavesSession&) = delete;
  SavesSession& operator=(const SavesSession&) = delete;
  ~SavesSession();

  // Takes the folder, opens folder/prefs.db and adds the report section. An
  // exit code (with the reason printed) when this run cannot use the folder.
  std::optional<int> Open(const std::string& folder, bool window);
  // Saves and lets the folder go; 1 (with the reason printed) when progress
  // made this run could not be written, 0 otherwise.
  int Close();

 private:
  platform::FolderLock lock_;
  int overlay_ = -1;
  bool open_ = false;
};

// Called every loop iteration with its length: a save that failed is tried
// again every few seconds, so that progress reaches the disk once it can.
void SavesTick(double seconds);

}  // namespace program
