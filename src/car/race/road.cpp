/*
 * Moves the road ahead, answers the trigger volumes, drives the police car and places the time
 * pickups. The player entering TriggerNextRoad makes RoadSetting shift one segment, while the
 * other volumes score, track or hand back traffic. PoliceCar steers in the physics step from lane
 * rays and the player's position. SpawnTime reuses a single pickup object, and AddTime raises a
 * flag on the race while the player is inside. The live race is looked up when needed, and its
 * absence skips the work that depends on it.
 */
#include "car/race/road.h"

#include <algorithm>
#include <cmath>

#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/line_car_control.h"
#include "car/race/race_context.h"
#include "car/race/race_contract.h"
#include "car/race/race_screens.h"
#include "car/race/traffic.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/resources/prefab.h"
#include "platform/time/time.h"

namespace car {

using platform::Vec3;
namespace rc = race_contract;

// --- road ---------------------------------------------------------------------------------

void RoadSetting::SetNextRoad() {
  const int n = static_cast<int>(roads.size());
  if (n == 0) return;
  // currentRoad is a public field, so it is brought into the list before it serves as an index.
  currentRoad = std::clamp(currentRoad, 0, n - 1);
  // With more than four segments two are hidden: the one about to move and the one moved by the
  // last call. With n = 5 and currentRoad = 0, before is (0 + 4) % 5 = 4, so segments 0 and 4 go
  // dark; segment 0 shows again two calls later.
  if (n > 4) {
    for (auto& r : roads)
      if (r) r->SetActive(true);
    const int before = (currentRoad + n - 1) % n;
    if (roads[static_cast<std::size_t>(currentRoad)])
      roads[static_cast<std::size_t>(currentRoad)]->SetActive(false);
    if (roads[static_cast<std::size_t>(before)])
      roads[static_cast<std::size_t>(before)]->SetActive(false);
  }
  if (platform::GameObject* segment = roads[static_cast<std::size_t>(currentRoad)].get()) {
    platform::Transform& t = segment->transform();
    Vec3 p = t.localPosition();
    // z shifts from where the segment stands, while x and y are set outright from v.
    p.z += b ? -distance : distance;
    p.x = v.x;
    p.y = v.y;
    t.SetLocalPosition(p);
  }
  // The index moves on even past an empty entry, so one missing segment does not stall the others.
  currentRoad = (currentRoad + 1) % n;
}

// --- triggers ----------------------------------------------------------------------------

void TriggerHideCar::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject* go = other.gameObject();
  if (go->CompareTag(rc::kTagAI)) {
    // The car goes back through the pool when there is one, since the pool keeps lists of active
    // and waiting cars; without a pool it is just switched off.
    if (PoolW* pool = PoolW::Instance.get())
      pool->HideAICar(go);
    else
      go->SetActive(false);
  } else if (go->CompareTag(rc::kTagAddTime)) {
    go->SetActive(false);
  }
}

void TriggerNextRoad::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject()->CompareTag(rc::kTagPlayer)) return;
  if (RoadSetting* road = RoadSetting::Instance.get()) road->SetNextRoad();
}

void TriggerScore::OnTriggerExit(platform::Collider& other) {
  platform::GameObject* go = other.gameObject();
  if (!go->CompareTag(rc::kTagAI) || CarRace().over) return;
  GameController* race = LiveRace();
  if (!race) return;
  // The argument is true when the traffic car is at a greater x than this trigger, and false at
  // equal x.
  race->OverTake(go->transform().position().x > transform()->position().x);
}

void TriggerStar::OnStart() {
  Hide();
}

// Colliders still inside at this moment may report their exit later; OnTriggerExit stops the count
// at zero for that case.
void TriggerStar::Hide() {
  touching = 0;
  if (go) go->SetActive(false);
}

void TriggerStar::OnTriggerEnter(platform::Collider& other) {
  const platform::GameObject* o = other.gameObject();
  if (!o->CompareTag(rc::kTagAI) && !o->CompareTag(rc::kTagWall) && !o->CompareTag(rc::kTagPolice))
    return;
  // Contacts are counted because several can overlap: with two inside, the first exit leaves 1 and
  // the spark stays lit.
  ++touching;
  if (go) {
    go->transform().SetPosition(transform()->position());
    go->SetActive(true);
  }
}

void TriggerStar::OnTriggerExit(platform::Collider& other) {
  const platform::GameObject* o = other.gameObject();
  if (!o->CompareTag(rc::kTagAI) && !o->CompareTag(rc::kTagWall) && !o->CompareTag(rc::kTagPolice))
    return;
  // Without the floor at zero, an exit after Hide would leave -1, and a later enter and exit would
  // end at -1 again and never switch the spark off.
  touching = std::max(0, touching - 1);
  if (touching == 0 && go) go->SetActive(false);
}

void TriggerStarFont::OnTriggerEnter(platform::Collider& other) {
  platform::GameObject* go = other.gameObject();
  // Check keeps a car from being listed twice when it enters more than once.
  if (go->CompareTag(rc::kTagAI) && !Check(go)) cars.emplace_back(go);
}

void TriggerStarFont::OnTriggerExit(platform::Collider& other) {
  platform::GameObject* go = other.gameObject();
  // Entries whose reference has become empty are dropped in the same pass.
  std::erase_if(cars, [go](auto& r) { return !r || r.get() == go; });
}

bool TriggerStarFont::Check(platform::GameObject* go) const {
  return std::any_of(cars.begin(), cars.end(), [go](auto& r) { return r.get() == go; });
}

// --- police --------------------------------------------------------------------------------

void PoliceCar::OnStart() {
  if (!audio) audio = gameObject()->GetComponent<platform::AudioSource>();
  if (audio && !CarRace().mute) {
    audio->loop = true;
    audio->Play();
  }
  if (!player)
    if (GameController* race = LiveRace()) player = race->lineCarControl;
  // A first scan gives the lanes real distances before the timed scans of OnPhysicsStep begin.
  Scan();
}

// At 51 from the player, t is (51 - 12) / 78 = 0.5, so left is 0.5 and the volume 0.32 * 0.25 =
// 0.08.
float PoliceCar::SirenVolume(float distance) {
  const float t = (distance - kSirenNear) / (kSirenFar - kSirenNear);
  const float left = 1 - std::clamp(t, 0.0f, 1.0f);
  return kSirenVolume * left * left;  // a square law: nearer to how far sounds fade
}

float PoliceCar::LaneDistance(int lane) const {
  return hitSomething[lane] ? hit[lane].distance : kScanLength;
}

void PoliceCar::Scan() {
  // Four is the size of hit and hitSomething, so further lane origins are ignored.
  for (int i = 0; i < 4 && i < static_cast<int>(roadWays.size()); ++i) {
    // Cleared first, so a lane without an origin counts as open for the whole scan length;
    // OnPhysicsStep checks the origin before it steers there.
    hitSomething[i] = false;
    if (!roadWays[static_cast<std::size_t>(i)]) continue;
    const Vec3 origin = roadWays[static_cast<std::size_t>(i)]->transform().position();
    hitSomething[i] = platform::Physics::Raycast(origin, {0, 0, 1}, kScanLength, lm, &hit[i]);
  }
}

void PoliceCar::OnPhysicsStep() {
  // The player's car may not have existed at OnStart, so the lookup is repeated until it succeeds.
  if (!player)
    if (GameController* race = LiveRace()) player = race->lineCarControl;
  LineCarControl* car = player.get();
  if (!car) return;
  const float dt = platform::Time::deltaTime();
  platform::Transform& self = *transform();
  Vec3 pos = self.position();
  const Vec3 carPos = car->transform()->position();

  // Once it has been more than d ahead it blocks: just under the player's
  // speed while it leads by more than 10, faster the closer the player comes,
  // so that it never drops back behind.
  const bool blocking = pos.z > carPos.z + d;
  const float lead = pos.z - carPos.z;
  // The player's speed over the road: in the chase view the car covers 1.3
  // times its own speed, so its speed alone would leave the police behind.
  const float groundSpeed =
      playerZ_ == kNoZ || dt <= 0 ? car->CurrentSpeed * 0.277f : (carPos.z - playerZ_) / dt;
  // Stored after groundSpeed has been worked out, so the next step measures the distance covered
  // in between.
  playerZ_ = carPos.z;
  if (blocking) {
    // With a lead of 10 or more the target is groundSpeed - 2; with 5 it is groundSpeed - 2 + 4,
    // faster than the player. The two balance at a lead of 7.5.
    const float target = groundSpeed - 2 + std::clamp(10 - lead, 0.0f, 10.0f) * 0.8f;
    speed += (target - speed) * std::clamp(dt, 0.0f, 1.0f);
    // d gives the switch some slack: blocking starts at a lead above 10 but then lasts as long as
    // the police car is ahead at all, so it does not flicker between the two modes.
    d = 0;
  } else {
    d = 10;
    speed += 5 * dt;
    // The lane origins hang under road, so moving it just behind the police car makes the next
    // rays start there.
    if (road) {
      const Vec3 r = road->transform().position();
      road->transform().SetPosition({r.x, pos.y, pos.z - 2});
    }
    t += dt;
    if (t >= 0.2f) {
      t = 0;
      Scan();
    }
  }

  // The lane with the most room ahead (the lower lane on a tie).
  int best = 0;
  const int lanes = std::min(4, static_cast<int>(roadWays.size()));
  for (int i = 1; i < lanes; ++i)
    if (LaneDistance(i) > LaneDistance(best)) best = i;
  // When the chosen lane has no origin, the earlier gotoRoad is kept.
  if (lanes > 0 && roadWays[static_cast<std::size_t>(best)]) {
    roadId = best;
    gotoRoad = roadWays[static_cast<std::size_t>(best)]->transform().position().x;
    dis = LaneDistance(best);
  }

  pos += self.forward() * (speed * dt);
  for (auto* w : {Wheel1.get(), Wheel2.get()})
    if (w)
      w->transform().SetLocalRotation(w->transform().localRotation() *
                                      platform::EulerDegrees(speed, 0, 0));
  for (auto* l : {BlueLight.get(), RedLight.get()})
    if (l)
      l->transform().SetLocalRotation(l->transform().localRotation() *
                                      platform::EulerDegrees(0, 10, 0));

  if (!blocking) {
    const float dx = gotoRoad - pos.x;
    if (std::abs(dx) > 0.2f) {
      // The step is at most the distance left, so the car cannot overshoot the lane and swing
      // back; within 0.2 of it the car stops correcting.
      const float stepX = std::min(std::abs(dx), 5 * dt);
      pos.x += dx > 0 ? stepX : -stepX;
      steer = dx > 0 ? 1.0f : -1.0f;
    } else {
      steer = 0;
    }
  } else {
    const float dx = carPos.x - pos.x;
    float want = 0;
    if (std::abs(dx) > 0.2f) {
      // While blocking it slides towards the player's own x, at a rate that grows with speed: at
      // speed 50 it covers 50 * 0.04 = 2 units a second.
      const float stepX = std::min(std::abs(dx), speed * 0.04f * dt);
      pos.x += dx > 0 ? stepX : -stepX;
      want = dx > 0 ? 1.0f : -1.0f;
    }
    steer += (want - steer) * std::clamp(2 * dt, 0.0f, 1.0f);
  }
  self.SetPosition(pos);
  if (audio) audio->volume = SirenVolume(glm::distance(pos, carPos));
  if (body) {
    // Just the body child leans into the turn, by up to angle degrees; the object itself keeps its
    // heading, which the forward movement above relies on.
    const platform::Quat target = platform::EulerDegrees(0, steer * angle, 0);
    platform::Transform& b = body->transform();
    b.SetLocalRotation(
        glm::slerp(b.localRotation(), target, std::clamp(angleSpeed * dt, 0.0f, 1.0f)));
  }
}

// --- time pickups -----------------------------------------------------------------------------

void SpawnTime::OnCreated() {
  // CarRace().mode has to be set before this component is created, because it is read once here.
  SetEnabled(CarRace().mode == RaceMode::Timer);
}

void SpawnTime::OnStart() {
  if (addTime) {
    go = platform::Instantiate(*addTime);
    go->SetActive(false);
  }
  // The lane positions are copied at the start; without a RoadSetting the list stays empty and
  // OnFrame places nothing.
  if (RoadSetting* road = RoadSetting::Instance.get()) roadWay = road->roadWay;
}

void SpawnTime::OnFrame() {
  // The timer also runs while a pickup is out. With restartime at 5, one that vanishes after 8 s
  // is placed again on the next frame.
  timer += platform::Time::deltaTime();
  if (timer <= restartime || !go || go->activeSelf() || roadWay.empty()) return;
  // Nothing is placed before the race clock runs.
  const GameController* race = LiveRace();
  if (!race || !race->start) return;
  const int lane =
      platform::Random::Range(0, static_cast<int>(std::min<std::size_t>(4, roadWay.size())));
  const Vec3 own = transform()->position();
  pos = {roadWay[static_cast<std::size_t>(lane)], own.y, own.z};
  go->transform().SetPosition(pos);
  go->SetActive(true);
  timer = 0;
}

void AddTime::OnFrame() {
  const GameController* race = LiveRace();
  if (!race || !race->lineCarControl) return;
  // Switching it off here runs OnDisabled and frees the pickup to be placed again.
  if (transform()->position().z < race->lineCarControl->transform()->position().z - 50)
    gameObject()->SetActive(false);
}

void AddTime::OnDisabled() {
  // The flag is tested first, so a pickup that vanishes with nobody inside leaves the screens
  // alone.
  if (GameController* race = LiveRace(); race && race->addTime) {
    race->addTime = false;
    RaceScreens::Current().SetTimeAttention(false);
  }
}

void AddTime::OnTriggerEnter(platform::Collider& other) {
  if (!other.gameObject()->CompareTag(rc::kTagPlayer)) return;
  if (GameController* race = LiveRace()) race->addTime = true;
  RaceScreens::Current().SetTimeAttention(true);
}

void AddTime::OnTriggerExit(platform::Collider& other) {
  if (!other.gameObject()->CompareTag(rc::kTagPlayer)) return;
  if (GameController* race = LiveRace()) race->addTime = false;
  RaceScreens::Current().SetTimeAttention(false);
}

// --- straight-ahead mover -----------------------------------------------------------------------

void Move::OnStart() {
  if (PoolW* pool = PoolW::Instance.get(); pool && !ais.empty()) pool->Init(ais, 5);
}

void Move::OnPhysicsStep() {
  transform()->Translate(transform()->forward() * (speed * platform::Time::deltaTime()));
}

}  // namespace car
