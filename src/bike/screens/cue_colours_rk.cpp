/*
 * Paints the listed score, warning and time objects, then the coin lines, under a canvas, reading
 * the active palette afresh on every call.
 */
#include "bike/screens/cue_colours_rk.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "racing/cue_paint.h"

namespace bike {

namespace {
using racing::Cue;
constexpr racing::CueTarget kTargets[] = {
    {"txtScoreLeft", Cue::NearMiss}, {"txtScoreRight", Cue::NearMiss}, {"txtCombo", Cue::NearMiss},
    {"imgComboTime", Cue::NearMiss}, {"imgErrorRoad", Cue::Danger},    {"imgAddTimeBg", Cue::Go}};
}  // namespace

void ApplyCueColours(platform::GameObject& canvas) {
  racing::PaintCues(canvas, kTargets, racing::CuePalette::Active());
  racing::PaintCues(canvas, racing::kCoinLineCues, racing::CuePalette::Active());
}

void ApplyCueColoursEverywhere() {
  // A canvas that is inactive at this moment is not repainted here.
  for (platform::Canvas* c : platform::Canvas::ActiveRootCanvases())
    ApplyCueColours(*c->gameObject());
}

}  // namespace bike
