/*
 * Steps the object along its own forward axis each frame, scaled by frame time so pace ignores
 * frame rate.
 */
#include "bike/race/move_car_rk.h"

#include "bike/race/car_controller_line_rk.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace bike {

void MoveCarRk::OnFrame() {
  platform::Transform* t = transform();
  t->SetPosition(t->position() +
                 t->rotation() *
                     platform::Vec3(0, 0, speed * kKmhToMs * platform::Time::deltaTime()));
}

}  // namespace bike
