// The GL driver, loaded at run time, keeps allocations of its own until the
// process exits; they are not ours to free, so this program checks no leaks.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
