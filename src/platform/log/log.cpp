#include "platform/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace platform {

namespace {
// Lines come from the main thread and from the engine's helper threads (the
// font bake, the worker): the state is made once, and each line is written
// whole under the lock.
struct LogState {
  LogState() : logger(spdlog::stderr_color_st("redline")) { logger->set_pattern("%^[%l]%$ %v"); }
  std::recursive_mutex mutex;
  LogCapture capture;
  bool quiet = false;
  bool verbose = false;
  std::shared_ptr<spdlog::logger> logger;
};
LogState& S() {
  static LogState s;
  return s;
}
}  // namespace

void Log(LogLevel level, std::string_view line) {
  auto& s = S();
  const std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.capture) s.capture(level, std::string(line));
  switch (level) {
    case LogLevel::Debug:
      if (s.verbose) s.logger->info("{}", line);
      break;
    case LogLevel::Info:
      if (!s.quiet) s.logger->info("{}", line);
      break;
    case LogLevel::Warning:
      s.logger->warn("{}", line);
      break;
    case LogLevel::Error:
      s.logger->error("{}", line);
      break;
  }
}

void LogDebug(std::string_view line) {
  Log(LogLevel::Debug, line);
}
void LogInfo(std::string_view line) {
  Log(LogLevel::Info, line);
}
void LogWarning(std::string_view line) {
  Log(LogLevel::Warning, line);
}
void LogError(std::string_view line) {
  Log(LogLevel::Error, line);
}
void SetLogCapture(LogCapture capture) {
  const std::lock_guard<std::recursive_mutex> lock(S().mutex);
  S().capture = std::move(capture);
}
void SetLogQuiet(bool quiet) {
  const std::lock_guard<std::recursive_mutex> lock(S().mutex);
  S().quiet = quiet;
}
void SetLogVerbose(bool verbose) {
  const std::lock_guard<std::recursive_mutex> lock(S().mutex);
  S().verbose = verbose;
}

}  // namespace platform
