#pragma once
// The root of a UI: scales its children from a reference resolution to the
// screen and draws them, in hierarchy order, into an overlay of the renderer.
//
// Scale: with match 0 the canvas fits the screen's width to the reference
// width, with match 1 its height to the reference height; values between blend
// the two logarithmically, so that 0.5 treats doubling one side and halving
// the other as no change. A canvas below another canvas is part of its
// parent's drawing; only top-level canvases are drawn and hit-tested.
//
// UI scale: below 1 the canvas lays out on a larger reference, so every screen
// simply has more room. Above 1 it lays out on a smaller one (1280/s x 720/s):
// edge-anchored elements stay at the edges and grow, while centred ones move
// towards the edges. Each screen (a child object of a top-level canvas) grows as
// a whole, by the largest step of 5 % up to the player's scale at which its
// layout still holds: nothing that was inside the window leaves it, and no two
// elements that stood apart at 1 overlap. A screen that cannot grow the whole
// way then lets its parts grow on their own: each child of the screen, in
// hierarchy order, grows about its own anchor point to the largest step at
// which it keeps the same promises against everything else as laid out so far
// (and whatever stood on a larger element at 1 stays on it). Siblings of one
// size on one anchor, like a row of buttons, are one part; a part that fills
// the window or runs along a whole side of it (a full-screen group, a bar) and
// cannot grow the whole way lets its own children try in turn, while a card
// grows whole or not at all. Screens that share the window as layers (none of
// them shading the whole window) keep clear of each other as well. So the
// corner buttons of a dense screen grow while a central card with no room
// stays, and nothing is ever pushed off the window or into another element.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {

struct UiDrawList;
struct ScreenObstacles;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  // Higher draws on top and receives the pointer first.
  int sortOrder = 0;

  Canvas() = default;
  Canvas(const Canvas& other);
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() override;

  // Canvas units to pixels for a screen size (times the UI scale).
  float ScaleFactor(int screenWidth, int screenHeight) const;
  // The player's UI scale for every canvas (1 unless set).
  static constexpr float kMinUiScale = 0.75f;
  static constexpr float kMaxUiScale = 1.5f;
  static void SetUiScale(float scale);
  static float uiScale();
  // The canvas's own frame: its rectangle is the whole screen in canvas units,
  // centred on its pivot.
  UiFrame RootFrame(int screenWidth, int screenHeight) const;
  bool isRootCanvas() const;
  // The UI scale a screen (a child object of this top-level canvas) is laid out
  // at, given this canvas's root frame: the player's scale, or the largest step
  // below it that keeps the screen's layout (see above). Measured again when
  // the window or the scale changes, the screen is shown, or its elements
  // have moved and come to rest.
  float ScreenUiScale(const UiFrame& root, const GameObject& screen) const;
  // The root frame that screen is laid out in (root itself at a scale of 1 or less).
  UiFrame ScreenRootFrame(const UiFrame& root, const GameObject& screen) const;
  // The parts of that screen which grow further on their own, with the UI scale
  // each is laid out at, in hierarchy order (none at a scale of 1 or less).
  std::vector<std::pair<const GameObject*, float>> GrownParts(const UiFrame& root,
                                                              const GameObject& screen) const;
  // How much more than its parent a part of a screen grows (see above), or
  // nullopt for an object laid out at its parent's scale. The layout applies
  // it as GrownFrame(parent frame, ratio).
  static std::optional<float> PartGrowth(const GameObject& child);

  // Fills a draw list with everything active under this canvas (the overlay
  // calls this every frame; tests may call it directly).
  void Draw(UiDrawList& list, int screenWidth, int screenHeight) const;

  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

  // Every enabled top-level canvas whose object is active, drawn-first first
  // (sort order, then the order they were enabled).
  static std::vector<Canvas*> ActiveRootCanvases();

 private:
  int overlayId_ = 0;
  int registeredOrder_ = 0;
  long enableSerial_ = 0;
  struct ScreenScale {
    std::uint64_t id = 0;
    const GameObject* screen = nullptr;
    std::weak_ptr<LifeToken> life;
    float uiScale = 0;
    UiRect window;
    std::int64_t frame = -1;  // when the layout was last looked at
    std::uint64_t seenLayout = 0, measuredLayout = 0;
    std::int64_t changedFrame = 0;
    bool active = false;
    bool measured = false;
    float scale = 1;
    // The parts growing beyond the screen's scale, and the scale of each.
    std::vector<std::pair<const GameObject*, float>> parts;
  };
  void ForgetParts(ScreenScale& entry) const;
  // ScreenUiScale's steps, in its order.
  void DropGoneScreens() const;
  ScreenScale& EntryFor(const GameObject& screen, float scale, const UiRect& window) const;
  void FollowLayout(ScreenScale& entry, const GameObject& screen, const UiFrame& reference,
                    std::int64_t frame) const;
  ScreenObstacles ObstaclesFor(const GameObject& screen, const UiFrame& reference,
                               const UiRect& window, float scale) const;
  float LargestKeepingScale(const UiFrame& root, const GameObject& screen,
                            const std::vector<UiRect>& atOne, const ScreenObstacles& others,
                            float scale) const;
  void GrowParts(ScreenScale& entry, const UiFrame& root, const GameObject& screen,
                 const std::vector<UiRect>& reference, const ScreenObstacles& others) const;
  mutable std::vector<ScreenScale> screenScales_;
};

}  // namespace platform
