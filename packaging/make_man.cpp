// Writes the manual page redline(6) at build time, from the option table that
// --help prints, so that the two never drift:
//   redline_make_man OUT_FILE

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "program/options.h"
#include "variants/variants.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_FILE\n", argv[0]);
    return 2;
  }
  std::vector<std::string> names;
  for (const auto& v : variants::GameVariants()) names.push_back(v.name);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << program::ManPage(names);
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
