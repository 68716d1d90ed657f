#pragma once
// The car player's options, and the live sources and mirrors that follow them.

#include <vector>

#include "platform/core/object.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace car {

class Set {
 public:
  static constexpr const char* STR_MUTE = "Mute";
  static constexpr const char* STR_MIRRORS = "STR_MIRRORS";
  static constexpr const char* STR_CONTROL = "STR_CONTROL";
  static constexpr const char* STR_CAMERA = "STR_CAMERA";
  static constexpr int kControlSchemes = 3;  // tilt, arrows, steering wheel
  static constexpr int kCameraViews = 4;

  Set();

  bool mute = false;
  bool useMirrors = true;
  int controlType = 0;
  int cameraPoint = 0;

  // Each writes its key and saves the store at once.
  bool Mute() const { return mute; }
  void SetMute(bool value);
  bool UseMirrors() const { return useMirrors; }
  void SetUseMirrors(bool value);
  int ControlType() const { return controlType; }
  void SetControlType(int value);
  int CameraPoint() const { return cameraPoint; }
  void SetCameraPoint(int value);
};

class SetManager {
 public:
  static inline SetManager* Instance = nullptr;
  SetManager();
  ~SetManager();
  SetManager(const SetManager&) = delete;
  SetManager& operator=(const SetManager&) = delete;

  Set set;
  // Weak: sources and mirrors of unloaded scenes read as gone and are skipped.
  std::vector<platform::Ref<platform::AudioSource>> audioList;
  std::vector<platform::Ref<platform::GameObject>> mirrorList;

  bool SoundMute() const { return set.mute; }
  void SetSoundMute(bool value);
  void SetMetu(bool b);
  bool UseMirrors() const { return set.useMirrors; }
  void SetUseMirrorsSetting(bool value) { set.SetUseMirrors(value); }
  int CameraType() const { return set.cameraPoint; }
  void SetCameraType(int value) { set.SetCameraPoint(value); }
  int ControlType() const { return set.controlType; }
  void SetControlType(int value) { set.SetControlType(value); }
  // Shows or hides every live mirror; stores nothing.
  void SetUseMirrors(bool b);
};

}  // namespace car
