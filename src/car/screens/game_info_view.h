#pragma once
// The race information screen, written by the race controller: speed and its
// needle, score, distance, the combo badge and its timer, floating score
// texts, and the high-speed and wrong-side indicators, which share two slots
// (the one shown first takes the first slot).

#include <optional>
#include <string>

#include "car/screens/panel_base.h"
#include "platform/core/math.h"
#include "platform/routine/routine.h"

namespace platform {
class Image;
}

namespace car {

class GameInfoViewPresenter : public PanelBase<GameInfoViewPresenter> {
 public:
  // The needle turns from this angle at a standstill to the other at full scale.
  static constexpr float kNeedleRest = 165, kNeedleFull = 10, kNeedleSpeed = 150;
  // A floating score rises this far (canvas units) over its life, fading out
  // over the last part of it, then goes; on game time, so a pause holds it.
  static constexpr float kScoreRise = 70, kScoreSeconds = 1.2f, kScoreFadeFrom = 0.5f;

  platform::Ref<platform::Text> txtCurrentSpeed, txtHighSpeed, txtScore, txtCombo, txtErrorRoadTime,
      txtDistance;
  // Written by the race controller itself.
  platform::Ref<platform::Text> txtCurrentGear, txtDis, txtTime;
  platform::Ref<platform::Image> imgIndic, imgHighSpeed, imgErrorRoad, imgOverTake, imgComboTime;
  platform::Ref<platform::Text> LeftScoreAni, RightScoreAni;
  platform::Vec3 temp{0, 0, 0};  // the needle's rotation
  platform::Vec3 pos0{0, 0, 0}, pos1{0, 0, 0};

  void OnStart() override;
  void OnFrame() override;

  void UpdateCurrentSpeed(float speed);
  void UpdateHighSpeed(float f);
  void UpdateScore(int score);
  void UpdateDistance(float distance);
  // The distance line under the score plate, in whole metres.
  void UpdateDis(float distanceKm);
  void UpdateComboTime(float f);
  void ShowOrHideOverTake(bool isShow, int combo);
  void ShowOverTakeScore(bool isRight, const std::string& str);
  void ShowOrHideHighSpeed(bool b);
  void UpdateErrorRoad(float errorRoadTime);
  void ShowPanel();
  void HidePanel();
  // The slots' places; taken one frame after the start (public for tests).
  void TakeSlots();
  // The figures last written, again in the language now chosen (the race
  // writes them every frame, but not while it is paused).
  void Relabel() override;

  std::string StateName() const override { return "RACE"; }

 private:
  platform::Routine AfterFirstFrame();
  struct Floating {
    float age = -1;  // seconds since shown; negative while hidden
    platform::Vec3 rest{0, 0, 0};
    bool restTaken = false;
  };
  void Float(const platform::Ref<platform::Text>& t, Floating& f, float dt);
  bool Showing(const platform::Ref<platform::Image>& img) const;
  void Place(const platform::Ref<platform::Image>& img, const platform::Vec3& at);
  Floating left_, right_;
  struct Figures {
    std::optional<float> speed, highSpeed, distance, distanceKm, errorRoad;
    std::optional<int> score;
  };
  Figures figures_;
};

}  // namespace car
