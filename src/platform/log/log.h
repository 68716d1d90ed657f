#pragma once
// The engine's debug log. Lines go to standard error (through spdlog) and to
// any capture a test installs.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void Log(LogLevel level, std::string_view line);

// Replaces the capture (null removes it). Tests read the lines from it.
using LogCapture = std::function<void(LogLevel, const std::string&)>;
void SetLogCapture(LogCapture capture);
// Quiet mode keeps Info lines off standard error (headless runs with --report).
void SetLogQuiet(bool quiet);

}  // namespace platform
