/*
 * Keeps one shared set of display and accessibility settings and moves it between the preferences,
 * the live window, the renderer and the canvases. Current loads the set when first asked, with
 * values forced into range; a change is then written by Save and handed on by Apply. Data also
 * flows back: the live window's size and mode, or a place the player dragged it to, are copied
 * into the same object. At startup, whether anything is stored decides which side wins.
 */
#include "racing/display_settings.h"

#include <algorithm>

#include "app/player_prefs.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/hook.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/window/display.h"
#include "platform/window/window.h"

namespace racing {

namespace {
// The names the values are stored under. After a rename Load no longer finds the old value and
// uses the default.
const char* const kMode = "INT_WINDOW_MODE";
const char* const kWidth = "INT_WINDOW_WIDTH";
const char* const kHeight = "INT_WINDOW_HEIGHT";
const char* const kPlaced = "BOOL_WINDOW_PLACED";
const char* const kX = "INT_WINDOW_X";
const char* const kY = "INT_WINDOW_Y";
const char* const kVsync = "BOOL_VSYNC";
const char* const kFrameCap = "INT_FRAME_CAP";
const char* const kRenderScale = "INT_RENDER_SCALE";
const char* const kUiScale = "INT_UI_SCALE";
const char* const kColourBlind = "BOOL_COLOUR_BLIND_CUES";
const char* const kSoundCues = "BOOL_SOUND_CUES";
const char* const kTouchControls = "INT_TOUCH_CONTROLS";

// Serves as a flag: an empty hook means the settings still have to be loaded, and Current fills it
// with a lambda that does nothing.
platform::Hook<void()>& LoadedThisRun() {
  static platform::Hook<void()> loaded;
  return loaded;
}

// Snaps to the closest listed cap, a tie keeping the earlier pick: 100 gives 120, 90 stays at 60.
// The 0 entry is skipped because it means uncapped; otherwise a stored 10 would be nearer to 0
// than to 30 and lift the cap.
int NearestFrameCap(int fps) {
  if (fps <= 0) return 0;
  int best = 60;
  for (int cap : DisplaySettings::kFrameCaps)
    if (cap > 0 && std::abs(cap - fps) < std::abs(best - fps)) best = cap;
  return best;
}
}  // namespace

DisplaySettings& DisplaySettings::Current() {
  static DisplaySettings current;
  if (!LoadedThisRun()) {
    current.Load();
    LoadedThisRun() = [] {};
  }
  return current;
}

void DisplaySettings::Load() {
  using app::PlayerPrefs;
  const DisplaySettings d;
  const int mode = PlayerPrefs::GetInt(kMode, static_cast<int>(d.windowMode));
  // An unknown mode falls back to the default instead of being clamped, so 7 gives Windowed, not
  // Borderless.
  windowMode = mode >= 0 && mode <= 2 ? static_cast<WindowMode>(mode) : d.windowMode;
  width = std::clamp(PlayerPrefs::GetInt(kWidth, d.width), 640, 16384);
  height = std::clamp(PlayerPrefs::GetInt(kHeight, d.height), 360, 16384);
  // A place far off any desktop is still clamped onto the display when the
  // window opens; this only keeps the arithmetic sane.
  placed = PlayerPrefs::GetBool(kPlaced, false);
  windowX = std::clamp(PlayerPrefs::GetInt(kX, 0), -65536, 65536);
  windowY = std::clamp(PlayerPrefs::GetInt(kY, 0), -65536, 65536);
  vsync = PlayerPrefs::GetBool(kVsync, d.vsync);
  frameCap = NearestFrameCap(PlayerPrefs::GetInt(kFrameCap, d.frameCap));
  // Limited to the range but not snapped to a listed choice: 85 stays 85, and the next step on the
  // display screen then goes to the first choice, 100.
  renderScalePercent = std::clamp(PlayerPrefs::GetInt(kRenderScale, 100), 50, 100);
  uiScalePercent = std::clamp(PlayerPrefs::GetInt(kUiScale, 100), 75, 150);
  colourBlindCues = PlayerPrefs::GetBool(kColourBlind, false);
  soundCues = PlayerPrefs::GetBool(kSoundCues, false);
  touchControlsPercent = std::clamp(PlayerPrefs::GetInt(kTouchControls, 100), 75, 110);
}

void DisplaySettings::Save() const {
  using app::PlayerPrefs;
  PlayerPrefs::SetInt(kMode, static_cast<int>(windowMode));
  PlayerPrefs::SetInt(kWidth, width);
  PlayerPrefs::SetInt(kHeight, height);
  PlayerPrefs::SetBool(kPlaced, placed);
  PlayerPrefs::SetInt(kX, windowX);
  PlayerPrefs::SetInt(kY, windowY);
  PlayerPrefs::SetBool(kVsync, vsync);
  PlayerPrefs::SetInt(kFrameCap, frameCap);
  PlayerPrefs::SetInt(kRenderScale, renderScalePercent);
  PlayerPrefs::SetInt(kUiScale, uiScalePercent);
  PlayerPrefs::SetBool(kColourBlind, colourBlindCues);
  PlayerPrefs::SetBool(kSoundCues, soundCues);
  PlayerPrefs::SetInt(kTouchControls, touchControlsPercent);
}

void DisplaySettings::Apply() const {
  // The two scales come before the window check, so they are set even when no window is open.
  platform::Canvas::SetUiScale(static_cast<float>(uiScalePercent) / 100.0f);
  if (platform::Renderer* r = platform::Renderer::Get())
    r->SetRenderScale(static_cast<float>(renderScalePercent) / 100.0f);
  if (!platform::Window::isOpen()) return;
  // The cast relies on both enums numbering their modes alike.
  platform::Display::SetWindowMode(static_cast<platform::DisplayWindowMode>(windowMode),
                                   {width, height}, placed, windowX, windowY);
  platform::Window::SetVsync(vsync);
  platform::Window::SetFpsCap(frameCap);
}

void DisplaySettings::Commit() const {
  Save();
  Apply();
}

bool DisplaySettings::AnyStored() {
  for (const char* key : {kMode, kWidth, kPlaced, kVsync, kFrameCap, kRenderScale, kUiScale})
    if (app::PlayerPrefs::HasKey(key)) return true;
  return false;
}

std::string DisplaySettings::WindowModeName(WindowMode m) {
  switch (m) {
    case WindowMode::Fullscreen:
      return "FULLSCREEN";
    case WindowMode::Borderless:
      return "BORDERLESS";
    default:
      return "WINDOWED";
  }
}

void DisplaySettings::FollowWindow(int windowWidth, int windowHeight, bool fullscreen) {
  // The same limits as in Load. Width and height are taken together or not at all: 1280 x 300
  // changes neither.
  if (windowWidth >= 640 && windowWidth <= 16384 && windowHeight >= 360 && windowHeight <= 16384) {
    width = windowWidth;
    height = windowHeight;
  }
  // The flag can't tell the two full-screen modes apart, so Borderless is kept and only Windowed
  // becomes Fullscreen.
  if (fullscreen && windowMode == WindowMode::Windowed) windowMode = WindowMode::Fullscreen;
  if (!fullscreen) windowMode = WindowMode::Windowed;
}

void DisplaySettings::FollowChosenGeometry(int x, int y, int windowWidth, int windowHeight) {
  if (windowMode != WindowMode::Windowed) return;
  placed = true;
  windowX = x;
  windowY = y;
  if (windowWidth >= 640 && windowWidth <= 16384 && windowHeight >= 360 && windowHeight <= 16384) {
    width = windowWidth;
    height = windowHeight;
  }
}

namespace {
// The display screen, when it is up, shows the window's new size at once.
void ShowLiveSize(const DisplaySettings& d) {
  // Written in the same form as DisplayRowCaption gives for the resolution row, so the two must
  // change together.
  const std::string caption = std::string("btnResolution") + "Caption";
  if (platform::GameObject* o = platform::FindObject(caption))
    if (auto* text = o->GetComponent<platform::Text>())
      text->SetText(std::to_string(d.width) + " x " + std::to_string(d.height));
}

void RememberChosenGeometry(const platform::WindowGeometry& g) {
  DisplaySettings& d = DisplaySettings::Current();
  // FollowChosenGeometry makes this check too, but without it here Save would still write every
  // key and AnyStored would turn true.
  if (d.windowMode != WindowMode::Windowed) return;
  d.FollowChosenGeometry(g.x, g.y, g.width, g.height);
  d.Save();
  ShowLiveSize(d);
}
}  // namespace

bool StoredWindowPlacement(int* width, int* height, bool* placed, int* x, int* y) {
  if (!DisplaySettings::AnyStored()) return false;
  const DisplaySettings& d = DisplaySettings::Current();
  if (d.windowMode != WindowMode::Windowed) return false;
  *width = d.width;
  *height = d.height;
  *placed = d.placed;
  *x = d.windowX;
  *y = d.windowY;
  return true;
}

void ApplyStoredDisplaySettings(bool window) {
  DisplaySettings& d = DisplaySettings::Current();
  if (window) platform::Window::geometryChosen = RememberChosenGeometry;
  if (window && DisplaySettings::AnyStored()) {
    d.Apply();
    return;
  }
  // Here the settings follow the window, not the reverse. The copied size and mode stay in memory
  // until something calls Save.
  if (platform::Window::isOpen())
    d.FollowWindow(platform::Window::drawableWidth(), platform::Window::drawableHeight(),
                   platform::Window::fullscreen());
  platform::Canvas::SetUiScale(static_cast<float>(d.uiScalePercent) / 100.0f);
  if (platform::Renderer* r = platform::Renderer::Get())
    r->SetRenderScale(static_cast<float>(d.renderScalePercent) / 100.0f);
}

}  // namespace racing
