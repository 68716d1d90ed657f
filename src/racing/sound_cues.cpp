/*
 * Checks the player's current setting on every post before passing the cue to the screens' hook,
 * and maps each cue to its fixed caption.
 */
#include "racing/sound_cues.h"

#include "racing/display_settings.h"

namespace racing {

void SoundCues::Post(SoundCue cue) {
  if (DisplaySettings::Current().soundCues) shown(cue);
}

const char* SoundCues::Caption(SoundCue cue) {
  switch (cue) {
    case SoundCue::Horn:
      return "(( HORN ))";
    case SoundCue::NearMiss:
      return "(( NEAR MISS ))";
    case SoundCue::Crash:
      return "(( CRASH ))";
    case SoundCue::Clock:
      return "(( CLOCK TICKING ))";
  }
  return "";
}

}  // namespace racing
