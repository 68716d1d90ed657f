// F12 in a window: the frame goes into the user's pictures folder (as
// xdg-user-dirs names it, ~/Pictures otherwise) and a notice says where.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/window/notice.h"
#include "platform/window/window.h"

namespace {

namespace fs = std::filesystem;
using platform::Application;

// Each row passes the file's text and a fixed home folder straight in, so nothing is read from
// disk here. An empty expected string means the text yielded no folder.
TEST(PicturesFolder, TheUserDirsFileNamesItOrTheDefaultStands) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  // With home /home/ann, "$HOME/Bilder" becomes /home/ann/Bilder, and "/data/pics/" loses its
  // trailing slash. A bare "$HOME/" must give an empty string, not /home/ann.
  const Case cases[] = {
      {"the usual line", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
      {"a translated folder among others",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/ann/Bilder"},
      {"an absolute folder", "XDG_PICTURES_DIR=\"/data/pics/\"\n", "/data/pics"},
      {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/ann/My \"Pics\""},
      {"disabled: $HOME itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
      {"relative: not trusted", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
      {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", ""},
      {"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures\n", ""},
      {"no such line", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Application::PicturesDirFromUserDirs(c.text, "/home/ann"), c.expected) << c.name;
}

TEST(ScreenshotKey, F12SavesTheFrameIntoThePicturesFolderAndSaysWhere) {
  // The process id keeps simultaneous runs apart. Clearing the folder first matters because a
  // leftover shot would break the count of one below.
  const fs::path home = fs::temp_directory_path() / ("redline-f12-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / "config");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // window opens. Shots differs from the default Pictures, so a pass shows that this file was
  // used.
  std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
  // The one-process test run shares the environment: put it back after.
  const char* oldHome = getenv("HOME");
  const char* oldConfig = getenv("XDG_CONFIG_HOME");
  // Copied into strings because a later setenv may invalidate the pointers getenv returned.
  const std::string savedHome = oldHome ? oldHome : "";
  const std::string savedConfig = oldConfig ? oldConfig : "";
  // An empty savedConfig could mean unset or set to nothing; this flag keeps the two apart for the
  // restore.
  const bool hadConfig = oldConfig != nullptr;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  // SDL picks its video driver when video starts, so this has to come before Open.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform::Engine::Get().UseVirtualClock();
  platform::WindowOptions options;
  options.width = 320;
  options.height = 180;
  options.vsync = false;
  options.appId = "redline-bike";
  std::string error;
  ASSERT_TRUE(platform::Window::Open(options, &error)) << error;

  // Only the scancode is filled in; the key symbol stays zero.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_F12;
  SDL_PushEvent(&e);
  platform::Window::PumpEvents();
  platform::Window::Present();

  std::vector<fs::path> shots;
  // The test never creates Shots, and the iterator throws if it is missing, so saving must have
  // made it.
  for (const auto& entry : fs::directory_iterator(home / "Shots")) shots.push_back(entry.path());
  // Fatal on mismatch, since shots[0] is read next.
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].extension(), ".png");
  // Searching backwards from position 0 can match only at the start, so 0 means the name begins
  // with the appId and a dash.
  EXPECT_EQ(shots[0].filename().string().rfind("redline-bike-", 0), 0u) << shots[0];
  EXPECT_GT(fs::file_size(shots[0]), 0u);
  EXPECT_NE(platform::WindowNoticeText().find(shots[0].string()), std::string::npos)
      << platform::WindowNoticeText();

  platform::Window::Close();
  platform::Engine::Shutdown();
  fs::remove_all(home);
  setenv("HOME", savedHome.c_str(), 1);
  if (hadConfig)
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
