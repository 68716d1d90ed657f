/*
 * Copies mesh and texture data into GL objects when they are first bound, and again when their
 * version or the GL context changes. BindMesh and BindTexture compare a resource's stamp with the
 * present one, upload on a difference, then let the resource drop its CPU copy. Deletion is
 * deferred: gpu::ReleaseMesh and gpu::ReleaseTexture only queue names in the shared ReleaseQueue,
 * and FlushReleases deletes them, so it needs the context current. SetReleasesEnabled(true) has to
 * come first for each new context, because it advances the counter that the stamps are built from.
 */
#include "platform/render/gl_resources.h"

#include <cstddef>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/gpu_release.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

struct ReleaseQueue {
  bool enabled = false;
  // Counts GL contexts: a GPU stamp is (context << 44) | resource version, so
  // a resource uploaded to an earlier context is uploaded again, not drawn
  // with a name that means something else now.
  std::uint64_t context = 0;
  std::vector<GLuint> vertexArrays, buffers, textures;
};
ReleaseQueue& Queue() {
  static ReleaseQueue q;
  return q;
}

// One interleaved vertex of 36 bytes: position at 0, normal at 12, color at 24, uv at 28. Upload
// hands these offsets to GL, so a changed field needs its attribute call changed as well.
struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};

// Clamps first, so the cast stays within 0..255, then rounds to nearest: 0.5 becomes 127.5 + 0.5 =
// 128.
std::uint8_t Byte(float v) {
  v = v < 0 ? 0 : (v > 1 ? 1 : v);
  return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// Empty normals, colors or uvs get a default for every vertex (straight up, Color{}, 0,0). Those
// that are not empty are indexed by vertex number and so must be as long as vertices. Leaves the
// mesh's vertex array bound, which BindMesh relies on.
void Upload(Mesh& mesh) {
  std::vector<MeshVertex> data(mesh.vertices.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    MeshVertex& v = data[i];
    const Vec3& p = mesh.vertices[i];
    const Vec3 n = mesh.normals.empty() ? Vec3(0, 1, 0) : mesh.normals[i];
    const Color c = mesh.colors.empty() ? Color{} : mesh.colors[i];
    const Vec2 uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i];
    v = {{p.x, p.y, p.z},
         {n.x, n.y, n.z},
         {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)},
         {uv.x, uv.y}};
  }
  // The vertex array records the attribute layout together with the buffer names, so this setup is
  // needed once per context. Later versions refill the same buffers.
  if (!mesh.gpuVertexArray) {
    glGenVertexArrays(1, &mesh.gpuVertexArray);
    glGenBuffers(1, &mesh.gpuVertexBuffer);
    glGenBuffers(1, &mesh.gpuIndexBuffer);
    glBindVertexArray(mesh.gpuVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpuIndexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(gl::kPosition);
    glVertexAttribPointer(gl::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(gl::kNormal);
    glVertexAttribPointer(gl::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(gl::kColor);
    glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(gl::kUv);
    glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(MeshVertex, uv)));
  } else {
    glBindVertexArray(mesh.gpuVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVertexBuffer);
  }
  // The element buffer binding is part of the vertex array's state.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(MeshVertex)),
               data.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  mesh.gpuBytes = data.size() * sizeof(MeshVertex) + mesh.indices.size() * sizeof(std::uint32_t);
}

constexpr int kContextShift = 44;
// A power of two has a single bit set, which n - 1 clears: 8 & 7 is 0, but 12 & 11 is 8.
bool IsPowerOfTwo(int n) {
  return n > 0 && (n & (n - 1)) == 0;
}

// Context 2 with version 5 gives (2 << 44) | 5. The mask keeps a large version from spilling into
// the context bits.
std::uint64_t Stamp(std::uint64_t version) {
  return (Queue().context << kContextShift) | (version & ((1ull << kContextShift) - 1));
}
// Contexts count from 1 once releases have been enabled, so a stamp of 0 then reads as belonging
// to another context.
bool CurrentContext(std::uint64_t stamp) {
  return (stamp >> kContextShift) == Queue().context;
}

}  // namespace

namespace gpu {
void ReleaseMesh(std::uint32_t vertexArray, std::uint32_t vertexBuffer, std::uint32_t indexBuffer,
                 std::uint64_t stamp) {
  auto& q = Queue();
  // A name from an earlier context may by now belong to a live object in this one, and queueing it
  // would delete that object. Disabling leaves the counter alone, so the enabled flag has to be
  // tested as well.
  if (!q.enabled || !CurrentContext(stamp)) return;
  if (vertexArray) q.vertexArrays.push_back(vertexArray);
  if (vertexBuffer) q.buffers.push_back(vertexBuffer);
  if (indexBuffer) q.buffers.push_back(indexBuffer);
}
void ReleaseTexture(std::uint32_t texture, std::uint64_t stamp) {
  auto& q = Queue();
  if (q.enabled && texture && CurrentContext(stamp)) q.textures.push_back(texture);
}
}  // namespace gpu

namespace gl {

// Two roundings can land above the plain average: the block 10, 20 over 30, 41 gives 15 and 36,
// then 26, where the exact mean is 25.25. An odd side greater than 1 loses its last row or column,
// as 5 halves to 2.
std::vector<std::uint8_t> HalveCoverage(const std::vector<std::uint8_t>& pixels, int width,
                                        int height) {
  const int w = width > 1 ? width / 2 : 1, h = height > 1 ? height / 2 : 1;
  // On a side of length 1 the step is 0, so the same pixel is read twice. Averaging a value with
  // itself returns it unchanged, which leaves the mean of the remaining pair.
  const int dx = width > 1 ? 1 : 0;
  const std::size_t dy = height > 1 ? static_cast<std::size_t>(width) : 0;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(dy ? 2 * y : y) * width;
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = row + (dx ? 2 * x : x);
      // Two halvings, each rounded half up, as the GL driver's linear blit does.
      const int top = (p[0] + p[dx] + 1) >> 1;
      const int bottom = (p[dy] + p[dy + dx] + 1) >> 1;
      out[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>((top + bottom + 1) >> 1);
    }
  }
  return out;
}

// Names still waiting are dropped without a GL call, so call FlushReleases beforehand if the old
// context is to have them deleted.
void SetReleasesEnabled(bool enabled) {
  auto& q = Queue();
  q.vertexArrays.clear();
  q.buffers.clear();
  q.textures.clear();
  q.enabled = enabled;
  if (enabled) ++q.context;
}

void FlushReleases() {
  auto& q = Queue();
  if (!q.vertexArrays.empty())
    glDeleteVertexArrays(static_cast<GLsizei>(q.vertexArrays.size()), q.vertexArrays.data());
  if (!q.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(q.buffers.size()), q.buffers.data());
  if (!q.textures.empty())
    glDeleteTextures(static_cast<GLsizei>(q.textures.size()), q.textures.data());
  q.vertexArrays.clear();
  q.buffers.clear();
  q.textures.clear();
}

// A result of 0 may leave some other vertex array bound, so the caller must skip the draw.
GLsizei BindMesh(Mesh& mesh) {
  if (mesh.gpuVersion != Stamp(mesh.version())) {
    if (!CurrentContext(mesh.gpuVersion)) {
      // Names from a context that is gone: make new ones.
      mesh.gpuVertexArray = mesh.gpuVertexBuffer = mesh.gpuIndexBuffer = 0;
    }
    // Stamped before the checks, so a mesh that fails them takes the short path on later binds and
    // returns the count of 0 set here, without trying or logging again until its version or the
    // context changes.
    mesh.gpuVersion = Stamp(mesh.version());
    mesh.gpuIndexCount = 0;
    if (!mesh.EnsureArrays()) {
      LogError("Mesh: built again differently for a new GL context; not drawn");
      return 0;
    }
    if (!mesh.IsValid()) {
      LogError("Mesh: malformed arrays (" + std::to_string(mesh.vertices.size()) + " vertices, " +
               std::to_string(mesh.indices.size()) + " indices); not drawn");
      return 0;
    }
    if (mesh.indices.empty()) return 0;
    Upload(mesh);
    mesh.gpuIndexCount = static_cast<std::int32_t>(mesh.indices.size());
    // Comes after the upload and the index count, both of which read the arrays this may free.
    mesh.ReleaseArraysIfRebuildable();
    return mesh.gpuIndexCount;
  }
  if (mesh.gpuIndexCount == 0) return 0;
  glBindVertexArray(mesh.gpuVertexArray);
  return mesh.gpuIndexCount;
}

void BindTexture(const Texture& constTexture) {
  // The GPU slots of a texture belong to the renderer, even on a const one.
  auto& texture = const_cast<Texture&>(constTexture);
  if (texture.gpuHandle && texture.gpuVersion == Stamp(texture.version())) {
    glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
    return;
  }
  if (!CurrentContext(texture.gpuVersion)) texture.gpuHandle = 0;
  if (!texture.EnsurePixels()) {
    LogError("Texture: made again differently for a new GL context; drawn clear");
    texture.SetPixels(std::vector<std::uint8_t>(
        static_cast<std::size_t>(texture.width()) * texture.height() * texture.bytesPerPixel(), 0));
  }
  // A new version in the same context keeps its name and only has its contents replaced.
  if (!texture.gpuHandle) glGenTextures(1, &texture.gpuHandle);
  glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
  // GL assumes rows padded to four bytes by default, which would skew one-byte images whose width
  // is not a multiple of four, including the small mip levels below.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int w = texture.width() > 0 ? texture.width() : 1;
  const int h = texture.height() > 0 ? texture.height() : 1;
  static const std::uint8_t kClear[4] = {0, 0, 0, 0};
  const void* pixels = texture.pixels().empty() ? kClear : texture.pixels().data();
  if (texture.format() == TextureFormat::Alpha8) {
    // One channel, read by the shaders as white with it for alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    for (int i = 0; i < 4; ++i)
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const GLint mag = texture.linearFilter ? GL_LINEAR : GL_NEAREST;
  GLint min = mag;
  if (texture.mipmaps) {
    // A software rasteriser builds mip levels by compiling and running a blit
    // shader, the dearest part of the first frame; a power-of-two coverage
    // atlas (the fonts) gets the same levels, to the byte, computed here.
    if (texture.format() == TextureFormat::Alpha8 && IsPowerOfTwo(w) && IsPowerOfTwo(h)) {
      std::vector<std::uint8_t> level;
      if (texture.pixels().empty()) level.assign(static_cast<std::size_t>(w) * h, 0);
      int lw = w, lh = h;
      // Goes on until both sides are 1, because a mipmapped filter needs the complete chain: a 4 x
      // 1 image gets levels of 2 x 1 and 1 x 1. Level 1 is made from the texture's own pixels,
      // each later one from the level before.
      for (GLint n = 1; lw > 1 || lh > 1; ++n) {
        level =
            HalveCoverage(n == 1 && !texture.pixels().empty() ? texture.pixels() : level, lw, lh);
        lw = lw > 1 ? lw / 2 : 1;
        lh = lh > 1 ? lh / 2 : 1;
        glTexImage2D(GL_TEXTURE_2D, n, GL_R8, lw, lh, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
      }
    } else {
      glGenerateMipmap(GL_TEXTURE_2D);
    }
    min = texture.linearFilter ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  // Read again here rather than at the top, so that any version change made by SetPixels above is
  // included.
  texture.gpuVersion = Stamp(texture.version());
  texture.gpuBytes = static_cast<std::size_t>(w) * h * texture.bytesPerPixel();
  // Each level has a quarter of the pixels of the one above, and 1/4 + 1/16 + ... approaches 1/3:
  // a 256 x 256 one-byte image counts 65536 + 21845 = 87381 bytes.
  if (texture.mipmaps) texture.gpuBytes += texture.gpuBytes / 3;  // the levels below
  // Has to be last, since the upload and the mip levels read the pixels.
  texture.ReleasePixelsIfRemakeable();
}

}  // namespace gl
}  // namespace platform
