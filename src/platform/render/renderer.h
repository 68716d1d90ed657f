#pragma once
// The render module: once per frame it draws every active camera in depth
// order, applies each camera's colour effect, then draws the overlays of
// ui_draw_list.h (UI canvases, then the immediate-mode pass) on top.
//
// It needs a current OpenGL 3.3 core (or ES 3.0) context, which the desktop
// window provides. Headless runs install nothing and every render component
// stays plain data.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace platform {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int cameras = 0;
  int hiddenInFog = 0;  // objects left out: past the fog's end, on its colour
};

class Renderer : public EngineModule {
 public:
  // Creates the GL objects and adds the module to the engine. Call with the GL
  // context current (Window::Open does). False with a reason when the context
  // lacks what the renderer needs.
  static bool Install(std::string* error = nullptr);
  // Deletes the GL objects and removes the module (before the context goes).
  static void Uninstall();
  static Renderer* Get();  // null when not installed

  // Size of the framebuffer drawn into, in pixels; the window keeps it current.
  void SetDrawableSize(int width, int height);
  int drawableWidth() const { return width_; }
  int drawableHeight() const { return height_; }

  // Draws the current state of the world: cameras, then overlays. The engine
  // calls it through the frame; tests and the screenshot path may call it too.
  // It always draws.
  void DrawFrame();
  // Draws unless this engine frame was drawn already (the window calls it
  // before presenting, so a frame is never shown undrawn).
  void DrawIfPending();

  // With this on, an engine frame whose picture would be the same as the last
  // one drawn is not drawn again, and presentNeeded() turns false until one
  // differs, so that the window keeps showing what it has (a menu nobody
  // touches then costs next to nothing). Off unless asked for.
  void SetSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
  // The next frame is drawn whatever it holds (the window was uncovered).
  void RequestRedraw() { redrawRequested_ = true; }
  bool presentNeeded() const { return presentNeeded_; }
  std::uint64_t skippedFrames() const { return skippedFrames_; }
  const RenderStats& lastStats() const { return stats_; }
  // True on an OpenGL ES context (the shaders are built for ES 3.0 there).
  bool usingGles() const;

  // The 3D view's resolution as a fraction of the window's (0.25 to 1): below
  // 1 the cameras draw into a smaller picture that is scaled up under the
  // overlays, which stay at full resolution. 1 unless set.
  void SetRenderScale(float scale);
  float renderScale() const { return renderScale_; }

  // Reads the framebuffer as RGBA rows from the top (call before presenting).
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const;

  void OnGuiEnd() override;

  struct Backend;  // GL state, defined in the sources

 private:
  Renderer() = default;
  ~Renderer() override;
  void Draw(bool mayKeepLastFrame);
  Backend* backend_ = nullptr;
  int width_ = 1280, height_ = 720;
  float renderScale_ = 1.0f;
  RenderStats stats_;
  std::uint64_t drawnFrame_ = ~0ull;
  bool skipUnchanged_ = false;
  bool redrawRequested_ = true;
  bool presentNeeded_ = true;
  std::uint64_t lastSignature_ = 0;
  std::uint64_t skippedFrames_ = 0;
};

}  // namespace platform
