#pragma once
// The race's speed and score over time, a few samples a second of race time
// (a paused race takes none), for the results' plot and the report. A long
// run keeps its whole length: past kMaxSamples every other sample goes and
// the interval doubles, so memory stays bounded and the plot still spans the
// race.

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/component.h"

namespace racing {

struct TelemetrySample {
  float time = 0;   // seconds of race time
  float speed = 0;  // km/h
  float score = 0;
};

// Where the race stopped on a crash, and where a continue took it on again.
struct TelemetryMark {
  enum class Kind { Crash, Continue };
  float time = 0;  // seconds of race time
  Kind kind = Kind::Crash;
};

class Telemetry : public platform::Component {
 public:
  static constexpr float kInterval = 0.25f;
  static constexpr std::size_t kMaxSamples = 1024;

  // The race runs (samples are taken), and its read-outs.
  std::function<bool()> running;
  std::function<float()> speed;
  std::function<float()> score;
  // Whether the race stopped on a crash (a stop without one is not marked).
  std::function<bool()> crashed;

  void OnFrame() override;
  // One step of dt seconds of race time (OnFrame feeds it the frame's time).
  void Advance(float dt);

  const std::vector<TelemetrySample>& samples() const { return samples_; }
  const std::vector<TelemetryMark>& marks() const { return marks_; }
  float interval() const { return interval_; }

  // The scene's sampler, or null.
  static Telemetry* Live();
  // [[time, speed, score], ...] of the scene's sampler; an empty array without one.
  static nlohmann::json Report();

 private:
  void Take();
  std::vector<TelemetrySample> samples_;
  std::vector<TelemetryMark> marks_;
  bool wasRunning_ = false;
  float interval_ = kInterval;
  float raceTime_ = 0;
  float sinceSample_ = 0;
};

}  // namespace racing
