#include "car/race/race_stand_in.h"

#include <algorithm>
#include <cmath>

#include "car/catalogue/car.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/game_mgr.h"
#include "car/catalogue/map.h"
#include "car/catalogue/set.h"
#include "car/race/car_model_names.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace car {

void RaceStandIn::OnCreated() {
  if (GameMgr::Instance) GameMgr::Instance->GameController = this;
  const Car* current = CarManager::Instance ? CarManager::Instance->currentCar : nullptr;
  const float topKmh = current && current->CurrentMaxSpeed() > 0 ? current->CurrentMaxSpeed() : 160;
  speed_ = topKmh * cruiseShare / 3.6f;
  if (!lanes.empty()) lane_ = std::min<int>(1, static_cast<int>(lanes.size()) - 1);
  if (auto* p = player.get()) x_ = p->transform().position().x;
  UseView(SetManager::Instance ? SetManager::Instance->CameraType() : 0);
  if (auto* text = txtMap.get(); text && MapManager::Instance && mapId >= 0 &&
                                 mapId < static_cast<int>(MapManager::Instance->mapList.size()))
    text->text = MapManager::Instance->mapList[mapId].MapName + "  -  " +
                 ModeTypeName(MapManager::Instance->mapList[mapId].type);
}

void RaceStandIn::OnDestroyed() {
  if (GameMgr::Instance && GameMgr::Instance->GameController.get() == this)
    GameMgr::Instance->GameController = nullptr;
}

void RaceStandIn::UseView(int view) {
  view_ = view;
  auto* p = player.get();
  auto* cam = camera.get();
  if (!p || !cam) return;
  platform::GameObject* anchor = p->FindChild(model::CameraAnchor(view));
  if (!anchor) return;
  cam->transform().SetParent(&anchor->transform(), false);
  cam->transform().SetLocalPosition({0, 0, 0});
  cam->transform().SetLocalEulerAngles({0, 0, 0});
  // The driver's hands belong in the cockpit view only.
  if (platform::GameObject* hand = p->FindChild(model::kHand)) hand->SetActive(view == 2);
}

bool RaceStandIn::BlockedAhead(int lane) const {
  const auto* p = player.get();
  if (!p || lane < 0 || lane >= static_cast<int>(lanes.size())) return false;
  const float z = p->transform().position().z;
  for (const auto& car : traffic)
    if (const auto* t = car.get()) {
      const platform::Vec3 tp = t->transform().position();
      if (std::fabs(tp.x - lanes[lane]) < 1.6f && tp.z > z - 5 && tp.z < z + 26) return true;
    }
  return false;
}

void RaceStandIn::OnFrame() {
  using platform::Input;
  using platform::Key;
  if (Input::GetKeyDown(Key::Escape)) {
    platform::SceneManager::LoadScene(SceneNames::Start);
    return;
  }
  auto* p = player.get();
  if (!p) return;
  const float dt = platform::Time::deltaTime();
  const int laneCount = static_cast<int>(lanes.size());
  if (laneCount > 0) {
    if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::A)) lane_ = std::max(0, lane_ - 1);
    if (Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::D))
      lane_ = std::min(laneCount - 1, lane_ + 1);
    // Left alone, the driver moves out of a lane that has a car close ahead.
    if (BlockedAhead(lane_)) {
      for (int step : {1, -1})
        if (lane_ + step >= 0 && lane_ + step < laneCount && !BlockedAhead(lane_ + step)) {
          lane_ += step;
          break;
        }
    }
    x_ += (lanes[lane_] - x_) * std::min(1.0f, 4.0f * dt);
  }
  distance_ += speed_ * dt;
  platform::Vec3 pos = p->transform().position();
  const float steer = laneCount > 0 ? std::clamp((lanes[lane_] - x_) * 0.25f, -1.0f, 1.0f) : 0;
  p->transform().SetPosition({x_, pos.y, pos.z + speed_ * dt});
  p->transform().SetEulerAngles({0, steer * 8, 0});
  pos = p->transform().position();
  if (Input::GetKeyDown(Key::C)) UseView((view_ + 1) % 4);

  // Road pieces that fall behind leapfrog to the front.
  const int pieces = static_cast<int>(roadPieces.size());
  for (const auto& piece : roadPieces)
    if (auto* r = piece.get()) {
      platform::Vec3 rp = r->transform().position();
      if (rp.z + pieceLength < pos.z - 20) {
        rp.z += pieceLength * static_cast<float>(pieces);
        r->transform().SetPosition(rp);
      }
    }
  // Traffic drives on, is overtaken and comes back far ahead.
  int i = 0;
  for (const auto& car : traffic) {
    ++i;
    auto* t = car.get();
    if (!t) continue;
    platform::Vec3 tp = t->transform().position();
    tp.z += trafficSpeed * dt;
    if (tp.z < pos.z - 15) {
      tp.z += 220 + 13.0f * static_cast<float>(i % 5);
      if (laneCount > 0) tp.x = lanes[(i * 7 + static_cast<int>(distance_)) % laneCount];
    }
    t->transform().SetPosition(tp);
  }
  if (auto* text = txtSpeed.get())
    text->text = std::to_string(static_cast<int>(std::lround(speed_ * 3.6f))) + " KM/H   " +
                 std::to_string(static_cast<int>(distance_)) + " M";
}

}  // namespace car
