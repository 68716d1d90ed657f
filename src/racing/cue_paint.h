#pragma once
// The race's cue colours painted onto its screens by object name, for both
// variants: each variant lists which of its graphics carry which cue, and the
// palette (racing/cue_palette.h) gives the colour. The graphics' own alpha is
// kept, so a faded pop-up stays faded.

#include <span>

#include "racing/cue_palette.h"

namespace platform {
class GameObject;
}

namespace racing {

enum class Cue { NearMiss, Danger, TimerLow, Coin, Go };

struct CueTarget {
  const char* name;
  Cue cue;
};

// The results' coin lines, named alike in both variants' layouts.
inline constexpr CueTarget kCoinLineCues[] = {
    {"txtScoreCoins", Cue::Coin},     {"txtDistanceCoins", Cue::Coin},
    {"txtMissCoins", Cue::Coin},      {"txtHighSpeedCoins", Cue::Coin},
    {"txtErrorRoadCoins", Cue::Coin}, {"txtTotalCoins", Cue::Coin}};

platform::Color CueColour(const CuePalette& p, Cue cue);
// Paints the targets found under root (inactive ones too); names the layout
// lacks are skipped.
void PaintCues(platform::GameObject& root, std::span<const CueTarget> targets, const CuePalette& p);

}  // namespace racing
