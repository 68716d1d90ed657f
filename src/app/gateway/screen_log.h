#pragma once
// The on-screen diagnostic log that the gateway, the advert scheduler and the
// consent component write to: LogsRk, unless a sink is installed (a test's
// capture).

#include <functional>
#include <string>

namespace app {

void ScreenLog(const std::string& line);
// Null restores the default (LogsRk).
void SetScreenLogSink(std::function<void(const std::string&)> sink);

}  // namespace app
