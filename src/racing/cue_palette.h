#pragma once
// The colours that carry meaning in a race (the near-miss cue, the danger cue,
// the timer running low, the results' coin lines, the way-forward green), in
// two sets: the game's own, and one a player with a colour vision deficiency
// can tell apart. The check is ours: each pair of cue colours must stay far
// apart (CIE76 ΔE in Lab) when simulated for protanopia, deuteranopia and
// tritanopia at full severity (the matrices of Machado, Oliveira and
// Fernandes, 2009, on linear RGB).

#include <array>

#include "platform/core/math.h"

namespace racing {

struct CuePalette {
  platform::Color nearMiss;
  platform::Color danger;
  platform::Color timerLow;
  platform::Color coin;
  platform::Color go;

  std::array<platform::Color, 5> All() const { return {nearMiss, danger, timerLow, coin, go}; }

  static CuePalette Standard();
  static CuePalette ColourBlindSafe();
  // The set the player chose (the display and accessibility settings).
  static const CuePalette& Active();
};

enum class ColourVision { Normal, Protanopia, Deuteranopia, Tritanopia };

// c as seen with the deficiency (alpha kept).
platform::Color SimulateColourVision(platform::Color c, ColourVision v);
// CIE76 colour difference of two sRGB colours (alpha ignored).
float ColourDifference(platform::Color a, platform::Color b);
// The smallest difference between two of the palette's cues under v.
float SmallestCueDifference(const CuePalette& p, ColourVision v);

}  // namespace racing
