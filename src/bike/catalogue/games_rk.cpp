#include "bike/catalogue/games_rk.h"

#include <string>

#include "app/player_prefs.h"
#include "bike/catalogue/player_vehicle_probe.h"
#include "platform/log/log.h"
#include "racing/persisted_field.h"

namespace bike {

using app::PlayerPrefs;

namespace {

// A stored enumeration outside its range (a damaged or foreign store) falls
// back to the default instead of reaching a switch with no case for it.
int LoadEnum(const char* key, int defaultValue, int count) {
  const int value = PlayerPrefs::GetInt(key, defaultValue);
  if (value >= 0 && value < count) return value;
  platform::LogWarning(std::string("Stored ") + key + " = " + std::to_string(value) +
                       " is out of range; using " + std::to_string(defaultValue));
  return defaultValue;
}

}  // namespace

void GamesRk::Init() {
  removeAds = PlayerPrefs::GetBool(BOOL_REMOVE_ADS, false);
  cameraCar = static_cast<CameraCarRk>(LoadEnum(INT_CAMERA_CAR, 0, 2));
  control = static_cast<ControlRk>(LoadEnum(INT_CONTROL, 0, 3));
  isMirrorsOpened = PlayerPrefs::GetBool(BOOL_MIRRORS_OPENED, true);
  volume = PlayerPrefs::GetFloat(FLOAT_VOLUME, 1);
  music = PlayerPrefs::GetFloat(FLOAT_MUSIC, 1);
  // Loaded as stored: the fresh-install 5.5 lies outside the slider's 2..4.
  sensitivity = PlayerPrefs::GetFloat(FLOAT_SENSITIVITY, 5.5f);
  sensitivityMinMax = {2, 4};
  sensitivitySub = sensitivityMinMax[1] - sensitivityMinMax[0];
}

float GamesRk::Sensitivity() const {
  const auto vehicle = ProbePlayerVehicle();
  // Before any race vehicle exists the steering would start from a standing
  // vehicle anyway, so the lower bound is what a player gets first.
  if (!vehicle) return sensitivityMinMax[0];
  // In double, so that the top speed times its reciprocal lands on exactly 4.
  return static_cast<float>(static_cast<double>(sensitivityMinMax[0]) +
                            static_cast<double>(sensitivitySub) * vehicle->maxSpeedXs *
                                vehicle->speed);
}

void GamesRk::SetSensitivity(float value) {
  racing::WriteThrough(sensitivity, FLOAT_SENSITIVITY, value);
}

void GamesRk::SetVolume(float value) {
  racing::WriteThrough(volume, FLOAT_VOLUME, value);
}

void GamesRk::SetMusic(float value) {
  racing::WriteThrough(music, FLOAT_MUSIC, value);
}

void GamesRk::SetRemoveAds(bool value) {
  racing::WriteThrough(removeAds, BOOL_REMOVE_ADS, value);
}

void GamesRk::SetIsMirrorsOpened(bool value) {
  racing::WriteThrough(isMirrorsOpened, BOOL_MIRRORS_OPENED, value);
}

void GamesRk::SetCameraCar(CameraCarRk value) {
  racing::WriteThrough(cameraCar, INT_CAMERA_CAR, value);
}

void GamesRk::SetControl(ControlRk value) {
  racing::WriteThrough(control, INT_CONTROL, value);
}

}  // namespace bike
