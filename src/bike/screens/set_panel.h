#pragma once
// The settings: mirrors, the best run's ghost, race camera, steering control, sound and music
// volumes and the steering sensitivity. Opened over the garage and over the
// pause screen; closing hands back to whichever opened it.

#include <string>
#include <vector>

#include "bike/screens/base_panel.h"

namespace platform {
class Slider;
class Dropdown;
}  // namespace platform

namespace bike {

class GamesRk;

class SetPanel : public BasePanel<SetPanel> {
 public:
  GamesRk* game = nullptr;
  platform::Ref<platform::Slider> volumeSlider;
  platform::Ref<platform::Slider> musicSlider;
  platform::Ref<platform::Slider> sensitivitySlider;

  void OnCreated() override;
  void ShowPanel() override;
  void OnBtnClick(platform::GameObject* obj) override;
  void Relabel() override;

  // The dropdowns' choices in the language shown, in the order of the stored values.
  static std::vector<std::string> CameraChoices();
  static std::vector<std::string> ControlChoices();
  // Writes the settings into the controls, then listens to them.
  void UpdateSet();

  void DropControlChange(int i);
  void DropCameraChange(int i);
  void SliderVolumeChange(float f);
  void SliderMusicChange(float f);
  void SliderSensitivityChange(float p);
  // Every sound but the music takes f; the music takes the music volume.
  static void SetVolumeAudioVolume(float f);
  static void SetMusicAudioVolume(float f);

 private:
  platform::Dropdown* DropdownNamed(const char* name) const;
};

}  // namespace bike
