/*
 * Routes each sound cue's caption to MsgPanel by installing the SoundCues::shown callback.
 */
#include "bike/screens/sound_cues_rk.h"

#include "bike/screens/msg_panel.h"
#include "racing/sound_cues.h"

namespace bike {

void ShowSoundCuesInRace() {
  racing::SoundCues::shown = [](racing::SoundCue cue) {
    MsgPanel::PostPlay(racing::SoundCues::Caption(cue));
  };
}

}  // namespace bike
