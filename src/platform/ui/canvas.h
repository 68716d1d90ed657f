#pragma once
// The root of a UI: scales its children from a reference resolution to the
// screen and draws them, in hierarchy order, into an overlay of the renderer.
//
// Scale: with match 0 the canvas fits the screen's width to the reference
// width, with match 1 its height to the reference height; values between blend
// the two logarithmically, so that 0.5 treats doubling one side and halving
// the other as no change. A canvas below another canvas is part of its
// parent's drawing; only top-level canvases are drawn and hit-tested.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform {

struct UiDrawList;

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
  // The player's UI scale for every canvas (1 unless set). Never above 1: the
  // canvas already fits the reference screen to the window, so anything
  // larger pushes the screens' edges, and their buttons, out of the window.
  static constexpr float kMinUiScale = 0.75f;
  static constexpr float kMaxUiScale = 1.0f;
  static void SetUiScale(float scale);
  static float uiScale();
  // The canvas's own frame: its rectangle is the whole screen in canvas units,
  // centred on its pivot.
  UiFrame RootFrame(int screenWidth, int screenHeight) const;
  bool isRootCanvas() const;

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
};

}  // namespace platform
