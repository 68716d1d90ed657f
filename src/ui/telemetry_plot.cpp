#include "ui/telemetry_plot.h"

#include <algorithm>
#include <cmath>

#include "platform/i18n/text_format.h"
#include "platform/i18n/translate.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ui {

namespace {
using platform::GameObject;
using platform::Vec2;

// Room for the speed ticks on the left, the seconds under the plot and the
// legend over it.
constexpr float kLeft = 52;
constexpr float kBottom = 44, kCompactBottom = 24;
constexpr float kTop = 34, kCompactTop = 24;
// Below this height the seconds go on the last tick ("19 s") instead of a
// line of their own, and the legend's row is narrower.
constexpr float kCompactHeight = 170;
constexpr float kRight = 14;
constexpr float kDot = 6;
constexpr int kFont = 17;
constexpr float kSampleSeconds = 0.25f;

GameObject* Child(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size, Vec2 pivot) {
  auto* go = GameObject::Create(name, &parent->transform());
  go->AddComponent<platform::RectTransform>()->Place(anchor, position, size, pivot);
  return go;
}

platform::Image* Fill(GameObject* go, platform::Color color, float corner) {
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->cornerRadius = corner;
  image->raycastTarget = false;
  return image;
}

platform::Text* Caption(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                        Vec2 pivot, const std::string& text, platform::Color color,
                        platform::TextAnchor align) {
  auto* t = Child(parent, name, {0, 0}, position, size, pivot)->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = kFont;
  t->color = color;
  t->alignment = align;
  t->bold = true;
  t->wrap = false;
  // Marks' words stand over the bars: a dark edge keeps them readable.
  t->shadowColor = {0, 0, 0, 0.8f};
  return t;
}

std::string Whole(float v) {
  return std::to_string(static_cast<long long>(std::lround(v)));
}
}  // namespace

TelemetryPlot* TelemetryPlot::Build(GameObject* parent, const std::string& name, Vec2 anchor,
                                    Vec2 position, Vec2 size, Vec2 pivot, const PlotLook& look) {
  using platform::TextAnchor;
  GameObject* root = Child(parent, name, anchor, position, size, pivot);
  Fill(root, look.back, 12);
  auto* plot = root->AddComponent<TelemetryPlot>();
  plot->look_ = look;
  plot->compact_ = size.y < kCompactHeight;
  const float bottom = plot->compact_ ? kCompactBottom : kBottom;
  const float top = plot->compact_ ? kCompactTop : kTop;
  plot->area_ = {size.x - kLeft - kRight, size.y - bottom - top};
  plot->origin_ = {kLeft, bottom};
  const Vec2 o = plot->origin_, a = plot->area_;

  // The legend, and the axes with their units.
  // TRANSLATORS: the results plot's legend: the line of the speed, in km/h
  Caption(root, name + "Speed", {kLeft, size.y - 3}, {160, 22}, {0, 1}, "", look.speed,
          TextAnchor::MiddleLeft)
      ->SetKey(platform::TrNoop("SPEED km/h"));
  Caption(root, name + "Score", {size.x - kRight, size.y - 3}, {160, 22}, {1, 1}, "", look.score,
          TextAnchor::MiddleRight)
      ->SetKey(platform::TrNoop("SCORE"));
  Fill(Child(root, name + "AxisY", {0, 0}, {o.x - 1, o.y}, {2, a.y}, {0.5f, 0}), look.axis, 0);
  Fill(Child(root, name + "AxisX", {0, 0}, {o.x, o.y - 1}, {a.x, 2}, {0, 0.5f}), look.axis, 0);
  Caption(root, name + "Zero", {o.x - 6, o.y}, {44, 22}, {1, 0.5f}, "0", look.text,
          TextAnchor::MiddleRight);
  plot->middle_ = Caption(root, name + "Middle", {o.x - 6, o.y + a.y * 0.5f}, {44, 22}, {1, 0.5f},
                          "", look.text, TextAnchor::MiddleRight);
  plot->peak_ = Caption(root, name + "Peak", {o.x - 6, o.y + a.y}, {44, 22}, {1, 0.5f}, "",
                        look.text, TextAnchor::MiddleRight);
  Caption(root, name + "TimeZero", {o.x, o.y - 4}, {60, 20}, {0, 1}, "0", look.text,
          TextAnchor::MiddleLeft);
  plot->timeMiddle_ = Caption(root, name + "TimeMiddle", {o.x + a.x * 0.5f, o.y - 4}, {60, 20},
                              {0.5f, 1}, "", look.text, TextAnchor::MiddleCenter);
  plot->timeEnd_ = Caption(root, name + "TimeEnd", {o.x + a.x, o.y - 4}, {60, 20}, {1, 1}, "",
                           look.text, TextAnchor::MiddleRight);
  if (!plot->compact_)
    // TRANSLATORS: the results plot's time axis: seconds into the race
    Caption(root, name + "Seconds", {o.x + a.x * 0.5f, 2}, {160, 20}, {0.5f, 0}, "", look.text,
            TextAnchor::MiddleCenter)
        ->SetKey(platform::TrNoopC("plot axis", "seconds"));

  const float column = a.x / kColumns;
  for (int i = 0; i < kColumns; ++i) {
    const float x = o.x + column * (static_cast<float>(i) + 0.5f);
    auto* bar = Fill(Child(root, name + "Bar" + std::to_string(i), {0, 0}, {x, o.y},
                           {std::max(1.0f, column - 1.5f), 0}, {0.5f, 0}),
                     look.speed, 0);
    auto* dot = Fill(
        Child(root, name + "Dot" + std::to_string(i), {0, 0}, {x, o.y}, {kDot, kDot}, {0.5f, 0.5f}),
        look.score, kDot / 2);
    bar->gameObject()->SetActive(false);
    dot->gameObject()->SetActive(false);
    plot->bars_.emplace_back(bar);
    plot->dots_.emplace_back(dot);
  }
  // The marks stand over the bars: a line from the axis to the top, its word
  // under the legend.
  for (int i = 0; i < kMarks; ++i) {
    auto* line = Fill(
        Child(root, name + "Mark" + std::to_string(i), {0, 0}, {o.x, o.y}, {2, a.y}, {0.5f, 0}),
        look.crash, 0);
    auto* label = Caption(line->gameObject(), name + "MarkLabel" + std::to_string(i), {1, a.y - 2},
                          {90, 20}, {0, 1}, "", look.crash, TextAnchor::MiddleLeft);
    label->fontSize = 14;
    line->gameObject()->SetActive(false);
    plot->markLines_.emplace_back(line);
    plot->markLabels_.emplace_back(label);
  }
  return plot;
}

void TelemetryPlot::SetSeries(const std::vector<float>& speed, const std::vector<float>& score) {
  const std::size_t n = std::min(speed.size(), score.size());
  std::vector<PlotPoint> points(n);
  for (std::size_t i = 0; i < n; ++i)
    points[i] = {static_cast<float>(i) * kSampleSeconds, speed[i], score[i]};
  SetRace(points, {});
}

void TelemetryPlot::SetRace(const std::vector<PlotPoint>& points,
                            const std::vector<PlotMark>& marks) {
  const std::size_t n = points.size();
  speedHeights_.assign(n == 0 ? 0 : kColumns, 0);
  scoreHeights_.assign(n == 0 ? 0 : kColumns, 0);
  float topSpeed = 0, topScore = 0;
  for (const PlotPoint& p : points) {
    topSpeed = std::max(topSpeed, p.speed);
    topScore = std::max(topScore, p.score);
  }
  // Fewer samples than columns: the race fills as many columns as it has.
  const int used = n == 0 ? 0 : static_cast<int>(std::min<std::size_t>(n, kColumns));
  for (int c = 0; c < used; ++c) {
    const std::size_t from = n * static_cast<std::size_t>(c) / static_cast<std::size_t>(used);
    std::size_t to = n * static_cast<std::size_t>(c + 1) / static_cast<std::size_t>(used);
    to = std::max(to, from + 1);
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, points[i].speed);
    speedHeights_[c] = topSpeed > 0 ? std::clamp(peak / topSpeed, 0.0f, 1.0f) : 0;
    scoreHeights_[c] = topScore > 0 ? std::clamp(points[to - 1].score / topScore, 0.0f, 1.0f) : 0;
  }
  // The columns used span the plot's width; the time axis follows them.
  const float width = area_.x * static_cast<float>(used) / kColumns;
  for (int c = 0; c < kColumns; ++c) {
    const bool on = c < used;
    if (auto* bar = bars_[c].get()) {
      bar->gameObject()->SetActive(on && speedHeights_[c] > 0);
      auto* rt = bar->gameObject()->GetComponent<platform::RectTransform>();
      rt->sizeDelta.y = on ? speedHeights_[c] * area_.y : 0;
    }
    if (auto* dot = dots_[c].get()) {
      dot->gameObject()->SetActive(on);
      auto* rt = dot->gameObject()->GetComponent<platform::RectTransform>();
      const Vec2 at = rt->anchoredPosition();
      rt->SetAnchoredPosition({at.x, origin_.y + (on ? scoreHeights_[c] * area_.y : 0)});
    }
  }
  const float start = n ? points.front().time : 0;
  const float span = n > 1 ? points.back().time - start : 0;
  if (auto* t = peak_.get()) t->SetText(n == 0 ? "" : Whole(topSpeed));
  if (auto* t = middle_.get()) t->SetText(n == 0 ? "" : Whole(topSpeed * 0.5f));
  if (auto* t = timeMiddle_.get()) t->SetText(span > 0 ? Whole(span * 0.5f) : "");
  if (auto* t = timeEnd_.get()) {
    // TRANSLATORS: the last tick of a small results plot, in seconds: "19 s"
    t->SetText(span <= 0  ? ""
               : compact_ ? platform::FormatText(platform::TrC("plot axis", "%s s"), {Whole(span)})
                          : Whole(span));
    if (auto* rt = t->gameObject()->GetComponent<platform::RectTransform>())
      rt->SetAnchoredPosition({origin_.x + width, rt->anchoredPosition().y});
  }
  if (auto* t = timeMiddle_.get())
    if (auto* rt = t->gameObject()->GetComponent<platform::RectTransform>())
      rt->SetAnchoredPosition({origin_.x + width * 0.5f, rt->anchoredPosition().y});

  markPlaces_.clear();
  int shown = 0;
  // A continue comes at the same race time as its crash (the clock stands
  // while the offer is up): their words stack instead of overprinting.
  float lastX = -1e9f;
  int row = 0;
  for (const PlotMark& m : marks) {
    if (shown >= kMarks || span <= 0) break;
    const float at = std::clamp((m.time - start) / span, 0.0f, 1.0f);
    auto* line = markLines_[shown].get();
    auto* label = markLabels_[shown].get();
    if (!line || !label) continue;
    const bool crash = m.kind == PlotMark::Kind::Crash;
    line->color = crash ? look_.crash : look_.resume;
    label->color = line->color;
    // TRANSLATORS: the results plot's marks: where the run crashed, where it went on after
    label->SetKey(crash ? platform::TrNoopC("plot mark", "CRASH")
                        : platform::TrNoopC("plot mark", "CONTINUE"));
    // A mark near the right edge puts its word on its left.
    auto* lrt = label->gameObject()->GetComponent<platform::RectTransform>();
    const bool flip = at * width > width - 80;
    lrt->pivot = {flip ? 1.0f : 0.0f, 1};
    const float x = at * width;
    row = std::fabs(x - lastX) < 80 ? std::min(row + 1, 3) : 0;
    lastX = x;
    lrt->SetAnchoredPosition({flip ? -1.0f : 1.0f, area_.y - 2 - 18.0f * static_cast<float>(row)});
    label->alignment = flip ? platform::TextAnchor::MiddleRight : platform::TextAnchor::MiddleLeft;
    auto* rt = line->gameObject()->GetComponent<platform::RectTransform>();
    rt->SetAnchoredPosition({origin_.x + at * width, origin_.y});
    line->gameObject()->SetActive(true);
    markPlaces_.push_back(at);
    ++shown;
  }
  for (int i = shown; i < kMarks; ++i)
    if (auto* line = markLines_[i].get()) line->gameObject()->SetActive(false);
}

}  // namespace ui
