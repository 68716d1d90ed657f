/*
 * Hands the command line to program::Main and returns its result as the process's exit code.
 */
#include "program/program.h"

int main(int argc, char** argv) {
  return program::Main(argc, argv);
}
