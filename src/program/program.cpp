#include "program/program.h"

namespace program {
int Main(int, char**) { return 0; }
}  // namespace program
