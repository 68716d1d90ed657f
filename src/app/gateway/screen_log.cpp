/*
 * Sends each line to the installed sink or, while none is set, to LogsRk; a line goes to one of
 * them, never both.
 */
#include "app/gateway/screen_log.h"

#include "app/logs_rk.h"

namespace app {

namespace {
std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}
}  // namespace

void ScreenLog(const std::string& line) {
  if (auto& sink = Sink()) {
    sink(line);
    return;
  }
  LogsRk::Log(line);
}

void SetScreenLogSink(std::function<void(const std::string&)> sink) {
  Sink() = std::move(sink);
}

}  // namespace app
