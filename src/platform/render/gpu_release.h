#pragma once
// Textures and meshes die whenever their last owner lets go; their GPU
// objects are queued here and deleted by the renderer at its next frame, on
// the thread and context that made them. Harmless headless (nothing queued).

#include <cstdint>

namespace platform::gpu {

void ReleaseMesh(std::uint32_t vertexArray, std::uint32_t vertexBuffer, std::uint32_t indexBuffer);
void ReleaseTexture(std::uint32_t texture);

}  // namespace platform::gpu
