/*
 * Each frame's time goes to Advance, which notes a stop or restart, moves the race clock on and
 * calls Take once an interval has filled. Take reads the callbacks and thins a full list. Report
 * turns the live sampler's samples, without the marks, into rounded JSON rows.
 */
#include "racing/telemetry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/time/time.h"

namespace racing {

void Telemetry::OnFrame() {
  Advance(platform::Time::deltaTime());
}

void Telemetry::Advance(float dt) {
  const bool on = running && running();
  // The first start leaves no mark, and a Continue only follows a Crash, so resuming from a pause
  // adds none.
  if (on != wasRunning_ && !samples_.empty()) {
    if (!on && crashed && crashed())
      marks_.push_back({raceTime_, TelemetryMark::Kind::Crash});
    else if (on && !marks_.empty() && marks_.back().kind == TelemetryMark::Kind::Crash)
      marks_.push_back({raceTime_, TelemetryMark::Kind::Continue});
  }
  wasRunning_ = on;
  // Written this way round, the test also stops a NaN, which would stay in raceTime_.
  if (!on || !(dt > 0)) return;
  if (samples_.empty()) Take();  // the start line
  raceTime_ += dt;
  sinceSample_ += dt;
  if (sinceSample_ + 1e-4f < interval_) return;
  // The frame that crossed the mark carries its remainder over; a long frame
  // (a stall) takes one sample, not a burst of equal ones.
  sinceSample_ = std::clamp(sinceSample_ - interval_, 0.0f, interval_ * 0.5f);
  Take();
}

void Telemetry::Take() {
  TelemetrySample s;
  s.time = raceTime_;
  s.speed = speed ? speed() : 0;
  s.score = score ? score() : 0;
  if (!std::isfinite(s.speed)) s.speed = 0;
  if (!std::isfinite(s.score)) s.score = 0;
  samples_.push_back(s);
  if (samples_.size() < kMaxSamples) return;
  // Even indices stay, so the start line survives: 1024 samples become 512 and 0.25 s becomes 0.5
  // s.
  std::vector<TelemetrySample> kept;
  kept.reserve(kMaxSamples / 2 + 1);
  for (std::size_t i = 0; i < samples_.size(); i += 2) kept.push_back(samples_[i]);
  samples_ = std::move(kept);
  interval_ *= 2;
}

Telemetry* Telemetry::Live() {
  return platform::FindObjectOfType<Telemetry>();
}

nlohmann::json Telemetry::Report() {
  nlohmann::json out = nlohmann::json::array();
  if (const Telemetry* t = Live())
    for (const TelemetrySample& s : t->samples())
      out.push_back({std::round(double{s.time} * 100) / 100, std::round(double{s.speed} * 10) / 10,
                     std::round(double{s.score})});
  return out;
}

}  // namespace racing
