/*
 * Builds a JSON snapshot of the interface: the top screen names the state, the active scene's name
 * decides only when no screen is up, and the first text met under each name is kept.
 */
#include "car/screens/screens_report.h"

#include "car/catalogue/enums.h"
#include "car/screens/panel_base.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"

namespace car {

nlohmann::json ScreensReport() {
  nlohmann::json report;
  std::string state = "NONE";
  if (ScreenBase* top = ScreenBase::Top()) {
    state = top->StateName();
  } else if (platform::Scene* scene = platform::SceneManager::GetActiveScene()) {
    // Searching backwards from index 0 can match only there, so this is a prefix test.
    if (scene->name().rfind(SceneNames::PlayPrefix, 0) == 0) state = "RACE";
    if (scene->name() == SceneNames::Loading) state = "LOADING";
  }
  report["gameState"] = state;
  nlohmann::json texts = nlohmann::json::object();
  for (const auto& t : platform::EventSystem::Get().ActiveTexts())
    if (!texts.contains(t.name)) texts[t.name] = t.text;
  report["texts"] = std::move(texts);
  return report;
}

}  // namespace car
