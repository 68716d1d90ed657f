// The desktop window on a real X server (Xvfb): the boot picture is on the
// window before GL exists, then GL frames replace it, through GLX, EGL or SDL's own
// context, and follow a resize. Skipped where Xvfb is not installed.
#include <SDL.h>
#include <fcntl.h>
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "platform/window/window.h"

// Xlib's macros (None, Bool...) clash with engine names: it comes last.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

using namespace platform;

// An X server of our own for this test process, on a display number taken
// from the process id (tests run side by side), moving on if that one is busy.
class XServer {
 public:
  bool Start() {
    for (int attempt = 0; attempt < 8; ++attempt) {
      const int number = 400 + (getpid() * 8 + attempt) % 20000;
      if (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0) continue;
      display_ = ":" + std::to_string(number);
      pid_ = fork();
      if (pid_ == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
      }
      // Up to five seconds for it to take clients; a server that gave up
      // (the display was taken after all) means trying the next number.
      for (int i = 0; i < 100; ++i) {
        if (Display* d = XOpenDisplay(display_.c_str())) {
          XCloseDisplay(d);
          return true;
        }
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
        usleep(50000);
      }
      Stop();
    }
    return false;
  }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  ~XServer() { Stop(); }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// What the X server shows at a window pixel, as 0xRRGGBB.
std::uint32_t ScreenPixel(int x, int y) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(platform::Window::sdlWindow(), &info)) return 0xdeadbeef;
  XSync(info.info.x11.display, False);
  XImage* image =
      XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xdeadbeef;
  const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xffffffu;
  XDestroyImage(image);
  return pixel;
}

// Over the renderer's own frame (an empty scene), so that Present shows this.
void ClearAndPresent(float r, float g, float b) {
  Renderer::Get()->DrawFrame();
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  platform::Window::Present();
  glFinish();
}

class X11WindowTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    if (!server_.Start()) GTEST_SKIP() << "Xvfb would not start here";
    setenv("DISPLAY", server_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("REDLINE_GL", GetParam(), 1);
    Engine::Get().UseVirtualClock();
  }
  void TearDown() override {
    platform::Window::Close();
    Engine::Shutdown();
    unsetenv("REDLINE_GL");
  }
  XServer server_;
};

TEST_P(X11WindowTest, BootPictureThenGlFramesThatFollowAResize) {
  const std::string api = GetParam();
  WindowOptions options;
  options.vsync = false;
  options.fpsCap = 0;
  std::string error;
  ASSERT_TRUE(platform::Window::Open(options, &error)) << error;
  EXPECT_EQ(platform::Window::contextApi(), api);

  // The backdrop's top band, painted before any frame of the game.
  EXPECT_EQ(ScreenPixel(4, 4), 0x16'1e'34u);

  ClearAndPresent(1, 0, 0);
  EXPECT_EQ(ScreenPixel(640, 360), 0xff'00'00u);

  SDL_SetWindowSize(platform::Window::sdlWindow(), 640, 360);
  for (int i = 0; i < 50 && platform::Window::drawableWidth() != 640; ++i) {
    SDL_Delay(10);
    platform::Window::PumpEvents();
  }
  ASSERT_EQ(platform::Window::drawableWidth(), 640);
  EXPECT_EQ(Renderer::Get()->drawableWidth(), 640);
  glViewport(0, 0, 640, 360);
  ClearAndPresent(0, 1, 0);
  EXPECT_EQ(ScreenPixel(630, 350), 0x00'ff'00u);
}

INSTANTIATE_TEST_SUITE_P(ContextApi, X11WindowTest, ::testing::Values("glx", "egl", "sdl"));

// The same server (1280x720) as a desktop: the window's class names its
// desktop entry, a window asked larger than the screen or off it opens on it,
// and a move by hand is told once the window is still.
class X11DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    if (!server_.Start()) GTEST_SKIP() << "Xvfb would not start here";
    setenv("DISPLAY", server_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Engine::Get().UseVirtualClock();
  }
  void TearDown() override {
    platform::Window::Close();
    Engine::Shutdown();
  }
  XServer server_;
};

TEST_F(X11DesktopTest, TheWindowCarriesItsClassAndOpensWhollyOnTheScreen) {
  WindowOptions options;
  options.vsync = false;
  options.appId = "redline-car";
  options.width = 1920;  // larger than the screen
  options.height = 1080;
  options.placed = true;
  options.x = 900;  // and mostly off it
  options.y = -50;
  std::string error;
  ASSERT_TRUE(platform::Window::Open(options, &error)) << error;

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(platform::Window::sdlWindow(), &info));
  XClassHint hint{};
  ASSERT_NE(XGetClassHint(info.info.x11.display, info.info.x11.window, &hint), 0);
  EXPECT_STREQ(hint.res_class, "redline-car");
  XFree(hint.res_name);
  XFree(hint.res_class);

  const WindowGeometry g = platform::Window::geometry();
  EXPECT_LE(g.width, 1280);
  EXPECT_LE(g.height, 720);
  EXPECT_GE(g.x, 0);
  EXPECT_GE(g.y, 0);
  EXPECT_LE(g.x + g.width, 1280);
  EXPECT_LE(g.y + g.height, 720);
}

TEST_F(X11DesktopTest, AMoveAndResizeByHandAreToldOnceTheWindowIsStill) {
  WindowOptions options;
  options.vsync = false;
  options.width = 640;
  options.height = 360;
  std::string error;
  ASSERT_TRUE(platform::Window::Open(options, &error)) << error;
  std::vector<WindowGeometry> told;
  platform::Window::geometryChosen = [&told](const WindowGeometry& g) { told.push_back(g); };
  // As a window manager would on a drag: the window's own X calls, not SDL's.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(platform::Window::sdlWindow(), &info));
  XMoveResizeWindow(info.info.x11.display, info.info.x11.window, 200, 100, 700, 400);
  XSync(info.info.x11.display, False);
  for (int i = 0; i < 200 && told.empty(); ++i) {
    SDL_Delay(10);
    platform::Window::PumpEvents();
  }
  ASSERT_FALSE(told.empty()) << "no geometry told within two seconds";
  EXPECT_EQ(told.back(), (WindowGeometry{200, 100, 700, 400}));
  platform::Window::geometryChosen = nullptr;
}

}  // namespace
