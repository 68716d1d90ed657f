#pragma once
// The race mode and the user's settings. Each setting is loaded once, when the
// game manager is created, and written through to the preferences whenever it
// changes (the store decides when that reaches the disk).

#include <array>
#include <cstdint>

#include "bike/catalogue/enums_rk.h"

namespace bike {

class GamesRk {
 public:
  static constexpr char BOOL_REMOVE_ADS[] = "BOOL_REMOVE_ADS";
  static constexpr char BOOL_MIRRORS_OPENED[] = "BOOL_MIRRORS_OPENED";
  static constexpr char INT_CAMERA_CAR[] = "INT_CAMERA_CAR";
  static constexpr char INT_CONTROL[] = "INT_CONTROL";
  static constexpr char FLOAT_VOLUME[] = "FLOAT_VOLUME";
  static constexpr char FLOAT_MUSIC[] = "FLOAT_MUSIC";
  static constexpr char FLOAT_SENSITIVITY[] = "FLOAT_SENSITIVITY";

  // Loads every setting from the preferences and sets the sensitivity bounds.
  void Init();

  // The effective steering sensitivity: 2 with the vehicle standing, 4 at its
  // top speed, linear in between. With no race vehicle it is the lower bound.
  // The stored `sensitivity` does not enter it.
  float Sensitivity() const;
  void SetSensitivity(float value);
  float Volume() const { return volume; }
  void SetVolume(float value);
  float Music() const { return music; }
  void SetMusic(float value);
  bool RemoveAds() const { return removeAds; }
  void SetRemoveAds(bool value);
  bool IsMirrorsOpened() const { return isMirrorsOpened; }
  void SetIsMirrorsOpened(bool value);
  CameraCarRk CameraCar() const { return cameraCar; }
  void SetCameraCar(CameraCarRk value);
  ControlRk Control() const { return control; }
  void SetControl(ControlRk value);

  std::int32_t rewardCountByAds = 0;
  std::int32_t rewardNosByAds = 0;
  GameModeRk gameMode = GameModeRk::One;
  float gameModeTimerRunTime = 60;  // seconds a Timer race starts with
  bool removeAds = false;
  bool guideed = false;
  bool isMirrorsOpened = true;
  float volume = 1;
  float music = 1;
  CameraCarRk cameraCar = CameraCarRk::Inside;
  ControlRk control = ControlRk::Gyro;
  float sensitivity = 0;  // as chosen on the settings screen; 5.5 on a fresh install
  std::array<float, 2> sensitivityMinMax = {2, 4};
  float sensitivitySub = 2;
};

}  // namespace bike
