/*
 * Fills one MemoryCensus from three sources: the process's mappings, the allocator's counters, and
 * a walk over the live meshes, textures and clips. The sources see the same memory from different
 * sides, so their figures overlap and do not add up to a total.
 */
#include "platform/diag/memory_census.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/audio/audio.h"
#include "platform/core/live_set.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

bool IsGlLibrary(const std::string& path) {
  // Matches anywhere in the path, folders included, so a library under /usr/lib/dri/ counts too.
  for (const char* part : {"dri", "gallium", "libGL", "mesa", "libEGL", "glapi"})
    if (path.find(part) != std::string::npos) return true;
  return false;
}

void ReadMappings(MemoryCensus& c) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line, path;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    // A mapping's header starts with its address range; its fields follow.
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17 &&
        line.find(':') > 17) {
      // The "Anonymous:" field also starts with a hex digit, so the dash decides: an address has
      // at most 16 digits, which puts the dash before index 17.
      std::istringstream header(line);
      std::string range, perms, offset, device, inode;
      header >> range >> perms >> offset >> device >> inode;
      std::getline(header, path);
      // Without a path only spaces are left; the search then gives npos and the erase empties the
      // string.
      path.erase(0, path.find_first_not_of(' '));
      continue;
    }
    if (line.rfind("Anonymous:", 0) != 0) continue;
    // The label is 10 characters long and the value is in kB, so 2048 gives 2.
    const double mib = std::atof(line.c_str() + 10) / 1024.0;
    // Order matters: [heap] would also pass the bracket test, and an LLVM library in a mesa folder
    // would pass the GL one.
    if (path == "[heap]")
      c.heap += mib;
    else if (path.empty() || path[0] == '[')
      c.unnamed += mib;
    else if (path.find("LLVM") != std::string::npos)
      c.llvm += mib;
    else if (IsGlLibrary(path))
      c.glLibraries += mib;
    else
      c.otherLibraries += mib;
  }
}

}  // namespace

MemoryCensus TakeMemoryCensus() {
  MemoryCensus c;
  ReadMappings(c);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 m = mallinfo2();
  // hblkhd holds the blocks malloc mapped separately, which uordblks leaves out.
  c.mallocInUse = static_cast<double>(m.uordblks + m.hblkhd) / kMiB;
  c.mallocFree = static_cast<double>(m.fordblks) / kMiB;
#endif
  detail::LiveSet<Mesh>::ForEach([&](const Mesh& mesh) {
    ++c.meshes;
    c.meshesHere += static_cast<double>(mesh.cpuBytes()) / kMiB;
    // Driver bytes count only while the mesh has GPU indices; for textures below, the handle
    // decides.
    if (mesh.gpuIndexCount > 0) c.meshesInDriver += static_cast<double>(mesh.gpuBytes) / kMiB;
  });
  detail::LiveSet<Texture>::ForEach([&](const Texture& texture) {
    ++c.textures;
    c.texturesHere += static_cast<double>(texture.cpuBytes()) / kMiB;
    if (texture.gpuHandle) c.texturesInDriver += static_cast<double>(texture.gpuBytes) / kMiB;
  });
  detail::LiveSet<AudioClip>::ForEach([&](const AudioClip& clip) {
    ++c.clips;
    c.clipsHere += static_cast<double>(clip.cpuBytes()) / kMiB;
    c.clipsInDevice += static_cast<double>(clip.deviceBytes()) / kMiB;
  });
  return c;
}

}  // namespace platform
