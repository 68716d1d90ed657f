#pragma once
// "RESET PROGRESS" on the display and accessibility screen: a first press
// arms it (the caption asks to press again), a second within a few seconds
// confirms. The game then ends its run as usual, so that nothing it holds in
// memory (coins, unlocks) is written back over the reset; the program copies
// the save aside, empties it but for the player's settings (display,
// controls), and starts again.
//
//   backup: <folder>/prefs.db.before-reset-<time> (and its -wal beside it)

#include <string>

namespace racing {

// What the row's caption says: "RESET", "PRESS AGAIN", or ...
std::string ProgressResetCaption();
// A press on the row: arms, or confirms (and asks the application to quit).
void PressProgressReset();
// Whether a confirmed reset waits for the end of the run; taking it clears it.
bool ProgressResetRequested();
bool TakeProgressResetRequest();

// The reset itself, on a store that is closed: copies the file at prefsPath
// (and its write-ahead log) aside, then empties it but for the display and
// control settings. The backup's path in *backupPath; false with the reason
// in *error when the copy could not be made (then nothing is deleted).
bool ResetSaveKeepingSettings(const std::string& prefsPath, std::string* backupPath,
                              std::string* error);

}  // namespace racing
