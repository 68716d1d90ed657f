#include "car/car_replay.h"

#include <bit>
#include <memory>

#include "car/catalogue/map.h"
#include "car/catalogue/race_link.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/race_context.h"
#include "car/race/race_program.h"
#include "car/screens/over_view.h"

namespace car {

namespace {
// Flag bits above the race counter: the once-per-installation tips the race
// showed, which its replay must show again (and no others).
constexpr int kTipShift = 16;
int& TipsShown() {
  static int shown = 0;
  return shown;
}
int TipBit(RaceTip tip) {
  return 1 << (kTipShift + static_cast<int>(tip));
}
void NoteTips(RaceContext& race) {
  race.takeFirstTip = [ask = race.takeFirstTip](RaceTip tip) {
    const bool first = ask && ask(tip);
    if (first) TipsShown() |= TipBit(tip);
    return first;
  };
}
}  // namespace

racing::replay::RaceHooks CarReplayHooks() {
  racing::replay::RaceHooks h;
  h.isRaceScene = [](int index) {
    return index >= kFirstRaceScene && index < kFirstRaceScene + kRaceMapCount;
  };
  h.describe = [](int index) {
    // The scene's builder links the catalogue as it starts; this is the same
    // reading, a moment earlier.
    LinkCarRace();
    const RaceContext& c = CarRace();
    racing::replay::RaceSetup s;
    s.map = index - kFirstRaceScene;
    s.mode = RaceModeName(c.mode);
    s.vehicle = c.carId;
    // The car's figures at its levels, exactly, and the traffic it meets.
    s.levels = {std::bit_cast<int>(c.car.maxSpeed),
                std::bit_cast<int>(c.car.acc),
                std::bit_cast<int>(c.car.brake),
                std::bit_cast<int>(c.car.fuel),
                c.aiNum,
                c.cameraType};
    s.flags = c.playGameNum ? c.playGameNum() : 0;
    // The race about to be built notes which tips it shows (unless a replay
    // lays its own race over it).
    TipsShown() = 0;
    if (!carRaceLinked) carRaceLinked = NoteTips;
    return s;
  };
  h.lateFlags = [] { return TipsShown(); };
  h.prepare = [](const racing::replay::RaceSetup& s) {
    const auto mode = ParseRaceMode(s.mode);
    if (!mode || s.map < 0 || s.map >= kRaceMapCount ||
        (s.vehicle >= 0 && s.levels.size() != 5 && s.levels.size() != 6))
      return -1;
    // A challenge is raced on the player's own car, on a map they have.
    if (s.vehicle < 0)
      if (const MapManager* maps = MapManager::Instance;
          maps && s.map < static_cast<int>(maps->mapList.size()) &&
          maps->mapList[static_cast<std::size_t>(s.map)].Locked())
        return racing::replay::kMapLocked;
    carRaceLinked = [s, mode = *mode](RaceContext& c) {
      c.mapId = s.map;
      c.mode = mode;
      // A watched race was paid, counted and scored the first time.
      if (racing::replay::Session::Get().watching()) {
        c.storeBestScore = nullptr;
        c.earnAchievement = nullptr;
        c.addCoins = nullptr;
        c.setPlayGameNum = nullptr;
      }
      if (s.vehicle < 0) {  // a challenge: the player's own car, recorded as usual
        NoteTips(c);
        return;
      }
      c.carId = s.vehicle;
      c.car.maxSpeed = std::bit_cast<float>(s.levels[0]);
      c.car.acc = std::bit_cast<float>(s.levels[1]);
      c.car.brake = std::bit_cast<float>(s.levels[2]);
      c.car.fuel = std::bit_cast<float>(s.levels[3]);
      c.aiNum = s.levels[4];
      // The camera the race began with, which steers how the car moves (the
      // first replays did not note it: theirs is the player's own).
      if (s.levels.size() > 5) c.cameraType = s.levels[5];
      const int played = s.flags & ((1 << kTipShift) - 1);
      c.playGameNum = [played] { return played; };
      // The tips the recorded race showed, each once.
      c.takeFirstTip = [left = std::make_shared<int>(s.flags)](RaceTip tip) {
        const bool show = (*left & TipBit(tip)) != 0;
        *left &= ~TipBit(tip);
        return show;
      };
      c.setPlayGameNum = nullptr;
    };
    return kFirstRaceScene + s.map;
  };
  h.release = [] { carRaceLinked = nullptr; };
  h.finished = [] {
    const OverViewPresenter* over = OverViewPresenter::Instance.get();
    return over && over->stage() == OverViewPresenter::Stage::Results;
  };
  h.score = [] {
    const GameController* race = LiveRace();
    return race ? static_cast<double>(race->score) : 0.0;
  };
  h.vehicle = []() -> platform::GameObject* {
    const GameController* race = LiveRace();
    const LineCarControl* car = race ? race->lineCarControl.get() : nullptr;
    return car ? car->gameObject() : nullptr;
  };
  h.distance = [] {
    const GameController* race = LiveRace();
    return race ? static_cast<double>(race->distance) : 0.0;
  };
  // The camera key is answered by the race itself, and the camera decides
  // how the car moves: its presses are played back as recorded.
  h.playedPresses = racing::replay::kCamera;
  h.switchView = [] {
    if (GameController* race = LiveRace()) race->SwitchView();
  };
  h.view = [] {
    const GameController* race = LiveRace();
    return race ? race->ViewIndex() : -1;
  };
  return h;
}

}  // namespace car
