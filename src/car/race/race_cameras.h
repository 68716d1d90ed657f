#pragma once
// The intro flight of the race camera and the looping camera tour.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Camera;
class Material;
}  // namespace platform

namespace car {

class StartCameraAni : public platform::Component {
 public:
  platform::Ref<platform::GameObject> cameraObj;  // the race camera
  std::vector<platform::Ref<platform::GameObject>> cameraPaths, cameraPaths2;
  int index_ = 0;
  platform::Vec3 currentPos{0, 0, 0};
  platform::Quat currentRot{1, 0, 0, 0};
  float timer = 0;
  int f = 1;
  int cameraPahtIndex = 0;
  std::vector<platform::Ref<platform::GameObject>> currentCameraPaht;
  // Called when the flight has reached its last waypoint (the race
  // controller's StartGame).
  std::function<void()> onFinished;

  void OnCreated() override;
  void OnFrame() override;
  void StartAni(int cameraindex);
  bool flying() const { return flying_; }

 private:
  void Finish();
  bool flying_ = false;
};

struct CameraMovePosition {
  platform::Ref<platform::GameObject> startPos, endPos;
  float t = 1;
  platform::Color color{1, 0, 0, 1};
};

class CameraMove : public platform::Component {
 public:
  std::vector<CameraMovePosition> points;
  int currentIndex = 0;
  float _time = 0;
  std::shared_ptr<platform::Material> mat;  // the fade panel's material (optional)
  platform::Ref<platform::GameObject> currentCamera;
  bool isChanging = false;

  void OnFrame() override;
  void PlayCameraAni();
  void StopCameraAni(std::function<void()> action);
  float panelAlpha() const { return alpha_; }

 private:
  enum class Fade { None, In, Cut, Out, Stop };
  void SetAlpha(float a);
  Fade fade_ = Fade::None;
  float fadeTime_ = 0, fadeLength_ = 0.5f;
  float alpha_ = 0;
  std::function<void()> stopAction_;
};

}  // namespace car
