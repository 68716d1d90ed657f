#include "content/icons/app_icon.h"

#include "content/kit/painter.h"

namespace content {

namespace {

const Color kNight = Color::Rgb(18, 20, 34);
const Color kDusk = Color::Rgb(214, 38, 52);
const Color kRoad = Color::Rgb(46, 48, 60);
const Color kLine = Color::Rgb(240, 236, 220);
const Color kBody = Color::Rgb(250, 250, 252);
const Color kTyre = Color::Rgb(14, 14, 18);
const Color kGlass = Color::Rgb(120, 190, 240);

// The road in perspective, from the bottom edge to a vanishing point on the
// horizon, with its centre dashes growing towards the viewer.
void PaintRoad(Painter& p, float s) {
  const Vec2 vanish{s * 0.5f, s * 0.4f};
  p.FillTriangle({s * 0.02f, s}, {s * 0.98f, s}, vanish, kRoad);
  for (int i = 0; i < 4; ++i) {
    const float t0 = 0.18f + 0.22f * static_cast<float>(i);
    const float t1 = t0 + 0.1f;
    const float y0 = vanish.y + (s - vanish.y) * t0 * t0;
    const float y1 = vanish.y + (s - vanish.y) * t1 * t1;
    p.FillLine({s * 0.5f, y0}, {s * 0.5f, y1}, s * 0.012f + s * 0.03f * t1, kLine);
  }
}

void PaintBike(Painter& p, float s) {
  // Seen from behind, leaning into a bend: tyre, rider's back and helmet.
  const Vec2 base{s * 0.5f, s * 0.95f};
  p.FillRoundedRect(base.x - s * 0.05f, base.y - s * 0.2f, s * 0.1f, s * 0.22f, s * 0.04f, kTyre);
  p.FillRoundedRect(base.x - s * 0.15f, base.y - s * 0.32f, s * 0.3f, s * 0.07f, s * 0.03f,
                    kTyre);  // the handlebar
  p.FillRoundedRect(base.x - s * 0.11f, base.y - s * 0.42f, s * 0.22f, s * 0.2f, s * 0.07f, kDusk);
  p.FillCircle(base.x, base.y - s * 0.48f, s * 0.075f, kBody);
  p.FillRoundedRect(base.x - s * 0.06f, base.y - s * 0.5f, s * 0.12f, s * 0.035f, s * 0.015f,
                    kGlass);
  p.FillRoundedRect(base.x - s * 0.045f, base.y - s * 0.14f, s * 0.09f, s * 0.03f, s * 0.01f,
                    Color::Rgb(255, 60, 60));  // the rear light
}

void PaintCar(Painter& p, float s) {
  // Seen from behind: body, cabin with its rear window, lights and tyres.
  const float w = s * 0.5f, x = s * 0.25f, y = s * 0.62f;
  p.FillRoundedRect(x + w * 0.04f, y + s * 0.17f, w * 0.18f, s * 0.1f, s * 0.02f, kTyre);
  p.FillRoundedRect(x + w * 0.78f, y + s * 0.17f, w * 0.18f, s * 0.1f, s * 0.02f, kTyre);
  p.FillRoundedRect(x + w * 0.14f, y - s * 0.1f, w * 0.72f, s * 0.14f, s * 0.05f, kBody);
  p.FillRoundedRect(x + w * 0.22f, y - s * 0.075f, w * 0.56f, s * 0.08f, s * 0.03f, kGlass);
  p.FillRoundedRect(x, y, w, s * 0.2f, s * 0.05f, kDusk);
  p.FillRoundedRect(x + w * 0.06f, y + s * 0.05f, w * 0.2f, s * 0.045f, s * 0.02f,
                    Color::Rgb(255, 70, 70));
  p.FillRoundedRect(x + w * 0.74f, y + s * 0.05f, w * 0.2f, s * 0.045f, s * 0.02f,
                    Color::Rgb(255, 70, 70));
}

}  // namespace

std::vector<std::uint8_t> PaintAppIcon(const std::string& variant, int size) {
  const float s = static_cast<float>(size);
  Painter p(size, size);
  p.FillGradient(0, 0, s, s, kNight, kDusk, true, s * 0.18f);
  // The sun low on the horizon, behind the road.
  p.FillCircle(s * 0.5f, s * 0.4f, s * 0.2f, Color::Rgb(255, 150, 70));
  p.FillRect(0, s * 0.4f, s, s * 0.6f, Color::Rgb(28, 24, 40));
  PaintRoad(p, s);
  if (variant == "bike") PaintBike(p, s);
  if (variant == "car") PaintCar(p, s);
  // The icon's rounded corners are cut out of everything painted over them.
  Painter mask(size, size);
  mask.FillRoundedRect(0, 0, s, s, s * 0.18f, Color::Rgb(255, 255, 255));
  std::vector<std::uint8_t> rgba = p.pixels();
  const std::vector<std::uint8_t>& cut = mask.pixels();
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    rgba[i] = static_cast<std::uint8_t>(rgba[i] * cut[i] / 255);
  return rgba;
}

}  // namespace content
