#pragma once
// The engine's debug log. Lines go to standard error (through spdlog) and to
// any capture a test installs. Debug lines (the game's chatter: each trigger
// exit, each button click) reach standard error only when verbose; quiet keeps
// Info lines off it too. A capture hears every level.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

void LogDebug(std::string_view line);
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void Log(LogLevel level, std::string_view line);

// Replaces the capture (null removes it). Tests read the lines from it.
using LogCapture = std::function<void(LogLevel, const std::string&)>;
void SetLogCapture(LogCapture capture);
// Quiet mode keeps Info lines off standard error (headless runs with --report).
void SetLogQuiet(bool quiet);
// Verbose mode lets Debug lines through to standard error (--verbose).
void SetLogVerbose(bool verbose);

}  // namespace platform
