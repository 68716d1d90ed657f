/*
 * Recolours named UI graphics from a palette: PaintCues looks up each target's object under the
 * root, and CueColour turns the target's cue into the colour it gets.
 */
#include "racing/cue_paint.h"

#include "platform/core/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace racing {

platform::Color CueColour(const CuePalette& p, Cue cue) {
  switch (cue) {
    case Cue::NearMiss:
      return p.nearMiss;
    case Cue::Danger:
      return p.danger;
    case Cue::TimerLow:
      return p.timerLow;
    case Cue::Coin:
      return p.coin;
    case Cue::Go:
      return p.go;
  }
  return p.nearMiss;
}

void PaintCues(platform::GameObject& root, std::span<const CueTarget> targets,
               const CuePalette& p) {
  for (const CueTarget& target : targets) {
    platform::GameObject* go = platform::FindUiObject(root, target.name, true);
    auto* g = go ? go->GetComponent<platform::Graphic>() : nullptr;
    if (!g) continue;
    // The palette's colours carry an alpha of their own, so the graphic's is read before the
    // assignment overwrites it.
    const float alpha = g->color.a;
    g->color = CueColour(p, target.cue);
    g->color.a = alpha;
  }
}

}  // namespace racing
