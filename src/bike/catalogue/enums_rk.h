#pragma once
// The bike variant's enumerations. Their numbers are compared by other code
// and some are stored as integers in the preferences: never renumber them.

#include "app/gateway/game_rk.h"

namespace bike {

// The life-cycle state the gateway reports to the Android side (NONE 0, MENU 1,
// EXIT 2, PAUSE 3, GAMEPLAY 4, GAMEOVER 5, MORE 6); the gateway owns it.
using GameStateRk = app::GameStateRk;

// Which screen is current. Each screen sets its own value when shown; the
// values nobody sets keep their numbers all the same.
enum class GameState : int {
  NONE = 0,
  EXIT_PANEL = 1,
  FIRST_PANEL = 2,
  CARS_PANEL = 3,
  MODE_PANEL = 4,
  LEVEL_PANEL = 5,
  PLAY_PANEL = 6,
  LOAD_PANEL = 7,
  PAUSE_PANEL = 8,
  OVER_PANEL = 9,
  COUNT_PANEL = 10,
  MSG_PANEL = 11,
  MAP_PANEL = 12,
  EXAM_PANEL = 13,
  FLAG_PANEL = 14,
  P1_PANEL = 15,
  P21_PANEL = 16,
  P3_PANEL = 17,
  P4_PANEL = 18,
  P5_PANEL = 19,
  P6_PANEL = 20,
  P7_PANEL = 21,
  P8_PANEL = 22,
  P9_PANEL = 23,
  SET_PANEL = 24,
  SHOP_PANEL = 25,
  DRAW_PANEL = 26,
  PAINT_PANEL = 27,
  SIGNIN_PANEL = 28,
  UPGRADE_PANEL = 29,
  LOOK_SCENE_ANI = 30,
  S321_ANI = 31,
  Subscribe_Panel = 32,
  SuperGift_Panel = 33,
  ShopCar_Panel = 34,
  Rate_Panel = 35,
};

// The name of a screen state as written in reports and logs ("CARS_PANEL").
const char* GameStateName(GameState state);

// The race mode chosen on the mode screen.
enum class GameModeRk : int { One = 0, Two = 1, Timer = 2, No = 3 };

// The vehicle family: which model set the garage and the race load.
enum class GameTypeRk : int { Car = 0, spee = 1 };

// The race camera; stored as an integer under "INT_CAMERA_CAR".
enum class CameraCarRk : int { Inside = 0, Back = 1 };

// The steering input; stored as an integer under "INT_CONTROL".
enum class ControlRk : int { Gyro = 0, Button = 1, SteeringWheel = 2 };

// A vehicle's grade. Nothing assigns it in this variant, so every vehicle is C.
enum class CarLevelRk : int { C = 0, B = 1, A = 2, S = 3, SS = 4, SSS = 5 };

}  // namespace bike
