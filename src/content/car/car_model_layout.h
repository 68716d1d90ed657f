#pragma once
// What every player car template holds, by child name, for the race and the
// garage to find ("Body/Light" is the headlight object the race switches).
//
//   Car<i>                       tag "Player", PlayShare, kinematic body, box collider
//     Body                       the visual body: paint (material "_Color") and trim
//       Light                    head lamps, switched on and off
//       RearLight                brake lamps
//       Wheels/Wheel0..3         front left, front right, rear left, rear right
//       Flame                    nitro flame at the exhaust, off until used
//     Light                      the headlight beam's anchor, off in the garage
//     CameraPoint                the cockpit camera's pivot at the driver's eye
//     SteeringWheel              turns about its own z
//       Hand                     the driver's gloves on the wheel (hidden in the garage)
//     SpeedPointer, GearPointer  needle pivots on the dashboard (turn about z)
//     CameraFollow1..3           chase-camera anchors of views 0, 1 and 3
//     BackCamera                 the rear-view mirror's eye, facing back
//     LeftSkid, RightSkid        rear tyre contact points
//     Shadow                     the soft blob under the car

#include "car/race/car_model_names.h"

namespace content::car_layout {

using namespace car::model;

// Resource paths of the templates.
inline constexpr const char* kCarPrefix = "Cars/Car";          // + id 0..7
inline constexpr const char* kTrafficPrefix = "AiCars/CarAI";  // + model 0..9
inline constexpr const char* kPolice = "AiCars/Police";

}  // namespace content::car_layout
