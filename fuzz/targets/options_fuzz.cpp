// The command line: any argument list is either taken, refused with exit
// code 2 and a message, or answered (--help, --version); never a crash, an
// escaped exception or a value outside its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "program/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Arguments are separated by NUL bytes.
  std::vector<std::string> args = {"redline"};
  std::string current;
  for (std::size_t i = 0; i < size && args.size() < 32; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  if (!current.empty() && args.size() < 32) args.push_back(current);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  program::Options o;
  const auto rc =
      program::ParseOptions(static_cast<int>(args.size()), argv.data(), {"bike", "car"}, o);
  if (rc) {
    if (*rc != 0 && *rc != 2) std::abort();
    return 0;
  }
  // Taken: every value within what the program can run with.
  if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds < 0)) std::abort();
  if (o.frames && *o.frames < 0) std::abort();
  if (o.startScene && *o.startScene < 0) std::abort();
  if (o.windowWidth < 160 || o.windowWidth > 16384 || o.windowHeight < 120 ||
      o.windowHeight > 16384)
    std::abort();
  if (o.fps < 0 || o.fps > 1000) std::abort();
  return 0;
}
