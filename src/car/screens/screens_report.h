#pragma once
// What the car screens add to the program's report: the screen on top by
// name, and every active text of the shown screens by object name.

#include <nlohmann/json.hpp>

namespace car {

// { "gameState": "GARAGE", "texts": { "txtPlayerCoin": "1200", ... } }
// gameState is MENU, GARAGE, PAINT, MAP, MODE, SETTINGS, MESSAGE, OFFER,
// RATE, QUIT, SIGN, PROMOTION or LOADING; RACE in a race; NONE elsewhere.
// Texts sharing a name report the first one drawn.
nlohmann::json ScreensReport();

}  // namespace car
