#include "platform/imgui/gui.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/text/font.h"

namespace platform {

Color Gui::color{};
Color Gui::textColor{};
float Gui::fontSize = 16;
bool Gui::boldFont = false;

namespace {

struct GuiState {
  bool installed = false;
  std::uint64_t frame = ~0ull;
  UiDrawList list;
  // The press a button claimed, kept until the button is released.
  std::optional<GuiRect> pressed;
  bool pressTaken = false;    // this frame's press went to a button
  bool releaseTaken = false;  // this frame's release went to a button
};

GuiState& S() {
  static GuiState s;
  return s;
}

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void ResetStyle() {
  Gui::color = Color{};
  Gui::textColor = Color{};
  Gui::fontSize = 16;
  Gui::boldFont = false;
}

void BeginIfNewFrame() {
  GuiState& s = S();
  Gui::Install();
  const std::uint64_t frame = Engine::Get().frameNumber();
  if (s.frame == frame) return;
  s.frame = frame;
  s.list.Clear();
  s.pressTaken = s.releaseTaken = false;
  // A press whose release nobody claimed (the button vanished) is dropped.
  if (s.pressed && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) s.pressed.reset();
}

// Frames the pass: it starts before the first gui hook, and the style goes
// back to defaults after the last, so a hook's style never leaks into the
// next frame while a hook may still set it before its first call.
class GuiModule : public EngineModule {
 public:
  void OnGuiBegin() override { BeginIfNewFrame(); }
  void OnGuiEnd() override { ResetStyle(); }
};
GuiModule gModule;

bool SameRect(const GuiRect& a, const GuiRect& b) {
  // Rectangles computed from floats every frame may wobble by rounding.
  return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f &&
         std::abs(a.width - b.width) < 0.5f && std::abs(a.height - b.height) < 0.5f;
}

bool Clicked(const GuiRect& rect) {
  GuiState& s = S();
  const Vec2 mouse = Input::mousePosition();
  const bool inside = rect.Contains(mouse);
  if (Input::GetMouseButtonDown(0) && !s.pressTaken && inside) {
    s.pressTaken = true;
    s.pressed = rect;
  }
  if (Input::GetMouseButtonUp(0) && !s.releaseTaken && s.pressed && SameRect(*s.pressed, rect)) {
    s.releaseTaken = true;
    s.pressed.reset();
    return inside;
  }
  return false;
}

// Breaks text into lines that fit maxWidth, at spaces where possible.
std::vector<std::string> WrapLines(std::string_view text, const Font& font, float size,
                                   float maxWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
      std::size_t wordEnd = paragraph.find(' ', i);
      if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
      const std::string word(paragraph.substr(i, wordEnd - i));
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && font.MeasureText(candidate, size).width > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = wordEnd + 1;
    }
    lines.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void Gui::Install() {
  GuiState& s = S();
  // The engine may have been made anew (tests); adding is idempotent.
  Engine::Get().AddModule(&gModule);
  if (s.installed) return;
  s.installed = true;
  Overlay overlay;
  overlay.order = INT_MAX;  // over every canvas
  overlay.fill = [](UiDrawList& out, int, int) {
    GuiState& st = S();
    // Only this frame's pass is shown: a component that stops calling stops showing.
    if (st.frame != Engine::Get().frameNumber()) return;
    out = st.list;
  };
  AddOverlay(std::move(overlay));
}

void Gui::NewFrame() {
  S().frame = ~0ull;
}

void Gui::Label(const GuiRect& rect, std::string_view text) {
  BeginIfNewFrame();
  const Font& font = Font::Get(boldFont);
  const std::uint32_t rgba = PackColor(Multiply(color, textColor));
  const Vec4 clip{rect.x, rect.y, rect.width, rect.height};
  float y = rect.y;
  for (const std::string& line : WrapLines(text, font, fontSize, rect.width)) {
    if (y > rect.y + rect.height) break;
    font.AppendText(S().list, line, {rect.x, y}, fontSize, rgba, clip);
    y += font.LineHeight(fontSize);
  }
}

bool Gui::Button(const GuiRect& rect, std::string_view label) {
  BeginIfNewFrame();
  const bool clicked = Clicked(rect);
  const bool hover = rect.Contains(Input::mousePosition());
  const bool held = S().pressed && SameRect(*S().pressed, rect) && Input::GetMouseButton(0);
  const float shade = held ? 0.12f : (hover ? 0.3f : 0.2f);
  Box(rect, {shade, shade, shade, 0.85f});
  const Font& font = Font::Get(boldFont);
  const TextSize size = font.MeasureText(label, fontSize);
  const Vec2 at{rect.x + (rect.width - size.width) * 0.5f,
                rect.y + (rect.height - size.height) * 0.5f};
  font.AppendText(S().list, label, at, fontSize, PackColor(Multiply(color, textColor)),
                  {rect.x, rect.y, rect.width, rect.height});
  return clicked;
}

bool Gui::InvisibleButton(const GuiRect& rect) {
  BeginIfNewFrame();
  return Clicked(rect);
}

void Gui::DrawTexture(const GuiRect& rect, const Texture* texture, GuiScale scale) {
  BeginIfNewFrame();
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  const std::uint32_t rgba = PackColor(color);
  const float texAspect = float(texture->width()) / texture->height();
  const float rectAspect = rect.height > 0 ? rect.width / rect.height : texAspect;
  GuiRect r = rect;
  Vec4 uv{0, 0, 1, 1};
  if (scale == GuiScale::ScaleToFit) {
    if (texAspect > rectAspect) {
      r.height = rect.width / texAspect;
      r.y += (rect.height - r.height) * 0.5f;
    } else {
      r.width = rect.height * texAspect;
      r.x += (rect.width - r.width) * 0.5f;
    }
  } else if (scale == GuiScale::ScaleAndCrop) {
    if (texAspect > rectAspect) {
      const float keep = rectAspect / texAspect;
      uv.x = (1 - keep) * 0.5f;
      uv.z = uv.x + keep;
    } else {
      const float keep = texAspect / rectAspect;
      uv.y = (1 - keep) * 0.5f;
      uv.w = uv.y + keep;
    }
  }
  S().list.AddRect(r.x, r.y, r.width, r.height, rgba, texture, uv);
}

void Gui::Box(const GuiRect& rect, const Color& c) {
  BeginIfNewFrame();
  S().list.AddRect(rect.x, rect.y, rect.width, rect.height, PackColor(Multiply(color, c)));
}

}  // namespace platform
