/*
 * Builds a JSON snapshot of the game state, the player's totals and the visible texts, read at the
 * moment of the call with nothing kept between calls.
 */
#include "bike/screens/screens_report.h"

#include "bike/catalogue/enums_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/screens/over_panel.h"
#include "platform/ui/event_system.h"

namespace bike {

namespace {
const char* StageName(OverPanel::Stage stage) {
  switch (stage) {
    case OverPanel::Stage::None:
      return "None";
    case OverPanel::Stage::Broken:
      return "Broken";
    case OverPanel::Stage::Continue:
      return "Continue";
    case OverPanel::Stage::Results:
      return "Results";
  }
  // Reached only by a value that none of the cases covers.
  return "None";
}
}  // namespace

nlohmann::json ScreensReport() {
  nlohmann::json report;
  report["gameState"] = GameStateName(GameMgrRk::GameState());
  const PlayerRk& player = PlayerManagerRk::Instance().player;
  report["profile"] = {{"coins", player.Coins()},
                       {"highScore", player.HighScore()},
                       {"playCount", player.PlayCount()}};
  // Starting from an empty object keeps "texts" an object when no text is active; a default json
  // value would be reported as null.
  nlohmann::json texts = nlohmann::json::object();
  for (const auto& t : platform::EventSystem::Get().ActiveTexts())
    if (!texts.contains(t.name)) texts[t.name] = t.text;
  report["texts"] = std::move(texts);
  // The key is left out when there is no OverPanel, so a reader must accept its absence.
  if (OverPanel::Instance) report["raceEnd"] = StageName(OverPanel::Instance->stage());
  return report;
}

}  // namespace bike
