#include "car/race/race_focus_pause.h"

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/race_screens.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "racing/focus_pause.h"

namespace car {

void AddRaceFocusPause(platform::GameObject* host) {
  auto* guard = host->AddComponent<racing::FocusPause>();
  // Not during the countdown (the race clock is held already) nor after the end.
  guard->racing = [] {
    const GameController* race = LiveRace();
    return race && race->start && !race->over && platform::Time::timeScale() > 0;
  };
  guard->pause = [] { RaceScreens::Current().ShowPause(); };
}

}  // namespace car
