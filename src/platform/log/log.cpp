#include "platform/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
struct LogState {
  LogCapture capture;
  bool quiet = false;
  bool verbose = false;
  std::shared_ptr<spdlog::logger> logger;
};
LogState& S() {
  static LogState s;
  if (!s.logger) {
    s.logger = spdlog::stderr_color_st("redline");
    s.logger->set_pattern("%^[%l]%$ %v");
  }
  return s;
}
}  // namespace

void Log(LogLevel level, std::string_view line) {
  auto& s = S();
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
  S().capture = std::move(capture);
}
void SetLogQuiet(bool quiet) {
  S().quiet = quiet;
}
void SetLogVerbose(bool verbose) {
  S().verbose = verbose;
}

}  // namespace platform
