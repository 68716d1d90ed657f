/*
 * Builds a race when its scene starts and then passes the engine's steps on to it. OnCreated
 * publishes the instance, and OnStart places the car, creates the controller, fills in its
 * references and calls InitPlayer. From then on the physics step runs GameUpdate and the late
 * frame runs the camera. If the car cannot be built, no controller exists and both steps do
 * nothing.
 */
#include "car/race/game_play.h"

#include <string>

#include "car/race/autopilot.h"
#include "car/race/car_parts.h"
#include "car/race/game_controller.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/race_contract.h"
#include "car/race/race_layers.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace car {

// Defined here, like the destructor, because the header only declares GameController, and the
// unique_ptr needs the full type to delete it.
GamePlay::GamePlay() = default;
// A copy (a template instantiated) starts without a race.
GamePlay::GamePlay(const GamePlay& other)
    : Component(other),
      openAiCarLight(other.openAiCarLight),
      spawnParent(other.spawnParent),
      CameraFollow3(other.CameraFollow3),
      follow(other.follow),
      TirggerScoreCar(other.TirggerScoreCar) {}
GamePlay::~GamePlay() = default;

// Null outside a race scene and until OnStart has created the controller, so callers must test it.
GameController* LiveRace() {
  GamePlay* play = GamePlay::Instance.get();
  return play ? play->controller.get() : nullptr;
}

void GamePlay::OnCreated() {
  Instance = this;
  ConfigureCarRaceLayers();
}

void GamePlay::OnStart() {
  namespace rc = race_contract;
  RaceContext& c = CarRace();
  const platform::Vec3 own = transform()->position();
  // x and y are the fixed place of the scene's camera anchor, 7 above this object; z is no
  // position but the distance kept behind the car.
  follow = {own.x, own.y + 7, 8.05f};
  // A finished race leaves this flag set in the shared context, and a set flag would block skids
  // and crashes in the new one.
  c.over = false;

  // The current car's model, where this object stands.
  const std::string path = rc::kCarModelPath + std::to_string(c.carId);
  std::shared_ptr<platform::Prefab> model;
  if (platform::Resources::Has(path)) model = platform::Resources::Load<platform::Prefab>(path);
  if (!model) {
    platform::LogError("The car race has no model \"" + path + "\"");
    return;
  }
  platform::GameObject* carObject = platform::Instantiate(*model, own, transform()->rotation());
  auto* car = carObject->GetComponent<LineCarControl>();
  if (!car) {
    platform::LogError("The car model \"" + path + "\" has no LineCarControl");
    return;
  }
  if (RoadSetting* road = RoadSetting::Instance.get()) {
    // The barriers stop the car with its side against them.
    const float halfWidth = car->collider ? car->collider->size.x * 0.5f : 0.9f;
    // With a collider 1.8 wide and a barrier at 5, the car's centre may go as far as 5 - 0.9 =
    // 4.1.
    car->roadLimitX = road->barrierX - halfWidth;
  }

  // The controller is stored and its references are filled before InitPlayer, which reads them;
  // the countdown it may start also compares the controller with LiveRace().
  controller = std::make_unique<GameController>();
  controller->mode = c.mode;
  controller->gamePlay = this;
  controller->lineCarControl = car;
  controller->spawnParent = spawnParent;

  if (c.addAudioSource)
    if (LineCarAudio* audio = car->lineCarAudio.get(); audio && audio->source)
      c.addAudioSource(*audio->source);
  if (c.stopMusic) c.stopMusic();

  // Prepares the traffic pool.
  if (PoolW* pool = PoolW::Instance.get()) pool->Init(pool->ais, c.aiNum);

  controller->InitPlayer();

  const int played = c.playGameNum ? c.playGameNum() : 0;
  // The number is read before it is raised, so the reminder appears in the race that finds exactly
  // one played before.
  if (played == 1) RaceScreens::Current().CreateReminder();
  if (c.setPlayGameNum) c.setPlayGameNum(played + 1);

  if (InputSystem* input = InputSystem::Instance.get()) {
    input->lineCarControl = car;
    input->SetEnabled(true);
  }
  if (AutopilotEnabled()) carObject->GetOrAddComponent<CarAutopilot>();
  setUp_ = true;
}

void GamePlay::OnPhysicsStep() {
  if (controller) controller->GameUpdate();
}

void GamePlay::OnLateFrame() {
  if (controller) controller->ChangeCameraPosition();
}

void GamePlay::OnDestroyed() {
  // An instance that has since been replaced by another GamePlay must not clear the newer one's
  // entry.
  if (Instance.get() == this) Instance = nullptr;
}

}  // namespace car
