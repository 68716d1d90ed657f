/*
 * Turns a screen state into its name by using the state's number as an index into a fixed table.
 */
#include "bike/catalogue/enums_rk.h"

#include <array>

namespace bike {

const char* GameStateName(GameState state) {
  // Entry n must name state n: CARS_PANEL is 3, so it is the fourth name. A state added to the
  // enumeration needs its name at the same position and a larger size here.
  static constexpr std::array<const char*, 36> kNames = {
      "NONE",           "EXIT_PANEL", "FIRST_PANEL",     "CARS_PANEL",      "MODE_PANEL",
      "LEVEL_PANEL",    "PLAY_PANEL", "LOAD_PANEL",      "PAUSE_PANEL",     "OVER_PANEL",
      "COUNT_PANEL",    "MSG_PANEL",  "MAP_PANEL",       "EXAM_PANEL",      "FLAG_PANEL",
      "P1_PANEL",       "P21_PANEL",  "P3_PANEL",        "P4_PANEL",        "P5_PANEL",
      "P6_PANEL",       "P7_PANEL",   "P8_PANEL",        "P9_PANEL",        "SET_PANEL",
      "SHOP_PANEL",     "DRAW_PANEL", "PAINT_PANEL",     "SIGNIN_PANEL",    "UPGRADE_PANEL",
      "LOOK_SCENE_ANI", "S321_ANI",   "Subscribe_Panel", "SuperGift_Panel", "ShopCar_Panel",
      "Rate_Panel"};
  const int index = static_cast<int>(state);
  // A number cast from outside 0 to 35 gives "?" instead of reading past the table.
  if (index < 0 || index >= static_cast<int>(kNames.size())) return "?";
  return kNames[index];
}

}  // namespace bike
