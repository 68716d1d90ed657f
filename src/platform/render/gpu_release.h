#pragma once
// Textures and meshes die whenever their last owner lets go; their GPU
// objects are queued here and deleted by the renderer at its next frame, on
// the thread and context that made them. Harmless headless (nothing queued).

#include <cstdint>

namespace platform::gpu {

// `stamp` is the resource's gpuVersion: objects made for an earlier context
// (the window was closed and opened again) are not this context's to delete.
void ReleaseMesh(std::uint32_t vertexArray, std::uint32_t vertexBuffer, std::uint32_t indexBuffer,
                 std::uint64_t stamp);
void ReleaseTexture(std::uint32_t texture, std::uint64_t stamp);

}  // namespace platform::gpu
