#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

#include "platform/app/application.h"
#include "platform/core/game_object.h"
#include "platform/imgui/gui.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/frame_signature.h"
#include "platform/render/gl_resources.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/render/weather_particles.h"

namespace platform {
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

struct Renderer::Backend {
  bool gles = false;
  MeshProgram mesh{}, meshTextured{};
  UiProgram ui{}, uiTextured{};
  GLuint effectProgram = 0;
  GLint effectUvRect = -1, effectSaturation = -1, effectTexture = -1;
  GLuint emptyVertexArray = 0;
  GLuint uiVertexArray = 0, uiVertexBuffer = 0, uiIndexBuffer = 0;
  GLuint effectFramebuffer = 0, effectColor = 0, effectDepth = 0;
  int effectWidth = 0, effectHeight = 0;
  std::vector<DrawItem> opaque, transparent;
  WeatherParticles precipitation;
  // A dome of vertex colours around the camera: the sky gradient costs its
  // interpolation only, where a per-pixel sky would shade every uncovered pixel.
  Mesh skyDome;
  Material skyMaterial{ShaderKind::Unlit};
  Color skyColours[3] = {};
  void UpdateSkyDome(const EnvironmentSettings& env);

  bool Build(std::string* error);
  void Destroy();
  bool EnsureEffectTarget(int w, int h);
};

bool Renderer::Backend::Build(std::string* error) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  gles = version && std::strstr(version, "OpenGL ES") != nullptr;
  mesh.id = gl::BuildProgram(gl::ProgramKind::Mesh, gles, error);
  meshTextured.id = mesh.id ? gl::BuildProgram(gl::ProgramKind::MeshTextured, gles, error) : 0;
  ui.id = meshTextured.id ? gl::BuildProgram(gl::ProgramKind::Ui, gles, error) : 0;
  uiTextured.id = ui.id ? gl::BuildProgram(gl::ProgramKind::UiTextured, gles, error) : 0;
  effectProgram = uiTextured.id ? gl::BuildProgram(gl::ProgramKind::ColorEffect, gles, error) : 0;
  if (!effectProgram) return false;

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
  effectUvRect = at(effectProgram, "uUvRect");
  effectSaturation = at(effectProgram, "uSaturation");
  effectTexture = at(effectProgram, "uTexture");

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

void Renderer::Backend::Destroy() {
  for (GLuint prog : {mesh.id, meshTextured.id, ui.id, uiTextured.id, effectProgram})
    if (prog) glDeleteProgram(prog);
  GLuint arrays[] = {emptyVertexArray, uiVertexArray};
  glDeleteVertexArrays(2, arrays);
  GLuint buffers[] = {uiVertexBuffer, uiIndexBuffer};
  glDeleteBuffers(2, buffers);
  if (effectFramebuffer) glDeleteFramebuffers(1, &effectFramebuffer);
  if (effectColor) glDeleteTextures(1, &effectColor);
  if (effectDepth) glDeleteRenderbuffers(1, &effectDepth);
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
  for (int r = 0; r < rings; ++r) {
    const float e = kSkyRings[r] * kDegToRad;
    const float up = std::sin(e);
    const Color c = up >= 0 ? mixColor(env.skyHorizon, env.skyTop, std::sqrt(up))
                            : mixColor(env.skyHorizon, env.fogColor, std::min(1.0f, -up * 4));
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
}

bool Renderer::Backend::EnsureEffectTarget(int w, int h) {
  if (effectFramebuffer && effectWidth == w && effectHeight == h) return true;
  if (!effectFramebuffer) {
    glGenFramebuffers(1, &effectFramebuffer);
    glGenTextures(1, &effectColor);
    glGenRenderbuffers(1, &effectDepth);
  }
  glBindTexture(GL_TEXTURE_2D, effectColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, effectDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, effectFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, effectColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, effectDepth);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  effectWidth = w;
  effectHeight = h;
  if (!ok) LogError("Renderer: colour effect target incomplete; effect skipped");
  return ok;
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
  Gui::Install();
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

namespace {

void CollectRenderers(std::vector<std::pair<MeshRenderer*, Mat4>>& out) {
  out.clear();
  for (GameObject* go : Engine::Get().objects()) {
    if (!go->activeInHierarchy()) continue;
    bool matrixDone = false;
    Mat4 model(1.0f);
    for (auto& c : go->components()) {
      auto* mr = dynamic_cast<MeshRenderer*>(c.get());
      if (!mr || !mr->enabled() || mr->batched || !mr->mesh || !mr->material) continue;
      if (!matrixDone) {
        model = go->transform().localToWorld();
        matrixDone = true;
      }
      out.emplace_back(mr, model);
    }
  }
}

std::uint64_t Signature(const std::vector<std::pair<MeshRenderer*, Mat4>>& renderers,
                        const std::vector<Camera*>& cameras, const EnvironmentSettings& env,
                        const std::vector<UiDrawList>& overlays, int width, int height) {
  FrameHash hash;
  hash.Add(width);
  hash.Add(height);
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

void Renderer::Draw(bool mayKeepLastFrame) {
  drawnFrame_ = Engine::Get().frameNumber();
  Backend& b = *backend_;
  gl::FlushReleases();

  static std::vector<std::pair<MeshRenderer*, Mat4>> renderers;
  CollectRenderers(renderers);
  std::vector<Camera*> cameras;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](Camera* a, Camera* c) { return a->depth < c->depth; });
  const EnvironmentSettings& env = Environment::Current();
  const std::vector<UiDrawList>& overlays = BuildOverlays(width_, height_);

  if (skipUnchanged_) {
    const std::uint64_t signature = Signature(renderers, cameras, env, overlays, width_, height_);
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

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  for (Camera* cam : cameras) {
    ++stats_.cameras;
    const Vec4 v = glm::clamp(cam->viewport, Vec4(0), Vec4(1));
    const int x = static_cast<int>(v.x * width_), y = static_cast<int>(v.y * height_);
    const int w = std::max(1, static_cast<int>(v.z * width_));
    const int h = std::max(1, static_cast<int>(v.w * height_));
    const bool effect = cam->colorEffectEnabled && cam->saturation < 0.999f &&
                        b.EnsureEffectTarget(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, effect ? b.effectFramebuffer : 0);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);

    const Mat4 view = cam->ViewMatrix();
    const Mat4 projection = cam->ProjectionMatrix(float(w) / float(h));
    const Mat4 viewProjection = projection * view;
    const Vec3 eye = cam->transform()->position();

    switch (cam->clear) {
      case CameraClear::SkyAndDepth:
        // The sky itself is drawn after the opaque objects, behind them.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::ColorAndDepth:
        glClearColor(cam->clearColor.r, cam->clearColor.g, cam->clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::Nothing:
        break;
    }

    // Visible renderers of this camera, opaque first, then transparent back to front.
    const Frustum frustum(viewProjection);
    b.opaque.clear();
    b.transparent.clear();
    for (auto& [mr, model] : renderers) {
      if (!(cam->cullingMask & (1u << (mr->gameObject()->layer & 31)))) continue;
      const Bounds& bounds = mr->mesh->bounds();
      const Vec3 center = Vec3(model * Vec4(bounds.center(), 1));
      const float scale = std::max(
          {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
      const float radius = glm::length(bounds.size()) * 0.5f * scale;
      if (!frustum.Sees(center, radius)) continue;
      const float distance = glm::length(center - eye);
      (mr->material->shader == ShaderKind::Transparent ? b.transparent : b.opaque)
          .push_back({mr->mesh.get(), mr->material.get(), model, distance});
    }
    // Near to far, so that hidden pixels fail the depth test before shading.
    std::sort(b.opaque.begin(), b.opaque.end(),
              [](const DrawItem& a, const DrawItem& c) { return a.distance < c.distance; });
    std::sort(b.transparent.begin(), b.transparent.end(), [](const DrawItem& a, const DrawItem& c) {
      if (a.material->renderQueue != c.material->renderQueue)
        return a.material->renderQueue < c.material->renderQueue;
      return a.distance > c.distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Builders wind faces so that the cross product points outwards; in our
    // left-handed world that shows clockwise on screen.
    glFrontFace(GL_CW);
    const Vec3 sun =
        glm::length(env.sunDirection) > 1e-6f ? glm::normalize(env.sunDirection) : Vec3(0, -1, 0);
    const Vec2 fogRange = env.fog ? Vec2(env.fogStart, std::max(env.fogEnd, env.fogStart + 0.01f))
                                  : Vec2(1e30f, 2e30f);
    for (const MeshProgram* m : {&b.meshTextured, &b.mesh}) {
      glUseProgram(m->id);
      glUniformMatrix4fv(m->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
      glUniform3fv(m->cameraPosition, 1, glm::value_ptr(eye));
      glUniform3fv(m->sunDirection, 1, glm::value_ptr(sun));
      glUniform3fv(m->sunColor, 1, glm::value_ptr(Rgb(env.sunColor) * env.sunIntensity));
      glUniform3fv(m->ambient, 1, glm::value_ptr(Rgb(env.ambientColor)));
      glUniform3fv(m->fogColor, 1, glm::value_ptr(Rgb(env.fogColor)));
      glUniform2fv(m->fogRange, 1, glm::value_ptr(fogRange));
      glUniform1i(m->texture, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    const MeshProgram* current = &b.mesh;  // the last one made current above

    const auto draw = [&](const DrawItem& item) {
      Mesh& mesh = *item.mesh;
      const Material& mat = *item.material;
      const GLsizei count = gl::BindMesh(mesh);
      if (count == 0) return;
      const auto texture = mat.mainTexture();
      const MeshProgram* wanted = texture ? &b.meshTextured : &b.mesh;
      if (wanted != current) {
        glUseProgram(wanted->id);
        current = wanted;
      }
      const MeshProgram& u = *current;
      glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
      const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
      glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
      const Color c = mat.GetColor("_Color");
      const Color d = mat.GetColor("_DiffuseColor");
      glUniform4f(u.tint, c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a);
      glUniform4f(u.uvTransform, mat.textureOffset.x, mat.textureOffset.y, mat.textureScale.x,
                  mat.textureScale.y);
      glUniform1f(u.lit, mat.shader == ShaderKind::Lit ? 1.0f : 0.0f);
      if (texture) gl::BindTexture(*texture);
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
      ++stats_.drawCalls;
      stats_.triangles += count / 3;
    };
    glDisable(GL_BLEND);
    for (const DrawItem& item : b.opaque) draw(item);

    if (cam->clear == CameraClear::SkyAndDepth) {
      // Behind everything: depth forced to the far plane and tested, so only
      // pixels that no object covers are drawn; no fog, the dome is the sky.
      b.UpdateSkyDome(env);
      glDepthMask(GL_FALSE);
      glDepthRange(1.0, 1.0);
      glDisable(GL_CULL_FACE);
      const float radius = (cam->nearClip + cam->farClip) * 0.5f;
      const Mat4 model = glm::scale(glm::translate(Mat4(1.0f), eye), Vec3(radius));
      glUniform2f(current->fogRange, 1e30f, 2e30f);
      draw({&b.skyDome, &b.skyMaterial, model, 0});
      glUniform2fv(current->fogRange, 1, glm::value_ptr(fogRange));
      glDepthRange(0.0, 1.0);
      glDepthMask(GL_TRUE);
      glEnable(GL_CULL_FACE);
    }

    if (env.precipitation != Precipitation::None) {
      b.precipitation.Update(env, eye, cam->transform()->right());
      b.transparent.push_back(
          {&b.precipitation.mesh(), &b.precipitation.material(), Mat4(1.0f), 0});
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : b.transparent) draw(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    if (effect) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glUseProgram(b.effectProgram);
      glBindTexture(GL_TEXTURE_2D, b.effectColor);
      glUniform1i(b.effectTexture, 0);
      glUniform1f(b.effectSaturation, std::clamp(cam->saturation, 0.0f, 1.0f));
      glUniform4f(b.effectUvRect, float(x) / width_, float(y) / height_, float(w) / width_,
                  float(h) / height_);
      glBindVertexArray(b.emptyVertexArray);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      ++stats_.drawCalls;
    }
  }

  // Overlays: the whole screen, in window pixels with y down.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const UiProgram* p : {&b.uiTextured, &b.ui}) {
    glUseProgram(p->id);
    glUniform2f(p->screen, float(width_), float(height_));
    glUniform1i(p->texture, 0);
  }
  const UiProgram* uiCurrent = &b.ui;
  glBindVertexArray(b.uiVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, b.uiVertexBuffer);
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
                  static_cast<GLint>(height_ - (batch.clip.y + batch.clip.w)),
                  static_cast<GLsizei>(batch.clip.z), static_cast<GLsizei>(batch.clip.w));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      const UiProgram* wanted = batch.texture ? &b.uiTextured : &b.ui;
      if (wanted != uiCurrent) {
        glUseProgram(wanted->id);
        uiCurrent = wanted;
      }
      if (batch.texture) gl::BindTexture(*batch.texture);
      glDrawElements(
          GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
          reinterpret_cast<void*>(std::size_t(batch.firstIndex) * sizeof(std::uint32_t)));
      ++stats_.drawCalls;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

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
