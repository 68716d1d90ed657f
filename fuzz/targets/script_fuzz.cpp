// The script reader: any text is either a script of sound lines or refused
// with "name:line: reason"; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "program/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  program::Script script;
  std::string error;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!script.Parse(text, "fuzz", &error)) {
    if (error.rfind("fuzz:", 0) != 0) std::abort();
    if (!script.finished()) std::abort();  // a refused script keeps no lines
  }
  return 0;
}
