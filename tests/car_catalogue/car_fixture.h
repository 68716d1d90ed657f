#pragma once
// A fresh car world per test: a store in memory, the shipped sheets (or a
// test's own), a fixed day of the month, captured log lines, and the gateway
// in bypass mode so that adverts and purchases are granted at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/gateway/game_interface.h"
#include "app/gateway/game_manager.h"
#include "app/player_prefs.h"
#include "car/catalogue/car.h"
#include "car/catalogue/game_context.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "car/catalogue/set.h"
#include "car/catalogue/sound_manager.h"
#include "content/car/car_sheets.h"
#include "platform/app/application.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace car_test {

class CarWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    platform::Audio::Install(platform::Audio::Backend::Silent);
    platform::SetLogCapture(
        [this](platform::LogLevel, const std::string& line) { log.push_back(line); });
    car::Player::today = [this] { return day; };
    content::RegisterCarSheets();
  }
  void TearDown() override {
    car::ResetCarStartUpForTests();
    cars.reset();
    maps.reset();
    data.reset();
    platform::Engine::Shutdown();
    platform::Audio::Shutdown();
    platform::Resources::ClearRegistry();
    platform::SceneManager::ClearRegistry();
    app::GameInterface::SetInterface(static_cast<app::GameInterface*>(nullptr));
    app::GameManager::bTestMode = false;
    platform::SetLogCapture(nullptr);
    platform::Prefs::Close();
  }

  // The catalogue on its own, as a launch builds it.
  void BuildCatalogue(int carCount = 8) {
    data.reset();
    data = std::make_unique<car::GameDataGet>();
    cars.reset();
    cars = std::make_unique<car::CarManager>(carCount);
    maps.reset();
    maps = std::make_unique<car::MapManager>();
  }

  // The whole start-up on an object, with carCount models of no shape.
  car::GameContext* StartUp(int carCount = 8) {
    // Held back as a scene build holds it: the models are set before it runs.
    platform::BeginDeferCreated();
    auto* go = platform::GameObject::Create("GameContext");
    auto* context = go->AddComponent<car::GameContext>();
    context->carModels.resize(carCount);
    platform::EndDeferCreated();
    app::GameManager::bTestMode = true;  // the start-up switched it off
    return context;
  }

  bool Logged(const std::string& part) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  int day = 12;
  std::vector<std::string> log;
  std::unique_ptr<car::GameDataGet> data;
  std::unique_ptr<car::CarManager> cars;
  std::unique_ptr<car::MapManager> maps;
};

}  // namespace car_test
