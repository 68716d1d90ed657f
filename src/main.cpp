#include <unistd.h>

#include <cstdio>

#include "program/program.h"

int main(int argc, char** argv) {
  const int rc = program::Main(argc, argv);
  if (rc == 0 && program::TakeRestartRequest()) {
    // The same program, the same command line, a fresh process: nothing of
    // the old run's memory survives.
    execv("/proc/self/exe", argv);
    std::perror("redline: cannot start again");
    return 1;
  }
  return rc;
}
