// What the player sees of the simulated device: the screen that covers the
// game (advert, rewarded video, store dialog, share sheet...), the banner,
// and short notes. They are drawn in the game's own look (dark glass, the
// orange accent, white text) and each says it is the desktop's stand-in for
// the phone's own screen; every text is wrapped or shrunk to stay in its box.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/java/simulator/device_simulator.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"

namespace platform::java {

namespace {
// Above every UI canvas; the immediate-mode pass still draws on top.
constexpr int kOverlayOrder = 1 << 20;

std::uint32_t Rgba(int r, int g, int b, int a = 255) {
  return PackColor(Color::Rgb(r, g, b, a));
}
const std::uint32_t kAccent = Rgba(255, 158, 26);
const std::uint32_t kGlass = Rgba(16, 20, 30, 250);
const std::uint32_t kGlassLight = Rgba(34, 41, 58, 255);
const std::uint32_t kText = Rgba(255, 255, 255);
const std::uint32_t kTextSoft = Rgba(199, 209, 229);

float Width(const std::string& text, float size) {
  return Font::Get().MeasureText(text, size).width;
}

// A box with its corners cut in steps, the game's rounded cards at a glance.
void RoundedRect(UiDrawList& list, float x, float y, float w, float h, float r, std::uint32_t c) {
  r = std::min({r, w / 2, h / 2});
  constexpr int kSteps = 8;
  const float step = r / kSteps;
  list.AddRect(x, y + r, w, h - 2 * r, c);
  for (int i = 0; i < kSteps; ++i) {
    // The inset of each strip follows a quarter circle.
    const float t = (static_cast<float>(i) + 0.5f) / kSteps;
    const float inset = r - std::sqrt(std::max(0.0f, r * r - (r - t * r) * (r - t * r)));
    list.AddRect(x + inset, y + i * step, w - 2 * inset, step, c);
    list.AddRect(x + inset, y + h - (i + 1) * step, w - 2 * inset, step, c);
  }
}

void Framed(UiDrawList& list, float x, float y, float w, float h, float r, float border,
            std::uint32_t edge, std::uint32_t fill) {
  RoundedRect(list, x, y, w, h, r, edge);
  RoundedRect(list, x + border, y + border, w - 2 * border, h - 2 * border,
              std::max(0.0f, r - border), fill);
}

// The text broken into lines no wider than `width`: at spaces where it can,
// inside a word (an address, say) where it must. At most `maxLines`; the last
// one ends in "..." when text was left over.
std::vector<std::string> Wrap(const std::string& text, float size, float width, int maxLines) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  const auto push = [&] {
    lines.push_back(line);
    line.clear();
  };
  while (i < text.size() && static_cast<int>(lines.size()) < maxLines) {
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (Width(joined, size) <= width) {
      line = joined;
      i = end + 1;
      continue;
    }
    if (!line.empty()) {
      push();
      continue;
    }
    // A word wider than the line: as many code points as fit.
    std::size_t cut = i, next = i;
    while (next < end) {
      std::size_t probe = next;
      Font::NextCodePoint(text, probe);
      if (Width(text.substr(i, probe - i), size) > width && cut > i) break;
      cut = next = probe;
    }
    line = text.substr(i, cut - i);
    push();
    i = cut;
  }
  if (!line.empty() && static_cast<int>(lines.size()) < maxLines) push();
  if (i < text.size() && !lines.empty()) {
    std::string& last = lines.back();
    while (!last.empty() && Width(last + "...", size) > width) {
      // Drop whole code points from the end.
      std::size_t k = last.size() - 1;
      while (k > 0 && (static_cast<unsigned char>(last[k]) & 0xC0) == 0x80) --k;
      last.erase(k);
    }
    last += "...";
  }
  return lines;
}

// The largest size up to `size` at which the text fits `width` on one line.
float Fit(const std::string& text, float size, float width) {
  const float w = Width(text, size);
  return w <= width || w <= 0 ? size : size * width / w;
}

// A filled circle from horizontal strips.
void Disc(UiDrawList& list, float cx, float cy, float r, std::uint32_t c) {
  constexpr int kStrips = 24;
  const float step = 2 * r / kStrips;
  for (int i = 0; i < kStrips; ++i) {
    const float y = -r + (static_cast<float>(i) + 0.5f) * step;
    const float half = std::sqrt(std::max(0.0f, r * r - y * y));
    list.AddRect(cx - half, cy + y - step / 2, 2 * half, step + 0.5f, c);
  }
}

void Triangle(UiDrawList& list, Vec2 a, Vec2 b, Vec2 c, std::uint32_t rgba) {
  const Vec2 corners[4] = {a, b, c, c};
  const Vec2 uvs[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  list.AddQuad(corners, uvs, rgba, nullptr);
}

void Centred(UiDrawList& list, const std::string& text, float centreX, float top, float size,
             std::uint32_t rgba) {
  Font::Get().AppendText(list, text, {centreX - Width(text, size) / 2, top}, size, rgba);
}

}  // namespace

SimOverlayLayout LayOutSimOverlay(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const float s = std::max(0.5f, std::min(w / 1280.0f, h / 720.0f));
  SimOverlayLayout l;
  const float cw = std::min(w * 0.86f, 780 * s), ch = std::min(h * 0.8f, 430 * s);
  l.card = {(w - cw) / 2, (h - ch) / 2, cw, ch};
  // Slim, at the bottom edge, no wider than the middle of the screen: the
  // race's and the screens' buttons sit in the corners and above it.
  const float bh = std::max(24.0f, 34 * s), bw = std::min(w * 0.5f, 620 * s);
  l.banner = {(w - bw) / 2, h - bh, bw, bh};
  return l;
}

struct SimOverlayPainter {
  static void Paint(const DeviceSimulator& sim, UiDrawList& list, int width, int height) {
    const SimOverlayLayout layout = LayOutSimOverlay(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float s = std::max(0.5f, std::min(w / 1280.0f, h / 720.0f));
    if (sim.bannerShown_ && !sim.cover_) PaintBanner(list, layout.banner, s);
    float noteTop = h * 0.04f;
    for (const auto& note : sim.notes_) {
      const float size = Fit(note.text, std::max(14.0f, 22 * s), w * 0.8f);
      const float nw = Width(note.text, size) + size * 1.6f, nh = size * 1.8f;
      Framed(list, w / 2 - nw / 2, noteTop, nw, nh, nh * 0.3f, 2 * s, kAccent, kGlass);
      Centred(list, note.text, w / 2, noteTop + size * 0.35f, size, kText);
      noteTop += nh + 6 * s;
    }
    if (sim.cover_) PaintCover(sim, *sim.cover_, list, layout.card, w, h, s);
  }

  // Video and adverts a play button, the store a coin, anything else (the
  // share sheet, the game service) three linked dots.
  static void PaintIcon(UiDrawList& list, const std::string& title, float cx, float cy, float r) {
    const auto has = [&](const char* word) { return title.find(word) != std::string::npos; };
    const std::uint32_t dark = Rgba(20, 20, 24);
    if (has("video") || has("Advert")) {
      Disc(list, cx, cy, r, kAccent);
      Triangle(list, {cx - r * 0.3f, cy - r * 0.42f}, {cx + r * 0.48f, cy},
               {cx - r * 0.3f, cy + r * 0.42f}, dark);
    } else if (has("Store")) {
      Disc(list, cx, cy, r, kAccent);
      Disc(list, cx, cy, r * 0.78f, Rgba(255, 196, 90));
      const float size = r * 1.1f;
      Centred(list, "$", cx, cy - size * 0.6f, size, dark);
    } else {
      const Vec2 a{cx - r * 0.7f, cy}, b{cx + r * 0.6f, cy - r * 0.6f},
          d{cx + r * 0.6f, cy + r * 0.6f};
      for (const Vec2& to : {b, d}) {
        const Vec2 n = glm::normalize(Vec2(-(to - a).y, (to - a).x)) * (r * 0.08f);
        const Vec2 corners[4] = {a + n, to + n, to - n, a - n};
        const Vec2 uvs[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
        list.AddQuad(corners, uvs, kAccent, nullptr);
      }
      for (const Vec2& p : {a, b, d}) Disc(list, p.x, p.y, r * 0.26f, kAccent);
    }
  }

  static void PaintBanner(UiDrawList& list, const Vec4& b, float s) {
    Framed(list, b.x, b.y, b.z, b.w + 8 * s, 8 * s, 2 * s, kAccent, kGlass);
    const float pad = 12 * s;
    // An "AD" tag on the left, then what it is.
    const float tag = b.w * 0.6f, tagW = tag * 1.7f;
    RoundedRect(list, b.x + pad, b.y + (b.w - tag) / 2, tagW, tag, tag * 0.25f, kAccent);
    const float tagText = Fit("AD", tag * 0.7f, tagW * 0.8f);
    Centred(list, "AD", b.x + pad + tagW / 2, b.y + (b.w - tagText * 1.2f) / 2, tagText,
            Rgba(20, 20, 24));
    const std::string label = "Banner advert - desktop stand-in";
    const float room = b.z - tagW - 3 * pad;
    const float size = Fit(label, b.w * 0.48f, room);
    Font::Get().AppendText(list, label, {b.x + tagW + 2 * pad, b.y + (b.w - size * 1.2f) / 2}, size,
                           kTextSoft);
  }

  static void PaintCover(const DeviceSimulator& sim, const DeviceSimulator::Screen& screen,
                         UiDrawList& list, const Vec4& c, float w, float h, float s) {
    list.AddRect(0, 0, w, h, Rgba(8, 10, 16, 240));
    Framed(list, c.x, c.y, c.z, c.w, 26 * s, 3 * s, kAccent, kGlass);
    const float pad = 28 * s, inner = c.z - 2 * pad;
    const float cx = c.x + c.z / 2;

    // The header says what this is: the phone's own screen, played here.
    const float headH = 52 * s;
    RoundedRect(list, c.x + 3 * s, c.y + 3 * s, c.z - 6 * s, headH, 22 * s, kGlassLight);
    const std::string head = "DESKTOP STAND-IN FOR THE PHONE'S SCREEN";
    const float headSize = Fit(head, 20 * s, inner);
    Centred(list, head, cx, c.y + 3 * s + (headH - headSize * 1.2f) / 2, headSize, kAccent);

    float y = c.y + headH + 22 * s;
    const float titleSize = 44 * s;
    for (const std::string& line : Wrap(screen.title, titleSize, inner, 2)) {
      Centred(list, line, cx, y, titleSize, kText);
      y += titleSize * 1.25f;
    }
    y += 6 * s;
    // The bar and its caption take the card's bottom; the detail the rest.
    const float barH = 12 * s, captionSize = 20 * s;
    const float bottom = c.y + c.w - pad - barH - captionSize * 1.6f;
    const float detailSize = 26 * s;
    const int room = std::max(1, static_cast<int>((bottom - y) / (detailSize * 1.3f)));
    for (const std::string& line : Wrap(screen.detail, detailSize, inner, std::min(room, 4))) {
      Centred(list, line, cx, y, detailSize, kTextSoft);
      y += detailSize * 1.3f;
    }

    // A picture of what the phone would show, in the room left.
    const float iconTop = y + 8 * s, iconBottom = c.y + c.w - pad - barH - captionSize * 2.2f;
    if (iconBottom - iconTop > 60 * s) {
      const float r = std::min(56 * s, (iconBottom - iconTop) / 2);
      PaintIcon(list, screen.title, cx, (iconTop + iconBottom) / 2, r);
    }

    // Time left, as a bar running down and in words.
    const double length = std::max(1e-6, screen.until - screen.shownAt);
    const double left = std::max(0.0, screen.until - sim.now_);
    const float barY = c.y + c.w - pad - barH;
    RoundedRect(list, c.x + pad, barY, inner, barH, barH / 2, kGlassLight);
    const float fill = inner * static_cast<float>(std::clamp(left / length, 0.0, 1.0));
    if (fill > barH) RoundedRect(list, c.x + pad, barY, fill, barH, barH / 2, kAccent);
    const std::string caption =
        "closes in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    Centred(list, caption, cx, barY - captionSize * 1.45f, Fit(caption, captionSize, inner),
            kTextSoft);
  }
};

void DeviceSimulator::InstallOverlay() {
  overlayId_ = AddOverlay({kOverlayOrder, [this](UiDrawList& list, int width, int height) {
                             SimOverlayPainter::Paint(*this, list, width, height);
                           }});
}

}  // namespace platform::java
