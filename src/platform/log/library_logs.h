#pragma once
// The sound library's own lines on standard error: ALSA's error messages (a
// machine with no sound card gets a dozen of them at start). --quiet silences
// them; the game's own warnings still say that sound is off.

namespace platform {

// Before the sound device opens: ALSA's error handler, where the library is
// loaded, becomes one that prints nothing.
void QuietSoundLibraryLogs();

}  // namespace platform
