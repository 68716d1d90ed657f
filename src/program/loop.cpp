#include "program/loop.h"

#include "platform/core/engine.h"
#include "platform/java/simulator/device_simulator.h"

namespace program {

bool LoopIteration(double elapsedSeconds, double frameSeconds, int gameFrame) {
  platform::java::DeviceSimulator* services = platform::java::Simulator();
  const bool frame = gameFrame >= 0 ? gameFrame == 1 : !services || !services->covering();
  if (frame && frameSeconds >= 0)
    platform::Engine::Get().Frame(frameSeconds);
  else if (frame)
    platform::Engine::Get().Frame();
  if (services) services->Update(elapsedSeconds);
  return frame;
}

}  // namespace program
