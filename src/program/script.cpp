/*
 * Plays a parsed script: each call to RunDue executes the lines whose time has come and moves
 * next_ past them, so no line runs twice. It relies on lines_ being sorted by time, which Parse
 * sees to, because the loop stops at the first line that is not yet due.
 */
#include "program/script.h"

#include <iostream>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/ui/event_system.h"
#include "program/report.h"

namespace program {

void Script::RunDue(double loopSeconds) {
  auto& events = platform::EventSystem::Get();
  // The 1e-9 absorbs rounding in summed frame times: ten steps of 0.1 add up to
  // 0.9999999999999999, which still runs a line set for 1.
  while (next_ < lines_.size() && lines_[next_].at <= loopSeconds + 1e-9) {
    const Line& l = lines_[next_++];
    bool ok = true;
    if (l.action == "press") ok = events.PressByName(l.target);
    if (l.action == "release") ok = events.ReleaseByName(l.target);
    if (l.action == "click") ok = events.ClickByName(l.target);
    if (l.action == "key") {
      platform::Key k = platform::Key::Unknown;
      KeyByName(l.target, &k);
      platform::Input::InjectKey(k, l.down);
    }
    if (l.action == "pad") {
      platform::PadButton b{};
      PadButtonByName(l.target, &b);
      if (!platform::Input::gamepadConnected()) platform::Input::InjectPadConnected(true);
      platform::Input::InjectPadButton(b, l.down);
    }
    if (l.action == "report") std::cout << BuildReport().dump() << std::endl;
    if (l.action == "memory") std::cout << BuildMemoryReport().dump() << std::endl;
    if (!ok)
      platform::LogWarning("script line " + std::to_string(l.number) + ": " + l.action + " " +
                           l.target + " did nothing");
  }
}

}  // namespace program
