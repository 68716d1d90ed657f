#include "bike/race/rider_view_rk.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "platform/core/game_object.h"

namespace bike {

namespace {
// The view shown (a replay's watcher may have turned it from the race's camera).
bool CameraInside() {
  const CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
  const CameraCarRk view = car ? car->ViewCamera() : GameMgrRk::Instance().game.CameraCar();
  return view == CameraCarRk::Inside;
}
}  // namespace

void RiderViewRk::OnStart() {
  if (Racing()) Apply(CameraInside());
}

void RiderViewRk::OnLateFrame() {
  if (!Racing()) {
    // A display copy (the garage's) keeps the rider as the garage left it.
    if (cockpit && cockpit->activeSelf()) cockpit->SetActive(false);
    inside_ = false;
    return;
  }
  // After the camera key's frame, so the switch and the new view land together.
  if (const bool in = CameraInside(); in != inside_) Apply(in);
}

bool RiderViewRk::Racing() const {
  // Only the race's own vehicle: any other copy is a display (the garage's,
  // which strips the controller at the end of its first frame), seen from outside.
  const auto* car = gameObject()->GetComponent<CarControllerLineRk>();
  return car && PlayerCarsInPlayRk::Instance().playerCar.get() == car;
}

void RiderViewRk::Apply(bool inside) {
  inside_ = inside;
  if (cockpit) cockpit->SetActive(inside);
  if (rider) rider->SetActive(!inside);
  for (auto& part : outsideOnly)
    if (part) part->SetActive(!inside);
}

}  // namespace bike
