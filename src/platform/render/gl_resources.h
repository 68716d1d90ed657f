#pragma once
// Uploading meshes and textures to the GPU when their version changes, and
// deleting what was released. Include only from the renderer's sources.

#include <glad/gl.h>

#include <cstdint>
#include <vector>

namespace platform {
class Mesh;
class Texture;
}  // namespace platform

namespace platform::gl {

// Makes the mesh's vertex array current and returns its index count; 0 for a
// mesh that cannot be drawn (empty or malformed: logged once per version).
GLsizei BindMesh(Mesh& mesh);
// Binds the texture to unit 0, uploading it first when needed.
void BindTexture(const Texture& texture);
// The next mip level of a one-byte-a-pixel image (width x height, rows from the
// top): each pixel the average of a 2x2 block (of a pair where a side is 1).
std::vector<std::uint8_t> HalveCoverage(const std::vector<std::uint8_t>& pixels, int width,
                                        int height);
// Deletes the GPU objects queued by dying meshes and textures.
void FlushReleases();
// Turns the release queue on (renderer installed) or off; while off, nothing
// is queued, since there is no context to delete from.
void SetReleasesEnabled(bool enabled);

}  // namespace platform::gl
