#pragma once
// The plot of a race on its results: speed as bars against a km/h axis, the
// score as a line of dots over it (scaled to its own best), across the race's
// seconds from left to right, with the crashes and the continues marked
// where they happened. Built from plain images and texts, so it draws
// wherever the UI does and scales with it.
//
//   auto* plot = ui::TelemetryPlot::Build(card, "plotRace", {1, 1}, {-24, -90},
//                                         {470, 250}, {1, 1});
//   plot->SetRace(points, marks);  // from racing::Telemetry's samples and marks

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
  platform::Color axis{0.78f, 0.82f, 0.90f, 0.8f};
  platform::Color crash{0.95f, 0.25f, 0.22f, 1};
  platform::Color resume{0.30f, 0.85f, 0.45f, 1};
};

struct PlotPoint {
  float time = 0;   // seconds since the start
  float speed = 0;  // km/h
  float score = 0;
};

struct PlotMark {
  enum class Kind { Crash, Continue };
  float time = 0;  // seconds since the start
  Kind kind = Kind::Crash;
};

class TelemetryPlot : public platform::Component {
 public:
  static constexpr int kColumns = 40;
  static constexpr int kMarks = 6;  // the most crashes and continues it marks

  // A plot of size (canvas units) at anchor / position / pivot of parent. The
  // axes' labels take the left and bottom margins inside that size; about
  // 420x220 keeps every label at a readable size. Below 170 units tall the
  // margins narrow and the seconds ride on the last tick.
  static TelemetryPlot* Build(platform::GameObject* parent, const std::string& name,
                              platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                              platform::Vec2 pivot, const PlotLook& look = {});

  // The race: samples in time order, and its crashes and continues. Each
  // column shows the top speed in its stretch and the score at its end.
  void SetRace(const std::vector<PlotPoint>& points, const std::vector<PlotMark>& marks);
  // Speed and score samples evenly spaced a quarter second apart (same
  // length), no marks.
  void SetSeries(const std::vector<float>& speed, const std::vector<float>& score);

  // 0..1 heights per column after the last SetRace (tests).
  const std::vector<float>& speedHeights() const { return speedHeights_; }
  const std::vector<float>& scoreHeights() const { return scoreHeights_; }
  // 0..1 across the plotting area of each mark shown (tests).
  const std::vector<float>& markPlaces() const { return markPlaces_; }

 private:
  std::vector<platform::Ref<platform::Image>> bars_;
  std::vector<platform::Ref<platform::Image>> dots_;
  std::vector<platform::Ref<platform::Image>> markLines_;
  std::vector<platform::Ref<platform::Text>> markLabels_;
  platform::Ref<platform::Text> peak_, middle_;         // the speed axis' upper ticks
  platform::Ref<platform::Text> timeMiddle_, timeEnd_;  // the time axis' ticks
  std::vector<float> speedHeights_;
  std::vector<float> scoreHeights_;
  std::vector<float> markPlaces_;
  platform::Vec2 area_{0, 0};  // the plotting area inside the margins
  platform::Vec2 origin_{0, 0};
  PlotLook look_;
  bool compact_ = false;
};

}  // namespace ui
