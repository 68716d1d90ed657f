#include "bike/race/car_paint_material_rk.h"

#include <string>

#include "app/player_prefs.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"

namespace bike {

void CarPaintMaterialRk::OnCreated() {
  const std::string key = gameObject()->name + "_color";
  const platform::Color unset{-1, -1, -1, -1};
  const platform::Color stored = app::PlayerPrefs::GetColor(key, unset);
  if (stored == unset) {
    // First sight of this vehicle: its template paint becomes the saved one.
    initColor = (!carPoint.empty() && carPoint[0]) ? carPoint[0]->GetColor(kPaintProperty)
                                                   : platform::Color{};
    app::PlayerPrefs::SetColor(key, initColor);
  } else {
    initColor = stored;
  }
}

}  // namespace bike
