#pragma once
// Application information and control: platform, language, screen, data
// folders, the URL opener and quitting.

#include <functional>
#include <string>

namespace platform {

enum class RuntimePlatform { Desktop, Android, IPhone, Editor };

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  // Two-letter lower-case code from LANG ("en", "zh"); "en" when unknown.
  static std::string systemLanguage();

  static int screenWidth();
  static int screenHeight();
  static void SetScreenSize(int width, int height);
  static int sleepTimeout();
  static void SetSleepTimeout(int value);  // -1 never sleeps
  static constexpr int kNeverSleep = -1;

  // The user data folder of this variant (XDG data home/redline/<variant>/),
  // created on first use; --data-dir replaces it.
  static const std::string& userDataPath();
  static void SetUserDataPath(const std::string& path);
  // The default user data folder of a variant: XDG data home/redline/<variant>.
  static std::string DefaultUserDataPath(const std::string& variant);
  // The per-application persistent data folder and the application's data folder
  // (a folder inside the user data folder, so that its parent is writable).
  static std::string persistentDataPath();
  static std::string dataPath();
  // The user's pictures folder (screenshots go there): XDG_PICTURES_DIR from
  // $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/...), else ~/Pictures.
  // Created when missing.
  static std::string PicturesPath();
  // The folder a user-dirs.dirs text names for XDG_PICTURES_DIR ("$HOME/..."
  // or an absolute path), or empty when it names none (or only $HOME itself,
  // which xdg-user-dirs writes for a disabled folder).
  static std::string PicturesDirFromUserDirs(const std::string& text, const std::string& home);

  // Opens http and https addresses with the system's opener (no shell); a
  // market address is only recorded (a desktop has no store app: the device
  // simulator shows the page); anything else is refused and logged. Returns
  // whether it was handed on.
  static bool OpenURL(const std::string& url);
  // Tests and the headless program record instead of opening.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);
  static const std::string& lastOpenedUrl();

  static void Quit();
  static bool quitRequested();
  static void ClearQuit();
};

}  // namespace platform
