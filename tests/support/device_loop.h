#pragma once
// The program's device services for a journey test: installed as the program
// installs them (with the simulator, drawing nothing), and the loop run as
// the program runs it: a frame unless a device screen covers the game, then
// the simulator's own clock.

#include <string>

#include "app/gateway/device_services.h"
#include "platform/java/java_bridge.h"
#include "platform/java/simulator/device_simulator.h"

namespace redline_test {

// The simulator, or null with the reason in *error.
inline platform::java::DeviceSimulator* InstallJourneyServices(const std::string& policy,
                                                               std::string* error) {
  app::DeviceServicesChoice services;
  services.policy = policy;
  services.drawOverlays = false;
  *error = app::InstallDeviceServices(services);
  if (!error->empty()) return nullptr;
  return dynamic_cast<platform::java::DeviceSimulator*>(platform::java::Java::bridge());
}

inline void LoopFor(platform::java::DeviceSimulator& sim, double seconds, double frame) {
  for (double t = 0; t < seconds; t += frame) sim.LoopStep();
}

// Loops until done() holds, for at most limit seconds; whether it held.
template <class Done>
bool LoopUntil(platform::java::DeviceSimulator& sim, Done done, double limit, double frame) {
  for (double t = 0; t < limit; t += frame) {
    if (done()) return true;
    sim.LoopStep();
  }
  return done();
}

}  // namespace redline_test
