#include "bike/screens/cue_colours_rk.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "racing/cue_palette.h"

namespace bike {

namespace {
void Paint(platform::GameObject& canvas, const char* name, const platform::Color& color) {
  platform::GameObject* go = platform::FindUiObject(canvas, name, true);
  if (!go) return;
  if (auto* g = go->GetComponent<platform::Graphic>()) {
    const float alpha = g->color.a;
    g->color = color;
    g->color.a = alpha;
  }
}
}  // namespace

void ApplyCueColours(platform::GameObject& canvas) {
  const racing::CuePalette& p = racing::CuePalette::Active();
  for (const char* name : {"txtScoreLeft", "txtScoreRight", "txtCombo", "imgComboTime"})
    Paint(canvas, name, p.nearMiss);
  Paint(canvas, "imgErrorRoad", p.danger);
  Paint(canvas, "imgAddTimeBg", p.go);
  for (const char* name : {"txtScoreCoins", "txtDistanceCoins", "txtMissCoins", "txtHighSpeedCoins",
                           "txtErrorRoadCoins", "txtTotalCoins"})
    Paint(canvas, name, p.coin);
}

void ApplyCueColoursEverywhere() {
  for (platform::Canvas* c : platform::Canvas::ActiveRootCanvases())
    ApplyCueColours(*c->gameObject());
}

}  // namespace bike
