#pragma once
// The sound libraries' own lines on standard error: OpenAL Soft's log and
// ALSA's error messages (a machine with no sound card gets a dozen of them
// at start). --quiet silences both; the game's own warnings still say that
// sound is off.

namespace platform {

// Before the sound device opens: OpenAL Soft reads ALSOFT_LOGLEVEL then (a
// level the user set by hand wins), and ALSA's error handler, where the
// library is loaded, becomes one that prints nothing.
void QuietSoundLibraryLogs();

}  // namespace platform
