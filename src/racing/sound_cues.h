#pragma once
// On-screen cues for the sounds that carry meaning (a horn, a near miss, a
// crash, the clock running out), for players who play without sound or
// cannot hear it. The race's audio posts each such sound; with the setting on
// (DisplaySettings::soundCues) the variant's screens show its caption.

#include <string>

#include "platform/core/hook.h"

namespace racing {

enum class SoundCue { Horn, NearMiss, Crash, Clock };

struct SoundCues {
  // The screens' answer: show the cue (filled per run by the race's screens).
  static inline platform::Hook<void(SoundCue)> shown;
  // Called where the sound plays; does nothing with the setting off.
  static void Post(SoundCue cue);
  // "(( HORN ))", "(( NEAR MISS ))", ... in the current language.
  static std::string Caption(SoundCue cue);
};

}  // namespace racing
