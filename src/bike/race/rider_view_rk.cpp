#include "bike/race/rider_view_rk.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "platform/core/game_object.h"

namespace bike {

namespace {
bool CameraInside() {
  return GameMgrRk::Instance().game.CameraCar() == CameraCarRk::Inside;
}
}  // namespace

void RiderViewRk::OnStart() {
  Apply(CameraInside());
}

void RiderViewRk::OnLateFrame() {
  // After the camera key's frame, so the switch and the new view land together.
  if (const bool in = CameraInside(); in != inside_) Apply(in);
}

void RiderViewRk::Apply(bool inside) {
  inside_ = inside;
  if (cockpit) cockpit->SetActive(inside);
  if (rider) rider->SetActive(!inside);
}

}  // namespace bike
