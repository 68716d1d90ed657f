// The renderer: the GL backend behind Renderer, and the frame it draws.
//
// Index
//   Shared pieces      the programs' uniforms, draw items, the view frustum
//   Render targets     off-screen colour and depth for the scaled scene and the effect
//   The backend        its GL objects: programs, built once per context; the sky dome
//   Module life        install, uninstall, render scale, drawable size, explicit draws
//   The frame          the frame's signature, the renderers and the visible set
//   The passes         opaque, sky, transparent, colour effect, scale-up, overlays
//   Draw               a whole frame, every camera in depth order
//   Reading back       the picture, for screenshots and tests

#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/frame_signature.h"
#include "platform/render/gl_resources.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/weather_particles.h"

namespace platform {

// --- Shared pieces --------------------------------------------------------------

namespace {

Renderer* gInstance = nullptr;

struct MeshProgram {
  GLuint id = 0;
  GLint model, viewProjection, normalMatrix, cameraPosition, sunDirection, sunColor, ambient, tint,
      uvTransform, lit, fogColor, fogRange, texture;
};
struct UiProgram {
  GLuint id = 0;
  GLint screen = -1, texture = -1;
};

struct RenderItem {
  MeshRenderer* renderer;
  Mat4 model;
};

struct DrawItem {
  Mesh* mesh;
  const Material* material;
  Mat4 model;
  float distance;  // to the camera, for transparent ordering
};

// Six planes of a view-projection matrix, for sphere culling.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes[0] = row3 + row0;
    planes[1] = row3 - row0;
    planes[2] = row3 + row1;
    planes[3] = row3 - row1;
    planes[4] = row3 + row2;
    planes[5] = row3 - row2;
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
  }
  bool Sees(const Vec3& center, float radius) const {
    for (const Vec4& p : planes)
      if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
    return true;
  }
};

Vec3 Rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

}  // namespace

// --- Render targets -------------------------------------------------------------

// A colour texture with a depth buffer that cameras can draw into.
struct RenderTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  GLint filter = 0;
  bool complete = false;
  // (Re)allocates for the size and filter; false (logged once per size) when the driver
  // refuses the combination.
  bool Ensure(int w, int h, GLint filter, const char* what);
  void Destroy();
};

bool RenderTarget::Ensure(int w, int h, GLint sampling, const char* what) {
  if (framebuffer && width == w && height == h && filter == sampling) return complete;
  if (!framebuffer) {
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &color);
    glGenRenderbuffers(1, &depth);
  }
  glBindTexture(GL_TEXTURE_2D, color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A camera that leaves part of the target alone shows black there, not
    // whatever the memory held.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width = w;
  height = h;
  filter = sampling;
  if (!complete) LogError(std::string("Renderer: ") + what + " target incomplete; skipped");
  return complete;
}

void RenderTarget::Destroy() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (color) glDeleteTextures(1, &color);
  if (depth) glDeleteRenderbuffers(1, &depth);
  *this = {};
}

// --- The backend ----------------------------------------------------------------

struct Renderer::Backend {
  bool gles = false;
  MeshProgram mesh{}, meshTextured{};
  UiProgram ui{}, uiTextured{};
  GLuint effectProgram = 0;  // made on first use
  bool effectFailed = false;
  GLint effectUvRect = -1, effectSaturation = -1, effectTexture = -1;
  GLuint emptyVertexArray = 0;
  GLuint uiVertexArray = 0, uiVertexBuffer = 0, uiIndexBuffer = 0;
  RenderTarget effectTarget;
  // The 3D view below full resolution, scaled up under the overlays.
  RenderTarget sceneTarget;
  GLuint sceneFramebuffer = 0;  // where cameras end up: 0 or sceneTarget's
  // This frame's renderers with their world matrices, then one camera's
  // visible share of them.
  std::vector<RenderItem> renderers;
  std::vector<DrawItem> opaque, transparent;
  RenderStats* stats = nullptr;
  // The camera being drawn.
  struct CameraView {
    int x = 0, y = 0, w = 1, h = 1;
    bool effect = false;  // drawn into the effect target, then shown through the effect
    Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vec3 eye{0, 0, 0};
    Vec2 fogRange{1e30f, 2e30f};
    // Past this distance an object below the eye is fog colour on the
    // fog-coloured clear, so it is not drawn at all (infinite: draw all).
    float hiddenBeyond = 1e30f;
  } view;
  const MeshProgram* current = nullptr;  // the mesh program in use
  WeatherParticles precipitation;
  // A dome of vertex colours around the camera: the sky gradient costs its
  // interpolation only, where a per-pixel sky would shade every uncovered pixel.
  Mesh skyDome;
  // When everything below the horizon is one colour (every race map: the
  // horizon is the fog colour), that colour is the camera's clear and only
  // this upper half is drawn: half the sky's pixels, the same picture.
  Mesh skyUpper;
  bool skyLowerUniform = false;
  Color skyLowerColour;
  Material skyMaterial{ShaderKind::Unlit};
  Color skyColours[3] = {};
  void UpdateSkyDome(const EnvironmentSettings& env);

  bool Build(std::string* error);
  void Destroy();

  // The passes of a frame, in the order Renderer::Draw runs them.
  void CollectRenderers();
  void BeginCamera(const Camera& cam, const EnvironmentSettings& env, int width, int height);
  void CollectVisible(const Camera& cam);
  void DrawOpaque();
  void DrawSky(const Camera& cam);
  void DrawTransparent(const Camera& cam, const EnvironmentSettings& env);
  void ApplyColorEffect(const Camera& cam, int width, int height);
  void ScaleUpScene(int width, int height);
  bool EnsureEffectProgram();
  void DrawOverlays(const std::vector<UiDrawList>& overlays, int width, int height);
  void DrawItemNow(const DrawItem& item);
};

bool Renderer::Backend::Build(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  gles = version && std::strstr(version, "OpenGL ES") != nullptr;
  mesh.id = gl::BuildProgram(gl::ProgramKind::Mesh, gles, error);
  meshTextured.id = mesh.id ? gl::BuildProgram(gl::ProgramKind::MeshTextured, gles, error) : 0;
  ui.id = meshTextured.id ? gl::BuildProgram(gl::ProgramKind::Ui, gles, error) : 0;
  uiTextured.id = ui.id ? gl::BuildProgram(gl::ProgramKind::UiTextured, gles, error) : 0;
  if (!uiTextured.id) return false;

  const auto at = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
  for (MeshProgram* m : {&mesh, &meshTextured}) {
    const GLuint p = m->id;
    *m = {p,
          at(p, "uModel"),
          at(p, "uViewProjection"),
          at(p, "uNormalMatrix"),
          at(p, "uCameraPosition"),
          at(p, "uSunDirection"),
          at(p, "uSunColor"),
          at(p, "uAmbient"),
          at(p, "uTint"),
          at(p, "uUvTransform"),
          at(p, "uLit"),
          at(p, "uFogColor"),
          at(p, "uFogRange"),
          at(p, "uTexture")};
  }
  for (UiProgram* u : {&ui, &uiTextured}) {
    u->screen = at(u->id, "uScreenSize");
    u->texture = at(u->id, "uTexture");
  }
  glGenVertexArrays(1, &emptyVertexArray);
  glGenVertexArrays(1, &uiVertexArray);
  glGenBuffers(1, &uiVertexBuffer);
  glGenBuffers(1, &uiIndexBuffer);
  glBindVertexArray(uiVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndexBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(gl::kPosition);
  glVertexAttribPointer(gl::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(gl::kUv);
  glVertexAttribPointer(gl::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(gl::kColor);
  glVertexAttribPointer(gl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, rgba)));
  glBindVertexArray(0);
  return true;
}

// Built the first time a frame needs it (many games never grey the picture
// or scale it): each program keeps about a megabyte in a software driver.
bool Renderer::Backend::EnsureEffectProgram() {
  if (effectProgram || effectFailed) return effectProgram != 0;
  std::string error;
  effectProgram = gl::BuildProgram(gl::ProgramKind::ColorEffect, gles, &error);
  if (!effectProgram) {
    effectFailed = true;
    LogError("Renderer: no colour effect or render scale: " + error);
    return false;
  }
  effectUvRect = glGetUniformLocation(effectProgram, "uUvRect");
  effectSaturation = glGetUniformLocation(effectProgram, "uSaturation");
  effectTexture = glGetUniformLocation(effectProgram, "uTexture");
  return true;
}

void Renderer::Backend::Destroy() {
  for (GLuint prog : {mesh.id, meshTextured.id, ui.id, uiTextured.id, effectProgram})
    if (prog) glDeleteProgram(prog);
  GLuint arrays[] = {emptyVertexArray, uiVertexArray};
  glDeleteVertexArrays(2, arrays);
  GLuint buffers[] = {uiVertexBuffer, uiIndexBuffer};
  glDeleteBuffers(2, buffers);
  effectTarget.Destroy();
  sceneTarget.Destroy();
}

namespace {
// Ring elevations in degrees: dense near the horizon, where the colour moves.
constexpr float kSkyRings[] = {-90, -30, -14, -7, -2, 0, 3, 8, 15, 25, 40, 60, 90};
constexpr int kSkySegments = 16;
}  // namespace

void Renderer::Backend::UpdateSkyDome(const EnvironmentSettings& env) {
  const Color wanted[3] = {env.skyTop, env.skyHorizon, env.fogColor};
  if (!skyDome.vertices.empty() && std::equal(wanted, wanted + 3, skyColours)) return;
  std::copy(wanted, wanted + 3, skyColours);
  const auto mixColor = [](const Color& a, const Color& c, float t) {
    return Color{a.r + (c.r - a.r) * t, a.g + (c.g - a.g) * t, a.b + (c.b - a.b) * t, 1};
  };
  skyDome.vertices.clear();
  skyDome.colors.clear();
  skyDome.indices.clear();
  skyDome.normals.clear();
  const int rings = static_cast<int>(std::size(kSkyRings));
  int horizonRing = 0;
  skyLowerUniform = true;
  for (int r = 0; r < rings; ++r) {
    const float e = kSkyRings[r] * kDegToRad;
    const float up = std::sin(e);
    const Color c = up >= 0 ? mixColor(env.skyHorizon, env.skyTop, std::sqrt(up))
                            : mixColor(env.skyHorizon, env.fogColor, std::min(1.0f, -up * 4));
    if (kSkyRings[r] <= 0) {
      if (r > 0 && !(c == skyLowerColour)) skyLowerUniform = false;
      skyLowerColour = c;
      horizonRing = r;
    }
    for (int i = 0; i <= kSkySegments; ++i) {
      const float a = 2.0f * 3.14159265f * float(i) / kSkySegments;
      skyDome.vertices.push_back({std::cos(e) * std::cos(a), up, std::cos(e) * std::sin(a)});
      skyDome.colors.push_back(c);
    }
  }
  const auto row = static_cast<std::uint32_t>(kSkySegments + 1);
  for (std::uint32_t r = 0; r + 1 < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t i = 0; i < row - 1; ++i) {
      const std::uint32_t a = r * row + i, b = a + row;
      skyDome.indices.insert(skyDome.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  skyDome.MarkChanged();
  // The same triangles from the horizon ring up, so that they cover exactly
  // the pixels they covered in the whole dome.
  skyUpper.vertices = skyDome.vertices;
  skyUpper.colors = skyDome.colors;
  skyUpper.indices.assign(skyDome.indices.begin() + std::ptrdiff_t(horizonRing) * (row - 1) * 6,
                          skyDome.indices.end());
  skyUpper.MarkChanged();
}

// --- Module life ----------------------------------------------------------------

bool Renderer::Install(std::string* error) {
  if (gInstance) return true;
  auto* r = new Renderer();
  r->backend_ = new Backend();
  std::string reason;
  if (!r->backend_->Build(&reason)) {
    LogError("Renderer: " + reason);
    if (error) *error = reason;
    r->backend_->Destroy();
    delete r;
    return false;
  }
  gl::SetReleasesEnabled(true);
  gInstance = r;
  Engine::Get().AddModule(r);
  return true;
}

void Renderer::Uninstall() {
  if (!gInstance) return;
  Engine::Get().RemoveModule(gInstance);
  gl::FlushReleases();
  gl::SetReleasesEnabled(false);
  delete gInstance;
  gInstance = nullptr;
}

Renderer* Renderer::Get() {
  return gInstance;
}
bool Renderer::usingGles() const {
  return backend_->gles;
}

Renderer::~Renderer() {
  if (backend_) {
    backend_->Destroy();
    delete backend_;
  }
}

void Renderer::SetRenderScale(float scale) {
  // NaN and out-of-range values land on the nearest sensible scale.
  renderScale_ = scale >= 0.25f ? std::min(scale, 1.0f) : 0.25f;
}

void Renderer::SetDrawableSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

// Drawing waits for the end of the immediate-mode pass, which runs after the
// modules' draw step, so that this frame's pass is in the picture.
void Renderer::OnGuiEnd() {
  DrawIfPending();
}
void Renderer::DrawIfPending() {
  if (drawnFrame_ != Engine::Get().frameNumber()) Draw(skipUnchanged_);
}
void Renderer::DrawFrame() {
  Draw(false);
}

// --- The frame ------------------------------------------------------------------
//
// A frame: the renderers with their world matrices, then for each camera in
// depth order its clear, visible set, opaque pass, sky, transparent pass and
// colour effect, then the overlays over the whole screen.

namespace {

std::uint64_t Signature(const std::vector<RenderItem>& renderers,
                        const std::vector<Camera*>& cameras, const EnvironmentSettings& env,
                        const std::vector<UiDrawList>& overlays, int width, int height,
                        float renderScale) {
  FrameHash hash;
  hash.Add(width);
  hash.Add(height);
  hash.Add(renderScale);
  for (const Camera* cam : cameras) {
    const Vec4 v = glm::clamp(cam->viewport, Vec4(0), Vec4(1));
    const float aspect = std::max(1.0f, v.z * width) / std::max(1.0f, v.w * height);
    AddCamera(hash, *cam, cam->ViewMatrix(), cam->ProjectionMatrix(aspect));
  }
  for (const auto& [mr, model] : renderers) {
    hash.Add(mr);
    hash.Add(model);
    hash.Add(mr->gameObject()->layer);
    hash.Add(mr->mesh.get());
    hash.Add(mr->mesh->version());
    mr->material->AddTo(hash);
  }
  AddEnvironment(hash, env);
  AddOverlays(hash, overlays);
  return hash.value();
}

}  // namespace

void Renderer::Backend::CollectRenderers() {
  renderers.clear();
  const GameObject* last = nullptr;
  Mat4 model(1.0f);
  for (MeshRenderer* mr : detail::RenderRegistry::Get().renderers.items()) {
    if (mr->batched || !mr->mesh || !mr->material) continue;
    // An object's renderers joined together: one matrix for all of them.
    if (mr->gameObject() != last) {
      last = mr->gameObject();
      model = last->transform().localToWorld();
    }
    renderers.push_back({mr, model});
  }
}

void Renderer::Backend::BeginCamera(const Camera& cam, const EnvironmentSettings& env, int width,
                                    int height) {
  CameraView& c = view;
  const Vec4 v = glm::clamp(cam.viewport, Vec4(0), Vec4(1));
  c.x = static_cast<int>(v.x * width);
  c.y = static_cast<int>(v.y * height);
  c.w = std::max(1, static_cast<int>(v.z * width));
  c.h = std::max(1, static_cast<int>(v.w * height));
  c.effect = cam.colorEffectEnabled && cam.saturation < 0.999f && EnsureEffectProgram() &&
             effectTarget.Ensure(width, height, GL_NEAREST, "colour effect");
  glBindFramebuffer(GL_FRAMEBUFFER, c.effect ? effectTarget.framebuffer : sceneFramebuffer);
  glViewport(c.x, c.y, c.w, c.h);
  glScissor(c.x, c.y, c.w, c.h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);

  c.view = cam.ViewMatrix();
  c.projection = cam.ProjectionMatrix(float(c.w) / float(c.h));
  c.viewProjection = c.projection * c.view;
  c.eye = cam.transform()->position();

  switch (cam.clear) {
    case CameraClear::SkyAndDepth:
      // The sky itself is drawn after the opaque objects, behind them; a
      // clear costs next to nothing where the sky is one colour.
      UpdateSkyDome(env);
      if (skyLowerUniform) {
        glClearColor(skyLowerColour.r, skyLowerColour.g, skyLowerColour.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      } else {
        glClear(GL_DEPTH_BUFFER_BIT);
      }
      break;
    case CameraClear::ColorAndDepth:
      glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  // Where the sky below the horizon is the fog colour (and the clear), what
  // lies wholly past the fog's end and below the eye draws that same colour
  // over it, pixel for pixel: it can be left out.
  c.hiddenBeyond = cam.clear == CameraClear::SkyAndDepth && skyLowerUniform && env.fog
                       ? std::max(env.fogEnd, env.fogStart + 0.01f)
                       : 1e30f;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Builders wind faces so that the cross product points outwards; in our
  // left-handed world that shows clockwise on screen.
  glFrontFace(GL_CW);
  const Vec3 sun =
      glm::length(env.sunDirection) > 1e-6f ? glm::normalize(env.sunDirection) : Vec3(0, -1, 0);
  c.fogRange =
      env.fog ? Vec2(env.fogStart, std::max(env.fogEnd, env.fogStart + 0.01f)) : Vec2(1e30f, 2e30f);
  for (const MeshProgram* m : {&meshTextured, &mesh}) {
    glUseProgram(m->id);
    glUniformMatrix4fv(m->viewProjection, 1, GL_FALSE, glm::value_ptr(c.viewProjection));
    glUniform3fv(m->cameraPosition, 1, glm::value_ptr(c.eye));
    glUniform3fv(m->sunDirection, 1, glm::value_ptr(sun));
    glUniform3fv(m->sunColor, 1, glm::value_ptr(Rgb(env.sunColor) * env.sunIntensity));
    glUniform3fv(m->ambient, 1, glm::value_ptr(Rgb(env.ambientColor)));
    glUniform3fv(m->fogColor, 1, glm::value_ptr(Rgb(env.fogColor)));
    glUniform2fv(m->fogRange, 1, glm::value_ptr(c.fogRange));
    glUniform1i(m->texture, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  current = &mesh;  // the last one made current above
}

void Renderer::Backend::CollectVisible(const Camera& cam) {
  // Visible renderers of this camera, opaque first, then transparent back to front.
  const Frustum frustum(view.viewProjection);
  opaque.clear();
  transparent.clear();
  for (auto& [mr, model] : renderers) {
    if (!(cam.cullingMask & (1u << (mr->gameObject()->layer & 31)))) continue;
    const Bounds& bounds = mr->mesh->bounds();
    const Vec3 center = Vec3(model * Vec4(bounds.center(), 1));
    const float scale = std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    const float radius = glm::length(bounds.size()) * 0.5f * scale;
    if (!frustum.Sees(center, radius)) continue;
    const float distance = glm::length(center - view.eye);
    if (distance - radius >= view.hiddenBeyond) {
      // The top of the world-space box around the bounds, tighter than the
      // sphere for the long, low things a road is made of.
      const Vec3 half = bounds.size() * 0.5f;
      const float top = center.y + std::abs(model[0].y) * half.x + std::abs(model[1].y) * half.y +
                        std::abs(model[2].y) * half.z;
      if (top <= view.eye.y) {
        ++stats->hiddenInFog;
        continue;
      }
    }
    (mr->material->shader == ShaderKind::Transparent ? transparent : opaque)
        .push_back({mr->mesh.get(), mr->material.get(), model, distance});
  }
  // Near to far, so that hidden pixels fail the depth test before shading.
  std::sort(opaque.begin(), opaque.end(),
            [](const DrawItem& a, const DrawItem& c) { return a.distance < c.distance; });
  std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& c) {
    if (a.material->renderQueue != c.material->renderQueue)
      return a.material->renderQueue < c.material->renderQueue;
    return a.distance > c.distance;
  });
}

// --- The passes -----------------------------------------------------------------

void Renderer::Backend::DrawItemNow(const DrawItem& item) {
  Mesh& m = *item.mesh;
  const Material& mat = *item.material;
  const GLsizei count = gl::BindMesh(m);
  if (count == 0) return;
  const Material::DrawState& state = mat.drawState();
  const MeshProgram* wanted = state.mainTexture ? &meshTextured : &mesh;
  if (wanted != current) {
    glUseProgram(wanted->id);
    current = wanted;
  }
  const MeshProgram& u = *current;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const Color& t = state.tint;
  glUniform4f(u.tint, t.r, t.g, t.b, t.a);
  glUniform4f(u.uvTransform, mat.textureOffset.x, mat.textureOffset.y, mat.textureScale.x,
              mat.textureScale.y);
  glUniform1f(u.lit, mat.shader == ShaderKind::Lit ? 1.0f : 0.0f);
  if (state.mainTexture) gl::BindTexture(*state.mainTexture);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  ++stats->drawCalls;
  stats->triangles += count / 3;
}

void Renderer::Backend::DrawOpaque() {
  glDisable(GL_BLEND);
  for (const DrawItem& item : opaque) DrawItemNow(item);
}

void Renderer::Backend::DrawSky(const Camera& cam) {
  if (cam.clear != CameraClear::SkyAndDepth) return;
  // Behind everything: depth forced to the far plane and tested, so only
  // pixels that no object covers are drawn; no fog, the dome is the sky.
  glDepthMask(GL_FALSE);
  glDepthRange(1.0, 1.0);
  glDisable(GL_CULL_FACE);
  const float radius = (cam.nearClip + cam.farClip) * 0.5f;
  const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), view.eye), Vec3(radius));
  // The dome is untextured: its program is made current before its fog is
  // switched off, or a textured object drawn last would leave the sky fogged.
  if (current != &mesh) {
    glUseProgram(mesh.id);
    current = &mesh;
  }
  glUniform2f(mesh.fogRange, 1e30f, 2e30f);
  DrawItemNow({skyLowerUniform ? &skyUpper : &skyDome, &skyMaterial, model, 0});
  glUniform2fv(mesh.fogRange, 1, glm::value_ptr(view.fogRange));
  glDepthRange(0.0, 1.0);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

void Renderer::Backend::DrawTransparent(const Camera& cam, const EnvironmentSettings& env) {
  if (env.precipitation != Precipitation::None) {
    precipitation.Update(env, view.eye, cam.transform()->right());
    transparent.push_back({&precipitation.mesh(), &precipitation.material(), Mat4(1.0f), 0});
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : transparent) DrawItemNow(item);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::Backend::ApplyColorEffect(const Camera& cam, int width, int height) {
  if (!view.effect) return;
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(effectProgram);
  glBindTexture(GL_TEXTURE_2D, effectTarget.color);
  glUniform1i(effectTexture, 0);
  glUniform1f(effectSaturation, std::clamp(cam.saturation, 0.0f, 1.0f));
  glUniform4f(effectUvRect, float(view.x) / width, float(view.y) / height, float(view.w) / width,
              float(view.h) / height);
  glBindVertexArray(emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats->drawCalls;
}

void Renderer::Backend::ScaleUpScene(int width, int height) {
  // One textured triangle over the window, filtered: the effect program at
  // full saturation is a plain copy.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(effectProgram);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTarget.color);
  glUniform1i(effectTexture, 0);
  glUniform1f(effectSaturation, 1.0f);
  glUniform4f(effectUvRect, 0, 0, 1, 1);
  glBindVertexArray(emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats->drawCalls;
}

void Renderer::Backend::DrawOverlays(const std::vector<UiDrawList>& overlays, int width,
                                     int height) {
  // The whole screen, in window pixels with y down.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const UiProgram* p : {&uiTextured, &ui}) {
    glUseProgram(p->id);
    glUniform2f(p->screen, float(width), float(height));
    glUniform1i(p->texture, 0);
  }
  const UiProgram* uiCurrent = &ui;
  glBindVertexArray(uiVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer);
  for (const UiDrawList& list : overlays) {
    if (list.indices.empty()) continue;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    for (const UiDrawBatch& batch : list.batches) {
      if (batch.indexCount == 0 ||
          std::size_t(batch.firstIndex) + batch.indexCount > list.indices.size())
        continue;
      if (batch.clip.z > 0 && batch.clip.w > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(batch.clip.x),
                  static_cast<GLint>(height - (batch.clip.y + batch.clip.w)),
                  static_cast<GLsizei>(batch.clip.z), static_cast<GLsizei>(batch.clip.w));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      const UiProgram* wanted = batch.texture ? &uiTextured : &ui;
      if (wanted != uiCurrent) {
        glUseProgram(wanted->id);
        uiCurrent = wanted;
      }
      if (batch.texture) gl::BindTexture(*batch.texture);
      glDrawElements(
          GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
          reinterpret_cast<void*>(std::size_t(batch.firstIndex) * sizeof(std::uint32_t)));
      ++stats->drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// --- Draw -----------------------------------------------------------------------

void Renderer::Draw(bool mayKeepLastFrame) {
  drawnFrame_ = Engine::Get().frameNumber();
  Backend& b = *backend_;
  gl::FlushReleases();

  b.CollectRenderers();
  const std::vector<Camera*>& cameras = detail::RenderRegistry::Get().CamerasByDepth();
  const EnvironmentSettings& env = Environment::Current();
  const std::vector<UiDrawList>& overlays = BuildOverlays(width_, height_);

  if (skipUnchanged_) {
    const std::uint64_t signature =
        Signature(b.renderers, cameras, env, overlays, width_, height_, renderScale_);
    // Falling rain and snow move every frame.
    const bool same = signature == lastSignature_ && !redrawRequested_ &&
                      env.precipitation == Precipitation::None;
    lastSignature_ = signature;
    if (mayKeepLastFrame && same) {
      presentNeeded_ = false;
      ++skippedFrames_;
      return;
    }
  }
  redrawRequested_ = false;
  presentNeeded_ = true;
  stats_ = {};
  b.stats = &stats_;

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // The 3D view at the render scale: straight into the window at full size,
  // else into a smaller target that the overlay pass scales up.
  int sceneWidth = width_, sceneHeight = height_;
  b.sceneFramebuffer = 0;
  if (renderScale_ < 1.0f && !cameras.empty() && b.EnsureEffectProgram()) {
    const int w = std::max(1, static_cast<int>(std::lround(width_ * renderScale_)));
    const int h = std::max(1, static_cast<int>(std::lround(height_ * renderScale_)));
    // A whole factor (a half, a quarter) scales up by repeating each pixel:
    // as sharp as the smaller view allows, and the cheapest to sample. Other
    // factors blend neighbours, which hides their uneven steps.
    const int factor = static_cast<int>(std::lround(1.0f / renderScale_));
    const GLint sampling = w * factor == width_ && h * factor == height_ ? GL_NEAREST : GL_LINEAR;
    if (b.sceneTarget.Ensure(w, h, sampling, "render scale")) {
      b.sceneFramebuffer = b.sceneTarget.framebuffer;
      sceneWidth = w;
      sceneHeight = h;
    }
  }

  for (const Camera* cam : cameras) {
    ++stats_.cameras;
    b.BeginCamera(*cam, env, sceneWidth, sceneHeight);
    b.CollectVisible(*cam);
    b.DrawOpaque();
    b.DrawSky(*cam);
    b.DrawTransparent(*cam, env);
    b.ApplyColorEffect(*cam, sceneWidth, sceneHeight);
  }
  if (b.sceneFramebuffer) b.ScaleUpScene(width_, height_);
  b.DrawOverlays(overlays, width_, height_);
}

// --- Reading back ---------------------------------------------------------------

bool Renderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
  width = width_;
  height = height_;
  rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL rows start at the bottom; images start at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = &rgba[y * row];
    std::uint8_t* c = &rgba[(height - 1 - y) * row];
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, c, row);
    std::memcpy(c, swap.data(), row);
  }
  return true;
}

}  // namespace platform
