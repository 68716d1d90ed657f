#pragma once
// The children every car model carries, by name, for the race and the garage
// to find; the content that builds the models uses the same names.

namespace car::model {

inline constexpr const char* kBody = "Body";
inline constexpr const char* kHeadLamps = "Body/Light";
inline constexpr const char* kBrakeLamps = "Body/RearLight";
inline constexpr const char* kWheels = "Body/Wheels";
inline constexpr const char* kFlame = "Body/Flame";
inline constexpr const char* kLight = "Light";
inline constexpr const char* kSteeringWheel = "SteeringWheel";
inline constexpr const char* kHand = "SteeringWheel/Hand";
inline constexpr const char* kSpeedPointer = "SpeedPointer";
inline constexpr const char* kGearPointer = "GearPointer";
// The car's camera anchors of views 0, 1 and 3: the chase camera, the
// driver's eye and the bonnet. View 2 trails the car from the race scene's own
// "CameraFollow3", so no car carries that name.
inline constexpr const char* kFollow[3] = {"CameraFollow1", "CameraFollow2", "CameraFollow4"};
inline constexpr const char* kCockpit = kFollow[1];
inline constexpr const char* kBackCamera = "BackCamera";
inline constexpr const char* kLeftSkid = "LeftSkid";
inline constexpr const char* kRightSkid = "RightSkid";
inline constexpr const char* kShadow = "Shadow";

// The car's anchor of camera view 0..3; null for view 2, the scene's.
inline const char* CameraAnchor(int view) {
  switch (view) {
    case 1:
      return kCockpit;
    case 2:
      return nullptr;
    case 3:
      return kFollow[2];
    default:
      return kFollow[0];
  }
}

}  // namespace car::model
