/*
 * Holds the two cue palettes and the arithmetic that measures how far apart their colours look.
 * SmallestCueDifference takes a palette's colours in pairs, passes both through
 * SimulateColourVision and hands the results to ColourDifference, which converts them to Lab and
 * takes the straight-line distance. The simulation works on linear light but returns sRGB, so its
 * output can go straight into the difference. Active picks a palette from the current display
 * settings.
 */
#include "racing/cue_palette.h"

#include <algorithm>
#include <cmath>

#include "racing/display_settings.h"

namespace racing {

namespace {

float ToLinear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// Inverse of ToLinear. The clamp matters after a simulation, as the matrices can push a colour out
// of range: pure red under kTritan gives 1.256 red and -0.078 green, which become 1 and 0.
float ToSrgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

using Matrix = std::array<std::array<float, 3>, 3>;
// Full-severity simulation matrices on linear RGB.
constexpr Matrix kProtan{{{0.152286f, 1.052583f, -0.204868f},
                          {0.114503f, 0.786281f, 0.099216f},
                          {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeutan{{{0.367322f, 0.860646f, -0.227968f},
                          {0.280085f, 0.672501f, 0.047413f},
                          {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritan{{{1.255528f, -0.076749f, -0.178779f},
                          {-0.078411f, 0.930809f, 0.147602f},
                          {0.004733f, 0.691367f, 0.303900f}}};

struct Lab {
  float l, a, b;
};

// A cube root with a straight line below d cubed (about 0.0089), the two meeting at 6/29. Zero
// gives 4/29, so black gets a lightness of 116 * 4/29 - 16 = 0.
float LabF(float t) {
  constexpr float d = 6.0f / 29.0f;
  return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0f / 29.0f;
}

Lab ToLab(platform::Color c) {
  const float r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
  // sRGB to XYZ (D65), normalised by the white point.
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const float fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

}  // namespace

CuePalette CuePalette::Standard() {
  return {{1.0f, 0.62f, 0.10f, 1},
          {0.90f, 0.20f, 0.18f, 1},
          {0.95f, 0.30f, 0.22f, 1},
          {1.0f, 0.84f, 0.20f, 1},
          {0.20f, 0.78f, 0.35f, 1}};
}

// Blue against orange and yellow, lightness kept apart where hue fails:
// sky blue near misses, vermilion danger, a deep reddish purple for the
// timer, yellow coins and a blue go.
CuePalette CuePalette::ColourBlindSafe() {
  return {{0.34f, 0.71f, 0.91f, 1},
          {0.84f, 0.37f, 0.0f, 1},
          {0.55f, 0.18f, 0.45f, 1},
          {0.94f, 0.89f, 0.26f, 1},
          {0.0f, 0.45f, 0.70f, 1}};
}

// Both sets live until the program ends, so the reference stays valid, but it goes on naming the
// set chosen at the time: call again after the setting changes.
const CuePalette& CuePalette::Active() {
  static const CuePalette standard = Standard();
  static const CuePalette safe = ColourBlindSafe();
  return DisplaySettings::Current().colourBlindCues ? safe : standard;
}

platform::Color SimulateColourVision(platform::Color c, ColourVision v) {
  if (v == ColourVision::Normal) return c;
  const Matrix& m = v == ColourVision::Protanopia     ? kProtan
                    : v == ColourVision::Deuteranopia ? kDeutan
                                                      : kTritan;
  const float in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  float out[3];
  // Each matrix row sums to 1 within rounding, so greys pass through unchanged.
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
  return {ToSrgb(out[0]), ToSrgb(out[1]), ToSrgb(out[2]), c.a};
}

float ColourDifference(platform::Color a, platform::Color b) {
  const Lab x = ToLab(a), y = ToLab(b);
  return std::sqrt((x.l - y.l) * (x.l - y.l) + (x.a - y.a) * (x.a - y.a) +
                   (x.b - y.b) * (x.b - y.b));
}

float SmallestCueDifference(const CuePalette& p, ColourVision v) {
  const auto all = p.All();
  // Starts above what any two colours here can differ by; j starts past i, so the ten pairs are
  // each measured once.
  float smallest = 1e9f;
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      smallest = std::min(smallest, ColourDifference(SimulateColourVision(all[i], v),
                                                     SimulateColourVision(all[j], v)));
  return smallest;
}

}  // namespace racing
