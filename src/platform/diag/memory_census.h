#pragma once
// Where the process's memory is, by owner: the anonymous pages the system
// counts against the game (Linux's /proc/self/smaps, by mapping), what the
// allocator has handed out, and what the game's own meshes, textures and
// sound clips hold, here and in the drivers. Figures are MiB. On a system
// without /proc or glibc those parts read zero.

namespace platform {

struct MemoryCensus {
  // Anonymous pages by mapping: the heap's, other unnamed mappings (large
  // allocations, thread stacks and arenas, the GL driver's buffers), the LLVM
  // library's, the GL libraries', and every other library's and the program's.
  double heap = 0, unnamed = 0, llvm = 0, glLibraries = 0, otherLibraries = 0;
  double anonymous() const { return heap + unnamed + llvm + glLibraries + otherLibraries; }
  // What malloc has handed out and not had back (every thread's arena), and
  // the free space it keeps in its arenas (resident where it was written).
  double mallocInUse = 0, mallocFree = 0;
  // The game's meshes and textures: arrays and pixels kept here, and what their
  // uploads handed the GL driver (which keeps it in its own allocations).
  double meshesHere = 0, meshesInDriver = 0, texturesHere = 0, texturesInDriver = 0;
  // Sound clips' samples kept here, and in the sound device's buffers.
  double clipsHere = 0, clipsInDevice = 0;
  int meshes = 0, textures = 0, clips = 0;
};

MemoryCensus TakeMemoryCensus();

}  // namespace platform
