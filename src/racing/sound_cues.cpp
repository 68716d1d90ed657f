#include "racing/sound_cues.h"

#include "platform/i18n/translate.h"
#include "racing/display_settings.h"

namespace racing {

void SoundCues::Post(SoundCue cue) {
  if (DisplaySettings::Current().soundCues) shown(cue);
}

std::string SoundCues::Caption(SoundCue cue) {
  switch (cue) {
    case SoundCue::Horn:
      // TRANSLATORS: a sound written on screen for a player who cannot hear it; keep the (( ))
      return platform::Tr("(( HORN ))");
    case SoundCue::NearMiss:
      // TRANSLATORS: the sound of passing very close to another vehicle; keep the (( ))
      return platform::Tr("(( NEAR MISS ))");
    case SoundCue::Crash:
      // TRANSLATORS: the sound of a crash, written on screen; keep the (( ))
      return platform::Tr("(( CRASH ))");
    case SoundCue::Clock:
      // TRANSLATORS: the race clock about to run out; keep the (( ))
      return platform::Tr("(( CLOCK TICKING ))");
  }
  return "";
}

}  // namespace racing
