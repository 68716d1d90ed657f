#include "program/script.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/ui/event_system.h"
#include "program/report.h"

namespace program {

namespace {
using platform::Key;

bool KeyByName(const std::string& name, Key* key) {
  static const std::pair<const char*, Key> named[] = {
      {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},
      {"Down", Key::Down},     {"Space", Key::Space}, {"Enter", Key::Enter},
      {"Escape", Key::Escape}, {"Tab", Key::Tab},     {"Backspace", Key::Backspace},
      {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift},
  };
  for (auto& [n, k] : named)
    if (name == n) {
      *key = k;
      return true;
    }
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    *key = static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    return true;
  }
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    *key = static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
    return true;
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) {
      *key = static_cast<Key>(static_cast<int>(Key::F1) + n - 1);
      return true;
    }
  }
  return false;
}
}  // namespace

bool Script::Load(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

bool Script::Parse(const std::string& text, const std::string& name, std::string* error) {
  lines_.clear();
  next_ = 0;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::string at, action, target, state;
    if (!(words >> at)) continue;
    auto fail = [&](const std::string& why) {
      *error = name + ":" + std::to_string(number) + ": " + why;
      return false;
    };
    Line line;
    line.number = number;
    if (at != "at" || !(words >> line.at) || line.at < 0)
      return fail("expected \"at SECONDS ACTION\"");
    if (!(words >> action)) return fail("missing action");
    line.action = action;
    if (action == "press" || action == "release" || action == "click") {
      if (!(words >> line.target)) return fail("missing object name");
    } else if (action == "key") {
      Key k;
      if (!(words >> line.target) || !KeyByName(line.target, &k)) return fail("unknown key");
      if (!(words >> state) || (state != "down" && state != "up"))
        return fail("expected \"down\" or \"up\" after the key");
      line.down = state == "down";
    } else if (action != "report") {
      return fail("unknown action \"" + action + "\" (press, release, click, key, report)");
    }
    std::string extra;
    if (words >> extra) return fail("unexpected \"" + extra + "\"");
    lines_.push_back(line);
  }
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const Line& a, const Line& b) { return a.at < b.at; });
  return true;
}

void Script::RunDue(double loopSeconds) {
  auto& events = platform::EventSystem::Get();
  while (next_ < lines_.size() && lines_[next_].at <= loopSeconds + 1e-9) {
    const Line& l = lines_[next_++];
    bool ok = true;
    if (l.action == "press") ok = events.PressByName(l.target);
    if (l.action == "release") ok = events.ReleaseByName(l.target);
    if (l.action == "click") ok = events.ClickByName(l.target);
    if (l.action == "key") {
      Key k = Key::Unknown;
      KeyByName(l.target, &k);
      platform::Input::InjectKey(k, l.down);
    }
    if (l.action == "report") std::cout << BuildReport().dump() << std::endl;
    if (!ok)
      platform::LogWarning("script line " + std::to_string(l.number) + ": " + l.action + " " +
                           l.target + " did nothing");
  }
}

}  // namespace program
