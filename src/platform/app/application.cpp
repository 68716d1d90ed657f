/*
 * Holds process-wide settings and answers questions about the environment. The mutable state sits
 * in one object made on first use, which the static methods read and write without a lock. Folder
 * paths come from an override, XDG variables or fallbacks, and one helper creates the folders
 * before use. An address to open must pass a scheme check, is recorded, and then goes to an
 * installed opener or to a spawned xdg-open. Quitting only sets a flag, which a caller has to
 * poll.
 */
#include "platform/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

extern char** environ;

namespace platform {

namespace {
struct State {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  int width = 1280, height = 720;
  int sleepTimeout = -2;  // the system setting
  std::string userData;
  std::function<bool(const std::string&)> opener;
  std::string lastUrl;
  bool quit = false;
};
State& S() {
  static State s;
  return s;
}

// The error_code overload reports failure without throwing, so a failure is only logged and the
// path comes back anyway: callers may get a folder that does not exist.
std::string Ensure(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) LogWarning("Cannot create folder " + dir + ": " + ec.message());
  return dir;
}

bool SpawnOpener(const std::string& url) {
  // No shell: the address is one argument of xdg-open and cannot become a command.
  pid_t pid = 0;
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  // posix_spawnp looks xdg-open up in PATH and passes on this process's environment. Success means
  // the child was started, not that a page opened.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    LogWarning("No system opener for " + url);
    return false;
  }
  // Reap it later without blocking the frame.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}
}  // namespace

RuntimePlatform Application::platform() {
  return S().platform;
}
void Application::SetPlatform(RuntimePlatform p) {
  S().platform = p;
}

std::string Application::systemLanguage() {
  // The first variable with a usable value decides, and an empty one counts as unset.
  // "zh_CN.UTF-8" gives "zh" and "C.UTF-8" gives "en"; a value that does not begin with two
  // letters falls through to the next variable.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string s(v);
    if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
        std::isalpha(static_cast<unsigned char>(s[1])))
      return {static_cast<char>(std::tolower(s[0])), static_cast<char>(std::tolower(s[1]))};
  }
  return "en";
}

int Application::screenWidth() {
  return S().width;
}
int Application::screenHeight() {
  return S().height;
}
void Application::SetScreenSize(int w, int h) {
  S().width = w;
  S().height = h;
}
int Application::sleepTimeout() {
  return S().sleepTimeout;
}
void Application::SetSleepTimeout(int value) {
  S().sleepTimeout = value;
}

// Only computes the path and creates nothing. With XDG_DATA_HOME unset and HOME "/h", variant
// "bike" gives "/h/.local/share/redline/bike".
std::string Application::DefaultUserDataPath(const std::string& variant) {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.local/share";
  else
    base = std::filesystem::temp_directory_path().string();
  return base + "/redline/" + variant;
}

const std::string& Application::userDataPath() {
  auto& s = S();
  // Empty means no folder has been chosen yet, so calling SetUserDataPath before the first read
  // keeps the default folder from being created.
  if (s.userData.empty()) {
    s.userData = DefaultUserDataPath("default");
    Ensure(s.userData);
  }
  return s.userData;
}

void Application::SetUserDataPath(const std::string& path) {
  S().userData = path;
  Ensure(path);
}

std::string Application::persistentDataPath() {
  return Ensure(userDataPath() + "/files");
}
std::string Application::dataPath() {
  return Ensure(userDataPath() + "/app");
}

std::string Application::PicturesDirFromUserDirs(const std::string& text, const std::string& home) {
  std::istringstream in(text);
  std::string line, found;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    // The file's own escapes: \" and \\, $HOME at the start only.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
      // The backslash is dropped and the next character taken as it stands; one at the very end
      // has nothing to escape and is kept.
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    if (unescaped.rfind("$HOME", 0) == 0)
      unescaped = home + unescaped.substr(5);
    else if (unescaped.empty() || unescaped[0] != '/')
      continue;         // neither $HOME-relative nor absolute: not a folder to trust
    found = unescaped;  // the last assignment wins, as in the shell
  }
  while (found.size() > 1 && found.back() == '/') found.pop_back();
  // Trailing slashes are gone by now, so "$HOME/" with home "/h" has become "/h" and counts as no
  // folder.
  if (found == home) return {};
  return found;
}

std::string Application::PicturesPath() {
  const char* homeEnv = std::getenv("HOME");
  const std::string home = homeEnv && *homeEnv ? homeEnv : "/tmp";
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    config = xdg;
  else
    config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string dir;
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    dir = PicturesDirFromUserDirs(text.str(), home);
  }
  if (dir.empty()) dir = home + "/Pictures";
  return Ensure(dir);
}

bool Application::OpenURL(const std::string& url) {
  const bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
                       url.rfind("market://", 0) == 0;
  if (!allowed) {
    LogWarning("Refused to open an address that is not http, https or market: " + url);
    return false;
  }
  // Recorded before opening is tried, so lastOpenedUrl also reports an address that failed to
  // open; a refused one leaves the earlier value.
  S().lastUrl = url;
  LogInfo("Open " + url);
  if (S().opener) return S().opener(url);
  // A store link has no opener on a desktop (no store app handles market:);
  // the device simulator shows the store page for it instead.
  if (url.rfind("market://", 0) == 0) {
    LogDebug("A store link, shown by the device simulator on the desktop: " + url);
    return false;
  }
  return SpawnOpener(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  // An empty function brings back the default route through xdg-open.
  S().opener = std::move(opener);
}
const std::string& Application::lastOpenedUrl() {
  return S().lastUrl;
}

void Application::Quit() {
  S().quit = true;
}
bool Application::quitRequested() {
  return S().quit;
}
void Application::ClearQuit() {
  S().quit = false;
}

}  // namespace platform
