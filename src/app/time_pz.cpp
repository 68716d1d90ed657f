#include "app/time_pz.h"

#include "platform/time/time.h"

namespace app {

void TimePZ::OnCreated() {
  // Count from now: otherwise the first frame would report all the time since
  // start-up as one step and every animation would jump to its end.
  lastTime = static_cast<float>(platform::Time::realtimeSinceStartup());
}

void TimePZ::OnFrame() {
  const float now = static_cast<float>(platform::Time::realtimeSinceStartup());
  DeltaTime = now - lastTime;
  lastTime = now;
}

}  // namespace app
