/*
 * Fills two text lines once at start from the player, car and map singletons, skipping whatever is
 * absent. After that each frame turns the stands and watches for input or the idle timeout. Either
 * one calls Go, which requests the loading scene.
 */
#include "car/menu/start_stand_in.h"

#include "car/catalogue/sound_manager.h"
#include "car/catalogue/car.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/map.h"
#include "car/catalogue/player.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace car {

void StartStandIn::OnStart() {
  if (auto* text = txtProfile.get(); text && PlayerManager::Instance) {
    const Player& p = PlayerManager::Instance->player;
    text->text = "COINS " + std::to_string(p.coins) + "    BEST " +
                 std::to_string(PlayerManager::Instance->BasetScore()) + "    LAUNCH " +
                 std::to_string(p.openApplicationNum);
  }
  if (auto* text = txtCar.get(); text && CarManager::Instance && CarManager::Instance->currentCar) {
    const Car& c = *CarManager::Instance->currentCar;
    std::string line =
        c.CarnName + "  -  " + std::to_string(static_cast<int>(c.CurrentMaxSpeed())) + " KM/H";
    if (MapManager::Instance && MapManager::Instance->currentMap)
      line += "  -  " + MapManager::Instance->currentMap->MapName;
    text->text = line;
  }
}

void StartStandIn::OnFrame() {
  // Unscaled time keeps the stands turning and the idle clock running even at a time scale of 0.
  // At 18 degrees per second a full turn takes 20 s.
  const float dt = platform::Time::unscaledDeltaTime();
  for (const auto& stand : stands)
    if (auto* go = stand.get()) {
      const platform::Vec3 e = go->transform().localEulerAngles();
      go->transform().SetLocalEulerAngles({e.x, e.y + turnDegreesPerSecond * dt, e.z});
    }
  // The stands above keep turning after Go, but input and the timer are ignored.
  if (leaving_) return;
  using platform::Input;
  using platform::Key;
  const bool asked = Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space) ||
                     Input::GetMouseButtonDown(0) || !Input::touches().empty();
  waited_ += dt;
  if (asked || waited_ >= idleSeconds) Go();
}

void StartStandIn::Go() {
  // Nothing here clears this flag, so the click sound and the load request happen once, however
  // many frames pass before the scene changes.
  leaving_ = true;
  if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAudio(MusicName::PlayClick);
  platform::SceneManager::LoadScene(SceneNames::Loading);
}

}  // namespace car
