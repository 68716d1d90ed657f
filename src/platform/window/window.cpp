// The desktop window on SDL2 with an OpenGL 3.3 core context (OpenGL ES 3.0
// when core is not offered; on X11 made through EGL, see gl_context.h, so that
// the boot picture of splash.h is up before the GL driver loads). What it does: window, context,
// fullscreen toggle, high-DPI drawable size, vsync or a frame cap, SDL events into Input and the
// engine's pause and focus hooks, PNG screenshots. What it does not: draw
// (that is the renderer) or run the loop (that is the program).

#include "platform/window/window.h"

#include <SDL.h>
#include <glad/gl.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/imgui/gui.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/window/display.h"
#include "platform/window/gl_context.h"
#include "platform/window/notice.h"
#include "platform/window/sdl_keys.h"
#include "platform/window/splash.h"
#include "platform/window/startup_trace.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

struct WindowState {
  SDL_Window* window = nullptr;
  gl_context::Context context;
  SDL_GameController* pad = nullptr;
  SDL_JoystickID padId = -1;
  bool fullscreen = false;
  bool minimized = false;
  bool controllersStarted = false;
  bool vsyncRequested = false;
  bool vsyncPacing = false;  // vsync asked for and seen to hold the frame rate
  int unpacedFrames = 0;
  int fpsCap = 60;
  int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
  double refreshSeconds = 1.0 / 60.0;
  SteadyClock::time_point lastPresent{};
  GLsync frameInFlight = nullptr;
  const void* trimScene = nullptr;  // the scene the heap was last trimmed after
  int framesInScene = 0;
  SteadyClock::time_point nextDeadline{};
  bool screenshotWanted = false;  // F12, taken from the next frame drawn
  std::string appId;
  bool geometryPending = false;  // moved or resized, not yet told
  SteadyClock::time_point geometryChangedAt{};
};

constexpr auto kGeometrySettle = std::chrono::milliseconds(400);

WindowState& W() {
  static WindowState s;
  return s;
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

void UpdateSizes() {
  WindowState& s = W();
  SDL_GetWindowSize(s.window, &s.windowW, &s.windowH);
  SDL_GL_GetDrawableSize(s.window, &s.drawableW, &s.drawableH);
  if (s.drawableW <= 0 || s.drawableH <= 0) {
    s.drawableW = s.windowW;
    s.drawableH = s.windowH;
  }
  Application::SetScreenSize(s.drawableW, s.drawableH);
  if (Renderer* r = Renderer::Get()) r->SetDrawableSize(s.drawableW, s.drawableH);
}

// Mouse coordinates arrive in window points; everything else works in
// drawable pixels, which differ on high-DPI screens.
Vec2 ToPixels(float x, float y) {
  const WindowState& s = W();
  const float sx = s.windowW > 0 ? float(s.drawableW) / s.windowW : 1.0f;
  const float sy = s.windowH > 0 ? float(s.drawableH) / s.windowH : 1.0f;
  return {x * sx, y * sy};
}

// The boot picture straight into the window's software surface: no GL, so it
// is up before the GL driver loads.
void PaintSplashInSurface(SDL_Window* window, const std::string& title) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || surface->format->BytesPerPixel != 4) return;
  const SDL_PixelFormat& f = *surface->format;
  splash::PixelFormat format{f.Rshift, f.Gshift, f.Bshift, f.Amask};
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  splash::Paint(splash::Layout(surface->w, surface->h, title),
                static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch,
                format);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window);
}

// The same picture with scissored clears, for contexts made the SDL way.
void PaintSplashWithGl(int width, int height, const std::string& title) {
  glEnable(GL_SCISSOR_TEST);
  for (const splash::Rect& r : splash::Layout(width, height, title)) {
    glScissor(r.x, height - (r.y + r.h), r.w, r.h);
    glClearColor(r.r / 255.0f, r.g / 255.0f, r.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Building a scene and compiling its shaders (the first frames draw them)
// leaves much freed memory inside the heap; once the scene has settled it goes
// back to the system instead of counting against the game for as long as it
// runs, and so does what the scene frees later.
void TrimHeapWhileTheSceneRuns() {
  WindowState& s = W();
  const void* scene = SceneManager::GetActiveScene();
  if (scene != s.trimScene) {
    s.trimScene = scene;
    s.framesInScene = 0;
  }
  // Once settled, and again every 600 frames (ten seconds at 60 fps): a race
  // keeps freeing what its screens, popups and effects used. A trim takes
  // well under a millisecond then, a few when much goes back.
  if (++s.framesInScene == 30 || s.framesInScene % 600 == 0) {
    if (s.framesInScene == 30) Texture::ReleaseUndrawnPixels();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }
}

// The display a window at a point opens on: the one holding its centre, or the
// first when that is off every display.
int DisplayAt(int x, int y) {
  const SDL_Point centre{x, y};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return i;
  }
  return 0;
}

// Where a window of the asked size (and place, if any) may open: no larger
// than the display's usable area and wholly on it. Drivers without a screen
// (offscreen, dummy) keep any size, as pictures are taken at any size there.
WindowGeometry PlaceOnDisplay(const WindowOptions& options) {
  WindowGeometry want{options.x, options.y, options.width > 0 ? options.width : 1280,
                      options.height > 0 ? options.height : 720};
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const int display =
      options.placed ? DisplayAt(want.x + want.width / 2, want.y + want.height / 2) : 0;
  SDL_Rect usable;
  if (driver == "offscreen" || driver == "dummy" ||
      SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    if (!options.placed) want.x = want.y = kCentred;
    return want;
  }
  return FitWindowToArea(want, options.placed, {usable.x, usable.y, usable.w, usable.h});
}

SDL_Window* CreateSdlWindow(const WindowOptions& options, bool withGl) {
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (withGl) flags |= SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const WindowGeometry g = PlaceOnDisplay(options);
  const int x = g.x == kCentred ? int(SDL_WINDOWPOS_CENTERED) : g.x;
  const int y = g.y == kCentred ? int(SDL_WINDOWPOS_CENTERED) : g.y;
  return SDL_CreateWindow(options.title.c_str(), x, y, g.width, g.height, flags);
}

void OpenController(int deviceIndex) {
  WindowState& s = W();
  if (s.pad || !SDL_IsGameController(deviceIndex)) return;
  s.pad = SDL_GameControllerOpen(deviceIndex);
  if (!s.pad) return;
  s.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(s.pad));
  Input::InjectPadConnected(true);
  LogInfo(std::string("Gamepad connected: ") + SDL_GameControllerName(s.pad));
}

// Controller discovery can take a while (device scans); it waits until the
// first frame is on screen.
void StartControllers() {
  WindowState& s = W();
  if (s.controllersStarted) return;
  s.controllersStarted = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    LogWarning(std::string("Gamepads unavailable: ") + SDL_GetError());
    return;
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

// --- Events: one step per kind, each feeding Input or the engine's hooks ----

bool FreelyPlaced(SDL_Window* window) {
  const Uint32 flags = SDL_GetWindowFlags(window);
  return !(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED |
                    SDL_WINDOW_MINIMIZED));
}

// A move or a resize by the user (or the window manager) is told once the
// window has been still for a moment, not for every step of a drag.
void NoteGeometryChange() {
  WindowState& s = W();
  if (!s.window || s.fullscreen || !FreelyPlaced(s.window)) return;
  s.geometryPending = true;
  s.geometryChangedAt = SteadyClock::now();
}

void TellSettledGeometry(bool now) {
  WindowState& s = W();
  if (!s.geometryPending) return;
  if (!now && SteadyClock::now() - s.geometryChangedAt < kGeometrySettle) return;
  s.geometryPending = false;
  if (s.window && !s.fullscreen && FreelyPlaced(s.window))
    Window::geometryChosen(Window::geometry());
}

void HandleMinimized(bool minimized) {
  WindowState& s = W();
  if (minimized) {
    s.minimized = true;
    Engine::Get().SetAppPaused(true);
    return;
  }
  if (Renderer* r = Renderer::Get()) r->RequestRedraw();
  if (s.minimized) {
    s.minimized = false;
    Engine::Get().SetAppPaused(false);
    // The time spent minimised is not game time.
    Engine::Get().ResetClock();
  }
  UpdateSizes();
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      UpdateSizes();
      NoteGeometryChange();
      break;
    case SDL_WINDOWEVENT_MOVED:
      NoteGeometryChange();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
      // The system may have lost what was on screen; draw it again.
      if (Renderer* r = Renderer::Get()) r->RequestRedraw();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      HandleMinimized(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      HandleMinimized(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Engine::Get().SetAppFocus(e.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    default:
      break;
  }
}

// F11 and Alt+Enter are the window's own: the game does not see that Enter.
bool IsFullscreenToggle(const SDL_KeyboardEvent& e) {
  const SDL_Scancode code = e.keysym.scancode;
  const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
  return code == SDL_SCANCODE_F11 || (enter && (e.keysym.mod & KMOD_ALT));
}

void HandleKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (down && IsFullscreenToggle(e)) {
    Window::ToggleFullscreen();
    return;
  }
  if (e.keysym.scancode == SDL_SCANCODE_F12) {
    if (down) W().screenshotWanted = true;  // the window's too, like the toggle
    return;
  }
  Input::InjectKey(KeyFromScancode(e.keysym.scancode), down);
}

// A touch screen also reports each finger as the mouse: the finger events
// already carry it, and taking both would press every button twice.
void HandleMouseButton(const SDL_MouseButtonEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  Input::InjectMouseMove(ToPixels(float(e.x), float(e.y)));
  const int button = e.button == SDL_BUTTON_LEFT     ? 0
                     : e.button == SDL_BUTTON_RIGHT  ? 1
                     : e.button == SDL_BUTTON_MIDDLE ? 2
                                                     : -1;
  if (button >= 0) Input::InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
}

void HandleFinger(const SDL_TouchFingerEvent& e) {
  const WindowState& s = W();
  const Touch::Phase phase = e.type == SDL_FINGERDOWN ? Touch::Phase::Began
                             : e.type == SDL_FINGERUP ? Touch::Phase::Ended
                                                      : Touch::Phase::Moved;
  Input::InjectTouch(static_cast<int>(e.fingerId), {e.x * s.drawableW, e.y * s.drawableH}, phase);
}

void HandleControllerRemoved(SDL_JoystickID which) {
  WindowState& s = W();
  if (!s.pad || which != s.padId) return;
  SDL_GameControllerClose(s.pad);
  s.pad = nullptr;
  s.padId = -1;
  Input::InjectPadConnected(false);
  // Another pad may still be plugged in.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

void HandleEvent(const SDL_Event& e, bool& quit) {
  const WindowState& s = W();
  switch (e.type) {
    case SDL_QUIT:
      quit = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e.key);
      break;
    case SDL_TEXTINPUT:
      Input::InjectText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::InjectMouseMove(ToPixels(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(e.button);
      break;
    case SDL_MOUSEWHEEL:
      Input::InjectMouseWheel(e.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(e.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      HandleControllerRemoved(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.which == s.padId)
        Input::InjectPadButton(PadButtonFromSdl(e.cbutton.button),
                               e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.which == s.padId)
        Input::InjectPadAxis(PadAxisFromSdl(e.caxis.axis), e.caxis.value / 32767.0f);
      break;
    default:
      break;
  }
}

// F12: the frame as drawn, into the user's pictures folder, and a notice of
// where (drawn after the picture was read, so it is not in it).
void SaveScreenshotIntoPictures() {
  WindowState& s = W();
  s.screenshotWanted = false;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string base = Application::PicturesPath() + "/" +
                           (s.appId.empty() ? std::string("redline") : s.appId) + "-" + stamp;
  std::string path = base + ".png";
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = base + "-" + std::to_string(n) + ".png";
  std::string error;
  if (Window::SaveScreenshot(path, &error)) {
    LogInfo("Screenshot saved to " + path);
    ShowWindowNotice("Screenshot saved to " + path);
  } else {
    LogWarning("Screenshot not saved: " + error);
    ShowWindowNotice("Screenshot not saved: " + error);
  }
}

}  // namespace

bool Window::Open(const WindowOptions& options, std::string* error) {
  WindowState& s = W();
  if (s.window) return true;
  startup_trace::Mark("window opening");
#ifdef __GLIBC__
  // Before the threads start: by default each thread that meets a busy heap
  // gets a heap of its own (up to eight a core), whose freed pages mostly stay
  // resident. Two heaps hold the game's few threads (the bakes, the driver's)
  // with no measurable cost to the frame, 1-2 MiB less in a race, and less
  // spread from one launch to the next.
  mallopt(M_ARENA_MAX, 2);
  // Large blocks (pixels, samples, the driver's buffers) get pages of their
  // own that go back whole when freed. Left to itself the allocator raises
  // this bar after the first such free and puts them in the heap instead,
  // where which launch gets which holes differs: the title took 37.7 or
  // 39.4 MiB from one launch to the next, now 37.1 every time.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // The first frame's text needs both faces: they bake on another core while
  // the window and the GL driver come up.
  Font::BakeInBackground();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's class (X11 WM_CLASS, the Wayland app id) ties it to its
  // desktop entry's StartupWMClass. The video driver reads these as it starts.
  s.appId = options.appId;
  if (!options.appId.empty()) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.appId.c_str());
    setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 1);
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SetError(error, std::string("cannot start video: ") + SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // A software surface must not be made through SDL's own GL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::string reason;
  bool made = false;
  if (gl_context::UsePlainWindow()) {
    s.window = CreateSdlWindow(options, false);
    if (s.window) {
      PaintSplashInSurface(s.window, options.title);
      startup_trace::Mark("boot picture on screen");
      if (gl_context::TryGlxFirst()) {
        made = gl_context::CreateWithGlx(s.window, options.preferGles, s.context, &reason);
        if (!made) LogInfo("Window: no GLX context on the X11 window (" + reason + "); trying EGL");
      }
      if (!made) made = gl_context::CreateWithEgl(s.window, options.preferGles, s.context, &reason);
      if (!made) {
        LogWarning("Window: no GLX or EGL context on the X11 window (" + reason + "); using SDL's");
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
      }
    }
  }
  if (!made) {
    if (!s.window) s.window = CreateSdlWindow(options, true);
    if (!s.window) {
      SetError(error, std::string("cannot open a window: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      return false;
    }
    if (!gl_context::CreateWithSdl(s.window, options.preferGles, s.context, &reason)) {
      SetError(error, "cannot create an OpenGL 3.3 or ES 3.0 context: " + reason);
      Close();
      return false;
    }
  }
  if (!gl_context::LoadFunctions(s.context)) {
    SetError(error, "cannot load OpenGL functions");
    Close();
    return false;
  }
  startup_trace::Mark("GL context ready");
  LogInfo(std::string("Window: ") + SDL_GetCurrentVideoDriver() + " video, " + contextApi() +
          " context, " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
          reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  s.fullscreen = options.fullscreen;
  s.fpsCap = options.fpsCap < 0 ? 0 : options.fpsCap;
  s.vsyncRequested = options.vsync && gl_context::SetSwapInterval(s.context, 1);
  if (!options.vsync) gl_context::SetSwapInterval(s.context, 0);
  s.vsyncPacing = s.vsyncRequested;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(s.window), &mode) == 0 &&
      mode.refresh_rate > 0)
    s.refreshSeconds = 1.0 / mode.refresh_rate;

  // Something on screen at once; the first real frame follows when it is ready.
  if (!s.context.plainWindow()) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    PaintSplashWithGl(w, h, options.title);
    gl_context::Swap(s.window, s.context);
    startup_trace::Mark("boot picture on screen");
  }

  if (!Renderer::Install(&reason)) {
    SetError(error, "renderer: " + reason);
    Close();
    return false;
  }
  // The immediate-mode pass draws as the renderer's last overlay.
  Gui::Install();
  startup_trace::Mark("renderer ready");
  startup_trace::WatchEngine();
  UpdateSizes();
  s.lastPresent = SteadyClock::now();
  s.nextDeadline = s.lastPresent;
  return true;
}

bool Window::isOpen() {
  return W().window != nullptr;
}

bool Window::PumpEvents() {
  WindowState& s = W();
  if (!s.window) return false;
  bool quit = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e, quit);
  TellSettledGeometry(false);
  // Minimised, the game waits for the window to come back instead of
  // drawing frames nobody sees.
  while (s.minimized && !quit && SDL_WaitEvent(&e)) HandleEvent(e, quit);
  return !quit && !Application::quitRequested();
}

void Window::Present() {
  WindowState& s = W();
  if (!s.window) return;
  Renderer* r = Renderer::Get();
  if (r) r->DrawIfPending();
  // A frame the renderer kept (nothing in it changed) is already on screen.
  const bool shown = !r || r->presentNeeded();
  if (!shown) startup_trace::Print("picture settled (a frame with nothing new)");
  if (s.screenshotWanted) SaveScreenshotIntoPictures();
  if (shown) {
    gl_context::Swap(s.window, s.context);
    startup_trace::Mark("first frame presented");
    // At most one frame queued behind the one on screen: a swap that does not
    // wait (offscreen, some drivers) would otherwise let a software rasteriser
    // fall ever further behind, holding memory for every frame it owes.
    if (s.frameInFlight) {
      glClientWaitSync(s.frameInFlight, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
      glDeleteSync(s.frameInFlight);
    }
    s.frameInFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  }
  StartControllers();

  const auto now = SteadyClock::now();
  const double interval = std::chrono::duration<double>(now - s.lastPresent).count();
  // Vsync can be granted and still not hold the rate (offscreen, virtual X
  // servers): after a run of frames well under the refresh period, fall back
  // to the cap.
  if (s.vsyncPacing && shown) {
    s.unpacedFrames = interval < s.refreshSeconds * 0.6 ? s.unpacedFrames + 1 : 0;
    if (s.unpacedFrames >= 30) {
      s.vsyncPacing = false;
      LogInfo("Window: vsync does not pace frames here; using the frame cap");
    }
  }
  // With no swap to wait on, a kept frame waits out a refresh period instead.
  const double seconds = !s.vsyncPacing && s.fpsCap > 0 ? 1.0 / s.fpsCap
                         : !shown                       ? s.refreshSeconds
                                                        : 0.0;
  if (seconds > 0) {
    const auto period =
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    s.nextDeadline += period;
    // After a long frame, start counting again rather than racing to catch up.
    if (s.nextDeadline < now) s.nextDeadline = now;
    std::this_thread::sleep_until(s.nextDeadline);
  }
  s.lastPresent = SteadyClock::now();
  TrimHeapWhileTheSceneRuns();
}

bool Window::SaveScreenshot(const std::string& pngPath, std::string* error) {
  Renderer* r = Renderer::Get();
  if (!W().window || !r) {
    SetError(error, "no window to take a screenshot of");
    return false;
  }
  r->DrawIfPending();
  if (!r->presentNeeded()) r->DrawFrame();  // a kept frame is not in the back buffer
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!r->ReadPixels(rgba, w, h)) {
    SetError(error, "cannot read the frame");
    return false;
  }
  // The framebuffer's alpha is whatever blending left there; a picture is opaque.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  if (!stbi_write_png(pngPath.c_str(), w, h, 4, rgba.data(), w * 4)) {
    SetError(error, "cannot write " + pngPath);
    return false;
  }
  return true;
}

void Window::SetFullscreen(bool fullscreen) {
  WindowState& s = W();
  if (!s.window || s.fullscreen == fullscreen) return;
  if (SDL_SetWindowFullscreen(s.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    s.fullscreen = fullscreen;
  UpdateSizes();
}

bool Window::fullscreen() {
  return W().fullscreen;
}
int Window::drawableWidth() {
  return W().drawableW;
}
int Window::drawableHeight() {
  return W().drawableH;
}
void Window::SetFpsCap(int fps) {
  W().fpsCap = fps < 0 ? 0 : fps;
}

void Window::SetVsync(bool on) {
  WindowState& s = W();
  if (!s.window || !s.context.valid()) return;
  s.vsyncRequested = on && gl_context::SetSwapInterval(s.context, 1);
  if (!on) gl_context::SetSwapInterval(s.context, 0);
  s.vsyncPacing = s.vsyncRequested;
}

const char* Window::contextApi() {
  const WindowState& s = W();
  return !s.context.valid() ? "" : s.context.glx() ? "glx" : s.context.egl() ? "egl" : "sdl";
}

bool Window::hasTouchScreen() {
  return W().window && SDL_GetNumTouchDevices() > 0;
}

WindowGeometry Window::geometry() {
  WindowGeometry g{};
  if (SDL_Window* window = W().window) {
    SDL_GetWindowPosition(window, &g.x, &g.y);
    SDL_GetWindowSize(window, &g.width, &g.height);
  }
  return g;
}

SDL_Window* Window::sdlWindow() {
  return W().window;
}

void Window::Close() {
  WindowState& s = W();
  if (s.window) startup_trace::Print("window closed before the picture settled");
  TellSettledGeometry(true);
  Font::FinishBackgroundBake();
  if (s.frameInFlight) glDeleteSync(s.frameInFlight);
  if (s.context.valid()) Renderer::Uninstall();
  if (s.pad) SDL_GameControllerClose(s.pad);
  gl_context::Destroy(s.context);
  if (s.window) SDL_DestroyWindow(s.window);
  if (s.controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  s = WindowState{};
}

}  // namespace platform
