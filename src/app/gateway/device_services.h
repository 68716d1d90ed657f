#pragma once
// How the device services are answered in this process, chosen on the
// command line of the desktop program:
//   --services simulator (default)  the built-in simulator answers every call,
//                                   with --services-policy grant|cancel|nofill|slow
//   --services editor               bypass mode: no Java calls, grants at once
// and, for the simulator, whether the consent library finds the device inside
// the European Economic Area.
//
// On Android the JNI bridge is installed instead and none of this runs.

#include <string>

#include "platform/java/simulator/device_simulator.h"

namespace platform {
class GameObject;
}

namespace app {

struct DeviceServicesChoice {
  std::string services = "simulator";
  std::string policy = "grant";
  bool inConsentArea = false;
  // Draw the simulator's device screens (off for quiet headless runs).
  bool drawOverlays = true;
};

// Installs the chosen services. Returns an error text for the command line
// ("unknown --services-policy: x"), empty on success.
std::string InstallDeviceServices(const DeviceServicesChoice& choice);
// The SDK's classes and members and the receiver's messages, as the game's
// Java side names them, for the simulator to play.
platform::java::SimulatedSdk SimulatedSdkNames();

// Takes the run's device services away (and the simulator's overlays with
// them), so that nothing of one run reaches the next in the same process.
void UninstallDeviceServices();

// The first scene's object that receives the Android side's messages and
// schedules adverts: named build::kAndroidReceiverObject, holding
// AndroidRecMsg and the Ads component, kept alive across scene loads.
platform::GameObject* CreateServicesObject();

}  // namespace app
