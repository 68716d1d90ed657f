#pragma once
// A small plot of a race: speed as bars, the score as a line of dots over it,
// each scaled to its own peak, across the whole race from left to right. Built
// from plain images, so it draws wherever the UI does and scales with it.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace ui {

struct PlotLook {
  platform::Color back{0, 0, 0, 0.45f};
  platform::Color speed{0.25f, 0.70f, 1.0f, 0.9f};
  platform::Color score{1.0f, 0.84f, 0.20f, 1};
  platform::Color text{0.78f, 0.82f, 0.90f, 1};
};

class TelemetryPlot : public platform::Component {
 public:
  static constexpr int kColumns = 40;

  // A plot of size (canvas units) at anchor / position / pivot of parent.
  static TelemetryPlot* Build(platform::GameObject* parent, const std::string& name,
                              platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                              platform::Vec2 pivot, const PlotLook& look = {});

  // Speed and score samples, evenly spaced in time (same length). Each column
  // shows the top speed in its stretch and the score at its end.
  void SetSeries(const std::vector<float>& speed, const std::vector<float>& score);

  // 0..1 heights per column after the last SetSeries (tests).
  const std::vector<float>& speedHeights() const { return speedHeights_; }
  const std::vector<float>& scoreHeights() const { return scoreHeights_; }

 private:
  std::vector<platform::Ref<platform::Image>> bars_;
  std::vector<platform::Ref<platform::Image>> dots_;
  platform::Ref<platform::Text> peak_;
  std::vector<float> speedHeights_;
  std::vector<float> scoreHeights_;
  platform::Vec2 area_{0, 0};  // the plotting area inside the margins
  platform::Vec2 origin_{0, 0};
};

}  // namespace ui
