#pragma once
// What the screens add to the program's report: the screen state by name, the
// player's profile, and every active text of the shown screens by object name.

#include <nlohmann/json.hpp>

namespace bike {

// { "gameState": "PLAY_PANEL", "profile": { "coins", "highScore", "playCount" },
//   "texts": { "txtScore": "1234", ... }, "raceEnd": "None|Broken|Continue|Results" }
// Texts sharing a name report the first one drawn.
nlohmann::json ScreensReport();

}  // namespace bike
