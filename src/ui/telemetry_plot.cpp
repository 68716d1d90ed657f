/*
 * Draws a race as a fixed row of columns whose images are made once and then only resized, moved
 * and switched on or off. Build creates the panel, the captions and the hidden bars and dots, and
 * records area_ and origin_. SetSeries then reduces the samples to 0..1 heights and applies them
 * to those same images. A plot must come from Build, because SetSeries indexes bars_ and dots_ up
 * to kColumns.
 */
#include "ui/telemetry_plot.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ui {

namespace {
using platform::GameObject;
using platform::Vec2;

constexpr float kMargin = 8;
constexpr float kLegend = 22;  // the legend's row at the top
constexpr float kDot = 5;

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

platform::Text* Caption(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                        Vec2 size, const std::string& text, platform::Color color,
                        platform::TextAnchor align) {
  // The anchor doubles as the pivot, so the caption anchored at {1, 1} hangs by its own top right
  // corner and a negative x offset moves it inwards.
  auto* t = Child(parent, name, anchor, position, size, anchor)->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = 15;
  t->color = color;
  t->alignment = align;
  t->bold = true;
  t->wrap = false;
  return t;
}
}  // namespace

TelemetryPlot* TelemetryPlot::Build(GameObject* parent, const std::string& name, Vec2 anchor,
                                    Vec2 position, Vec2 size, Vec2 pivot, const PlotLook& look) {
  GameObject* root = Child(parent, name, anchor, position, size, pivot);
  Fill(root, look.back, 12);
  auto* plot = root->AddComponent<TelemetryPlot>();
  // A 336 by 120 plot leaves 320 by 82 for the columns: 8 of margin on both sides, and the
  // legend's 22 off the height.
  plot->area_ = {size.x - 2 * kMargin, size.y - 2 * kMargin - kLegend};
  plot->origin_ = {kMargin, kMargin};
  Caption(root, name + "Speed", {0, 1}, {kMargin + 2, -4}, {80, kLegend}, "SPEED", look.speed,
          platform::TextAnchor::MiddleLeft);
  Caption(root, name + "Score", {0, 1}, {kMargin + 54, -4}, {80, kLegend}, "SCORE", look.score,
          platform::TextAnchor::MiddleLeft);
  plot->peak_ = Caption(root, name + "Peak", {1, 1}, {-kMargin, -4}, {90, kLegend}, "", look.text,
                        platform::TextAnchor::MiddleRight);
  const float column = plot->area_.x / kColumns;
  for (int i = 0; i < kColumns; ++i) {
    // The column's centre, to match the 0.5 pivots below: with 320 units of width a column is 8
    // wide, the first centre is 12 and a bar is 6.5 wide.
    const float x = plot->origin_.x + column * (static_cast<float>(i) + 0.5f);
    auto* bar = Fill(Child(root, name + "Bar" + std::to_string(i), {0, 0}, {x, plot->origin_.y},
                           {std::max(1.0f, column - 1.5f), 0}, {0.5f, 0}),
                     look.speed, 0);
    auto* dot = Fill(Child(root, name + "Dot" + std::to_string(i), {0, 0}, {x, plot->origin_.y},
                           {kDot, kDot}, {0.5f, 0.5f}),
                     look.score, kDot / 2);
    bar->gameObject()->SetActive(false);
    dot->gameObject()->SetActive(false);
    plot->bars_.emplace_back(bar);
    plot->dots_.emplace_back(dot);
  }
  return plot;
}

void TelemetryPlot::SetSeries(const std::vector<float>& speed, const std::vector<float>& score) {
  const std::size_t n = std::min(speed.size(), score.size());
  // Without samples both vectors end up empty rather than holding forty zeros, so the drawing loop
  // has to test on before it reads a height.
  speedHeights_.assign(n == 0 ? 0 : kColumns, 0);
  scoreHeights_.assign(n == 0 ? 0 : kColumns, 0);
  float topSpeed = 0, topScore = 0;
  for (std::size_t i = 0; i < n; ++i) {
    topSpeed = std::max(topSpeed, speed[i]);
    topScore = std::max(topScore, score[i]);
  }
  // Fewer samples than columns: the race fills as many columns as it has.
  const int used = n == 0 ? 0 : static_cast<int>(std::min<std::size_t>(n, kColumns));
  for (int c = 0; c < used; ++c) {
    // Integer division spreads the remainder: 100 samples over 40 columns give the ranges 0 to 2,
    // 2 to 5 and so on up to 97 to 100, with no gap or overlap.
    const std::size_t from = n * static_cast<std::size_t>(c) / static_cast<std::size_t>(used);
    std::size_t to = n * static_cast<std::size_t>(c + 1) / static_cast<std::size_t>(used);
    to = std::max(to, from + 1);
    float peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, speed[i]);
    // The peaks start at 0, so a series without a positive sample skips the division and stays
    // flat; the clamp puts a negative score on the baseline.
    speedHeights_[c] = topSpeed > 0 ? std::clamp(peak / topSpeed, 0.0f, 1.0f) : 0;
    scoreHeights_[c] = topScore > 0 ? std::clamp(score[to - 1] / topScore, 0.0f, 1.0f) : 0;
  }
  for (int c = 0; c < kColumns; ++c) {
    const bool on = c < used;
    if (auto* bar = bars_[c].get()) {
      // A column with zero speed hides its bar, while its dot stays visible on the baseline.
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
  if (auto* peak = peak_.get())
    peak->SetText(n == 0 ? "" : std::to_string(static_cast<int>(std::lround(topSpeed))) + " KM/H");
}

}  // namespace ui
