#pragma once
// The on-screen diagnostic log that the gateway, the advert scheduler and the
// consent component write to. Lines go to the installed sink (the on-screen
// log component, or a test's capture) and, without one, to the debug log.

#include <functional>
#include <string>

namespace app {

void ScreenLog(const std::string& line);
// Null restores the default (the debug log).
void SetScreenLogSink(std::function<void(const std::string&)> sink);

}  // namespace app
