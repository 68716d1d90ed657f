#include "platform/log/library_logs.h"

#include <dlfcn.h>

namespace platform {

namespace {
// ALSA's snd_lib_error_handler_t.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
}  // namespace

void QuietSoundLibraryLogs() {
  // ALSA comes with SDL's audio; it is looked up rather than linked, so that a
  // machine without it (or a build against another backend) loses nothing.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(SilentAlsaError);
  // The library stays loaded: the handler must outlive every later call.
}

}  // namespace platform
