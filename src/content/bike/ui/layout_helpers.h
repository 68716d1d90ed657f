#pragma once
// Small builders the bike screen layouts share: rectangles, panels, texts and
// buttons placed by anchor, in canvas units of the 1280x720 reference screen
// (y up, positions from the anchor point to the element's pivot).

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/i18n/translate.h"
#include "platform/ui/text_layout.h"

namespace platform {
class Button;
class Image;
class Text;
class Sprite;
}  // namespace platform

namespace content::bike_ui {

// The screen's palette: dark translucent glass, one warm accent, one go colour.
namespace palette {
inline constexpr platform::Color kGlass{0.05f, 0.07f, 0.11f, 0.72f};
inline constexpr platform::Color kGlassLight{0.16f, 0.19f, 0.26f, 0.85f};
inline constexpr platform::Color kDim{0, 0, 0, 0.62f};
inline constexpr platform::Color kAccent{1.0f, 0.62f, 0.10f, 1};
inline constexpr platform::Color kGo{0.20f, 0.78f, 0.35f, 1};
inline constexpr platform::Color kDanger{0.90f, 0.20f, 0.18f, 1};
inline constexpr platform::Color kNitro{0.25f, 0.70f, 1.0f, 1};
inline constexpr platform::Color kText{1, 1, 1, 1};
inline constexpr platform::Color kTextSoft{0.78f, 0.82f, 0.90f, 1};
inline constexpr platform::Color kCoin{1.0f, 0.84f, 0.20f, 1};
}  // namespace palette

// Holds the screens' created hooks back until their whole tree exists (a scene
// build does this already; a layout built on its own needs it).
class DeferCreated {
 public:
  DeferCreated();
  ~DeferCreated();
  DeferCreated(const DeferCreated&) = delete;
  DeferCreated& operator=(const DeferCreated&) = delete;
};

struct Place {
  platform::Vec2 anchor{0.5f, 0.5f};
  platform::Vec2 position{0, 0};
  platform::Vec2 size{100, 100};
  platform::Vec2 pivot{0.5f, 0.5f};
};

// A plain object with a rect transform.
platform::GameObject* Rect(platform::GameObject* parent, const std::string& name,
                           const Place& place);
// A plain object filling its parent.
platform::GameObject* Group(platform::GameObject* parent, const std::string& name);
// A plain object filling its parent less the margins (left, bottom, right, top):
// the part of a screen that grows and shrinks with the window's shape.
platform::GameObject* Area(platform::GameObject* parent, const std::string& name, float left,
                           float bottom, float right, float top);
// A fixed-height strip across the whole width of its parent, at its top.
void SpanTop(platform::GameObject* go, float height);

platform::Image* Panel(platform::GameObject* parent, const std::string& name, const Place& place,
                       platform::Color color, float cornerRadius = 18,
                       std::shared_ptr<platform::Sprite> sprite = nullptr);
// A full-screen dimming layer that also catches the pointer, so that what is
// under a popup cannot be pressed through it.
platform::Image* Backdrop(platform::GameObject* parent, const std::string& name,
                          platform::Color color = palette::kDim);

platform::Text* Label(platform::GameObject* parent, const std::string& name, const Place& place,
                      const std::string& text, int fontSize, platform::Color color = palette::kText,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                      bool bold = true);

// A label that shows a catalogue text in the player's language and follows a
// change of it: Caption(card, "lblTotal", place, platform::TrNoop("TOTAL"), 32).
platform::Text* Caption(platform::GameObject* parent, const std::string& name, const Place& place,
                        platform::TextKey key, int fontSize, platform::Color color = palette::kText,
                        platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                        bool bold = true);
// A label shown as written in every language: a name, a number, a symbol.
platform::Text* Verbatim(platform::GameObject* parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize,
                         platform::Color color = palette::kText,
                         platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                         bool bold = true);

// A rounded button with a centred caption (an empty caption draws none).
platform::Button* ButtonBox(platform::GameObject* parent, const std::string& name,
                            const Place& place, const std::string& caption, platform::Color color,
                            int fontSize = 30);
// The same with a catalogue caption (CaptionButton(..., platform::TrNoop("RIDE"), ...)).
platform::Button* CaptionButton(platform::GameObject* parent, const std::string& name,
                                const Place& place, platform::TextKey caption,
                                platform::Color color, int fontSize = 30);
// A button drawn by a sprite (an icon on a rounded plate).
platform::Button* IconButton(platform::GameObject* parent, const std::string& name,
                             const Place& place, std::shared_ptr<platform::Sprite> icon,
                             platform::Color plate);

}  // namespace content::bike_ui
