/*
 * Fills the race's context from the catalogue's singletons. Car figures, map, mode and settings
 * are copied as plain values, while the profile and the sounds are reached through callbacks that
 * look up their singleton again at each call. A source that is missing at link time is skipped,
 * and its context fields stay as they were.
 */
#include "car/catalogue/race_link.h"

#include <string>

#include "car/catalogue/car.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/catalogue/set.h"
#include "car/catalogue/sound_manager.h"
#include "car/race/race_context.h"

namespace car {

namespace {

// The tier whose key the race names ("On Fire - Bronze2"), or false.
bool TierOfKey(const std::string& key, Tier* out) {
  // Compares the whole key, case included; when no tier matches, out is left unwritten, so callers
  // must test the result first.
  for (int i = 0; i < kTierCount; ++i) {
    const auto t = static_cast<Tier>(i);
    if (key == InfoOf(t).key) {
      *out = t;
      return true;
    }
  }
  return false;
}

// Says yes once per tip: a flag that is still true is cleared as it is reported, so the next call
// for the same tip gets false. Without a profile no tip is due.
bool TakeTip(RaceTip tip) {
  PlayerManager* pm = PlayerManager::Instance;
  if (!pm) return false;
  switch (tip) {
    case RaceTip::HighSpeed:
      if (!pm->FristHS()) return false;
      pm->SetFristHS(false);
      return true;
    case RaceTip::OverTake:
      if (!pm->FristCC()) return false;
      pm->SetFristCC(false);
      return true;
    case RaceTip::OverTakeCombo:
      if (!pm->FristCCombo()) return false;
      pm->SetFristCCombo(false);
      return true;
    case RaceTip::ErrorRoad:
      if (!pm->FristErrorRoad()) return false;
      pm->SetFristErrorRoad(false);
      return true;
  }
  return false;
}

void LinkCar(RaceContext& race) {
  CarManager* cars = CarManager::Instance;
  if (!cars || !cars->currentCar) return;
  const Car& car = *cars->currentCar;
  race.carId = car.id;
  // These are copies of the current levels; a later upgrade reaches the race only through another
  // link.
  race.car.maxSpeed = car.CurrentMaxSpeed();
  race.car.acc = car.CurrentAcc();
  race.car.brake = car.CurrentBrake();
  race.car.fuel = car.CurrentFuel();
  race.carCount = static_cast<int>(cars->cars.size());
  race.carLocked = [](int id) {
    CarManager* m = CarManager::Instance;
    // An id outside the car list counts as locked, as does a missing manager.
    if (!m || id < 0 || id >= static_cast<int>(m->cars.size())) return true;
    return m->cars[static_cast<std::size_t>(id)].Locked();
  };
}

void LinkProfile(RaceContext& race) {
  if (!PlayerManager::Instance) return;
  race.storeBestScore = [](RaceMode mode, int score) {
    // The profile holds best scores for modes 0 to 2 only, so the mode No is kept out.
    if (PlayerManager::Instance && mode != RaceMode::No)
      PlayerManager::Instance->player.SetScore(static_cast<int>(mode), score);
  };
  race.earnAchievement = [](const std::string& key) {
    Tier t;
    if (TierOfKey(key, &t)) Player::Earn(t);
  };
  race.achievementEarned = [](const std::string& key) {
    Tier t;
    // The order matters: t has a value only once TierOfKey has returned true.
    return TierOfKey(key, &t) && Player::B(t);
  };
  race.takeFirstTip = TakeTip;
  race.playGameNum = [] {
    return PlayerManager::Instance ? PlayerManager::Instance->PlayGameNum() : 0;
  };
  race.setPlayGameNum = [](int n) {
    if (PlayerManager::Instance) PlayerManager::Instance->SetPlayGameNum(n);
  };
  race.addCoins = [](int coins) {
    if (PlayerManager::Instance) PlayerManager::Instance->AddCoins(coins);
  };
  race.rateShowed = [] { return PlayerManager::Instance && PlayerManager::Instance->RateShowed(); };
}

void LinkSounds(RaceContext& race) {
  if (!SoundManager::Instance) return;
  race.playSound = [](const std::string& name) {
    if (auto* s = SoundManager::Instance.get()) s->PlayAudio(name);
  };
  race.playSoundAt = [](const std::string& name, platform::Vec3 at) {
    if (auto* s = SoundManager::Instance.get()) s->PlayAudio(name, at);
  };
  race.playLoopSound = [](const std::string& name) {
    if (auto* s = SoundManager::Instance.get()) s->PlayLoopAuido(name);
  };
  race.stopLoopSound = [] {
    if (auto* s = SoundManager::Instance.get()) s->StopLoopAudio();
  };
  race.stopMusic = [] {
    if (auto* s = SoundManager::Instance.get()) s->StopBGM();
  };
}

}  // namespace

void LinkCarRace() {
  RaceContext& race = CarRace();
  LinkCar(race);
  if (MapManager* maps = MapManager::Instance; maps && maps->currentMap) {
    race.mapId = maps->currentMap->id;
    // The cast goes by number, so RaceMode must number its modes as ModeType does: Timer arrives
    // as 2.
    race.mode = static_cast<RaceMode>(static_cast<int>(maps->currentMap->type));
  }
  if (GameMgr* mgr = GameMgr::Instance) {
    race.aiNum = mgr->aiNum;
    race.over = false;
    race.showOverRateNum = mgr->showOverRateNum;
    race.lastGameTime = mgr->lastGameTime;
  }
  if (SetManager* set = SetManager::Instance) {
    race.control = static_cast<RaceControl>(set->set.ControlType());
    race.mute = set->SoundMute();
    race.useMirrors = set->UseMirrors();
    race.cameraType = set->set.CameraPoint();
  }
  LinkProfile(race);
  LinkSounds(race);
  // Comes last so that whatever it runs finds the values and callbacks already in place.
  carRaceLinked(race);
}

}  // namespace car
