// What the player sees of the simulated device: the screen that covers the
// game (advert, store dialog, share sheet...), the banner, and short notes.

#include <algorithm>
#include <cmath>

#include "platform/java/simulator/device_simulator.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"

namespace platform::java {

namespace {
// Above every UI canvas; the immediate-mode pass still draws on top.
constexpr int kOverlayOrder = 1 << 20;

std::uint32_t Rgba(int r, int g, int b, int a) {
  return PackColor(Color::Rgb(r, g, b, a));
}

void CenteredText(UiDrawList& list, const std::string& text, float centreX, float top, float size,
                  std::uint32_t rgba) {
  const Font& font = Font::Get();
  const TextSize measured = font.MeasureText(text, size);
  font.AppendText(list, text, {centreX - measured.width / 2, top}, size, rgba);
}
}  // namespace

struct SimOverlayPainter {
  static void Paint(const DeviceSimulator& sim, UiDrawList& list, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (sim.bannerShown_ && !sim.cover_) {
      const float bh = std::max(40.0f, h * 0.08f);
      list.AddRect(w * 0.15f, h - bh, w * 0.7f, bh, Rgba(250, 250, 250, 235));
      CenteredText(list, "Advert banner", w / 2, h - bh * 0.8f, bh * 0.5f, Rgba(40, 40, 40, 255));
    }
    float noteTop = h * 0.04f;
    for (const auto& note : sim.notes_) {
      const float size = std::max(16.0f, h * 0.03f);
      const float nw = Font::Get().MeasureText(note.text, size).width + size;
      list.AddRect(w / 2 - nw / 2, noteTop, nw, size * 1.6f, Rgba(20, 20, 20, 210));
      CenteredText(list, note.text, w / 2, noteTop + size * 0.25f, size, Rgba(255, 255, 255, 255));
      noteTop += size * 2.0f;
    }
    if (!sim.cover_) return;
    const auto& screen = *sim.cover_;
    list.AddRect(0, 0, w, h, Rgba(10, 12, 18, 245));
    const float pw = w * 0.6f, ph = h * 0.5f;
    list.AddRect((w - pw) / 2, (h - ph) / 2, pw, ph, Rgba(245, 245, 240, 255));
    const float title = std::max(24.0f, h * 0.06f);
    CenteredText(list, screen.title, w / 2, (h - ph) / 2 + ph * 0.15f, title,
                 Rgba(30, 30, 30, 255));
    if (!screen.detail.empty()) {
      CenteredText(list, screen.detail, w / 2, h / 2, title * 0.55f, Rgba(60, 60, 60, 255));
    }
    const double left = std::max(0.0, screen.until - sim.now_);
    CenteredText(list, "closes in " + std::to_string(static_cast<int>(std::ceil(left))) + " s",
                 w / 2, (h + ph) / 2 - title * 1.2f, title * 0.45f, Rgba(110, 110, 110, 255));
  }
};

void DeviceSimulator::InstallOverlay() {
  overlayId_ = AddOverlay({kOverlayOrder, [this](UiDrawList& list, int width, int height) {
                             SimOverlayPainter::Paint(*this, list, width, height);
                           }});
}

}  // namespace platform::java
