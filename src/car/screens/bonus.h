#pragma once
// A lucky strip a results layout can carry: a row of pictures scrolls left
// and wraps round, slows down along a curve over seven to ten seconds, and
// the picture that stops nearest the marker is shown off for five seconds.
// It grants nothing itself. It runs on real time: the results stop the game.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace car {

class Bonus : public platform::Component {
 public:
  platform::Ref<platform::Button> btnBonusBack, btnBonusStart;
  std::vector<platform::Ref<platform::Image>> imgBonus;  // the strip, left to right
  platform::Ref<platform::GameObject> check;             // the marker
  // The spin's speed curve over its time, and the award's scale curve (0..1 in).
  std::function<float(float)> ac = [](float k) { return k; };
  std::function<float(float)> ac2 = [](float k) { return k < 0.5f ? 0.5f + k : 1.5f - k; };
  float minx = -477;
  bool isStart = false;

  void OnCreated() override;
  void StartBonusGame();
  void BackBonusGame();
  bool IsOK() const { return !isStart; }
  // The picture nearest the marker (the first on equal distances), then its award.
  void Check();
  int Winner() const;
  int lastWinner() const { return lastWinner_; }

 private:
  platform::Routine Spin();
  platform::Routine Award(int index);
  void Buttons(bool on);
  int lastWinner_ = -1;
};

}  // namespace car
