#pragma once
// Runs the whole program in the test's process, as a shell would, and keeps
// what it printed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "program/program.h"

namespace program_test {

struct Run {
  int code;
  std::string out;
  std::string err;
};

inline Run RunProgram(std::vector<std::string> args) {
  args.insert(args.begin(), "redline");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = program::Main(static_cast<int>(argv.size()), argv.data());
  Run r{code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  return r;
}

// The report: the last line of standard output that is not empty.
inline nlohmann::json LastLineJson(const std::string& out) {
  std::istringstream in(out);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return nlohmann::json::parse(last, nullptr, false);
}

}  // namespace program_test
