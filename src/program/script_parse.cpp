// Reading a script: the file, its lines and its key names. Kept apart from
// playing it, so that the reader can be tried on hostile text on its own.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/input/input.h"
#include "program/script.h"

namespace program {

// Exact, case-sensitive match; *button is written only when the name is found.
bool PadButtonByName(const std::string& name, platform::PadButton* button) {
  using platform::PadButton;
  static const std::pair<const char*, PadButton> named[] = {
      {"A", PadButton::A},
      {"B", PadButton::B},
      {"X", PadButton::X},
      {"Y", PadButton::Y},
      {"Back", PadButton::Back},
      {"Start", PadButton::Start},
      {"LB", PadButton::LeftShoulder},
      {"RB", PadButton::RightShoulder},
      {"DpadUp", PadButton::DpadUp},
      {"DpadDown", PadButton::DpadDown},
      {"DpadLeft", PadButton::DpadLeft},
      {"DpadRight", PadButton::DpadRight},
  };
  for (auto& [n, b] : named)
    if (name == n) {
      *button = b;
      return true;
    }
  return false;
}

// Tries the named keys, then a single letter or digit, then F1 to F12. *key is written only on
// success, and case counts: "a" and "space" are no keys.
bool KeyByName(const std::string& name, platform::Key* key) {
  using platform::Key;
  static const std::pair<const char*, Key> named[] = {
      {"Left", Key::Left},
      {"Right", Key::Right},
      {"Up", Key::Up},
      {"Down", Key::Down},
      {"Space", Key::Space},
      {"Enter", Key::Enter},
      {"Escape", Key::Escape},
      {"Tab", Key::Tab},
      {"Backspace", Key::Backspace},
      {"LeftShift", Key::LeftShift},
      {"RightShift", Key::RightShift},
  };
  for (auto& [n, k] : named)
    if (name == n) {
      *key = k;
      return true;
    }
  // Works by distance from Key::A, so the enum must keep A to Z in one run: "C" is Key::A + 2.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    *key = static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    return true;
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    *key = static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
    return true;
  }
  // F1 to F12 exactly: "F1x" or "F0012" are not keys.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    // name[2] is read only when there are three characters. atoi stops at the first non-digit, so
    // "F1x" yields 1 and only this test refuses it; "F13" passes here and fails the range test
    // below.
    const bool digits = name.size() == 2 || (name[2] >= '0' && name[2] <= '9');
    const int n = std::atoi(name.c_str() + 1);
    if (digits && n >= 1 && n <= 12) {
      *key = static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
      return true;
    }
  }
  return false;
}

// Checks the file before opening it, since opening a pipe could block until something writes to
// it, then hands the text to Parse with the path as the name used in messages.
bool Script::Load(const std::string& path, std::string* error) {
  // A directory, a device (/dev/zero) or a pipe is no script, and a real one
  // is small: read no more than the cap, whatever the file claims.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    *error = path + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *error = path + ": not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes) {
    *error = path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = path + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  // One byte more than the cap, so that a file which grew after the stat call shows itself:
  // reading 1048577 bytes means too large, and the text is refused instead of being cut short.
  std::string text(kMaxScriptBytes + 1, '\0');
  const size_t n = std::fread(text.data(), 1, text.size(), f);
  // The error flag has to be read before fclose, after which f may not be used.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    *error = path + ": cannot be read";
    return false;
  }
  if (n > kMaxScriptBytes) {
    *error = path + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  text.resize(n);
  return Parse(text, path, error);
}

// Replaces whatever was loaded before. On any failure lines_ ends up empty and next_ is 0, so a
// half-read script can't be played.
bool Script::Parse(const std::string& text, const std::string& name, std::string* error) {
  lines_.clear();
  next_ = 0;
  // Repeated from Load because Parse can be called directly with text from elsewhere.
  if (text.size() > kMaxScriptBytes) {
    *error = name + ": larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return false;
  }
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // A '#' starts a comment anywhere in the line, so an object name can't contain one.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::string at, when, action, target, state;
    // Blank and comment-only lines are skipped after being counted, which keeps the numbers in
    // messages equal to those in the file.
    if (!(words >> at)) continue;
    auto fail = [&](const std::string& why) {
      *error = name + ":" + std::to_string(number) + ": " + why;
      lines_.clear();
      return false;
    };
    Line line;
    line.number = number;
    if (at != "at" || !(words >> when)) return fail("expected \"at SECONDS ACTION\"");
    // The whole word is the time, a finite number of seconds from 0.
    char* end = nullptr;
    // strtod sets errno on overflow but never clears it, so an old ERANGE would condemn a good
    // number.
    errno = 0;
    // strtod alone is too generous: it also takes "0x10", "inf" and "nan", which the letter test
    // refuses. "3.5s" fails because end stops at the 's', while "1e3" is accepted as 1000.
    line.at = std::strtod(when.c_str(), &end);
    if (end == when.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(line.at) ||
        line.at < 0 || when.find_first_of("xXnNiI") != std::string::npos)
      return fail("expected \"at SECONDS ACTION\" with SECONDS a number from 0");
    if (!(words >> action)) return fail("missing action");
    line.action = action;
    if (action == "press" || action == "release" || action == "click") {
      if (!(words >> line.target)) return fail("missing object name");
    } else if (action == "key") {
      // Used only to check the name now; RunDue looks the target up again when the line is played.
      platform::Key k;
      if (!(words >> line.target) || !KeyByName(line.target, &k)) return fail("unknown key");
      if (!(words >> state) || (state != "down" && state != "up"))
        return fail("expected \"down\" or \"up\" after the key");
      line.down = state == "down";
    } else if (action == "pad") {
      platform::PadButton b;
      if (!(words >> line.target) || !PadButtonByName(line.target, &b))
        return fail("unknown pad button");
      if (!(words >> state) || (state != "down" && state != "up"))
        return fail("expected \"down\" or \"up\" after the pad button");
      line.down = state == "down";
    } else if (action != "report" && action != "memory") {
      return fail("unknown action \"" + action +
                  "\" (press, release, click, key, pad, report, memory)");
    }
    std::string extra;
    // Targets are single words, so "click Big Button" is refused here over "Button".
    if (words >> extra) return fail("unexpected \"" + extra + "\"");
    lines_.push_back(line);
  }
  // RunDue needs ascending times. The sort is stable so that lines with the same time run in the
  // order they were written, such as a key's down before its up.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const Line& a, const Line& b) { return a.at < b.at; });
  return true;
}

}  // namespace program
