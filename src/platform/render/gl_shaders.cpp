/*
 * Holds the GLSL sources for meshes, overlay geometry and the full-screen colour effect, and
 * builds them into linked programs. BuildProgram picks a vertex and fragment pair by ProgramKind,
 * puts a version header in front, and passes both through Compile before linking. Textured and
 * plain kinds share one source and differ only in the TEXTURED define, so an edit to a shared
 * source has to work both with and without it.
 */
#include "platform/render/gl_shaders.h"

#include <vector>

namespace platform::gl {
namespace {

// Lighting and fog are per vertex: the meshes are flat-shaded low-poly parts
// (a directional sun looks the same as per pixel), and long road pieces are
// split so that fog stays smooth along them. An untextured pixel then costs
// only its interpolated colour, which matters on a software rasteriser.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uTint;
uniform vec4 uUvTransform;
uniform float uLit;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
out float vFog;
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vec3 n = normalize(uNormalMatrix * aNormal);
  float sun = max(dot(n, -uSunDirection), 0.0);
  // Sky light from above, a little bounce from the road below.
  vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
  vec3 light = mix(vec3(1.0), ambient + uSunColor * sun, uLit);
  vec4 c = vec4(aColor.rgb * light, aColor.a) * uTint;
  float distance = length(world.xyz - uCameraPosition);
  float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
#ifdef TEXTURED
  vColor = c;
  vUv = aUv * uUvTransform.zw + uUvTransform.xy;
  vFog = fog;
#else
  vColor = vec4(mix(c.rgb, uFogColor, fog), c.a);
#endif
}
)";

// The textured variant mixes in fog after sampling, so the texture does not tint the fog colour.
// The plain one receives a colour that the vertex stage has already fogged.
constexpr const char* kMeshFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 c = vColor * texture(uTexture, vUv);
  fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
#else
  fragColor = vColor;
#endif
}
)";

// Positions are in pixels from the top left, while clip space has y pointing up, hence the minus
// sign. On an 800 x 600 screen the pixel (200, 150) becomes (-0.5, -0.5) and, once flipped, (-0.5,
// 0.5), in the upper left quarter.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform vec2 uScreenSize;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec2 p = aPosition / uScreenSize * 2.0 - 1.0;
  gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
  vColor = aColor;
  vUv = aUv;
}
)";

constexpr const char* kUiFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(uTexture, vUv);
#endif
  fragColor = c;
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence the
// corners (-1,-1), (3,-1) and (-1,3). That single triangle covers the whole viewport, and the
// visible part, p from 0 to 1, spans exactly uUvRect (origin in xy, size in zw).
constexpr const char* kEffectVertex = R"(
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = uUvRect.xy + p * 0.5 * uUvRect.zw * 2.0;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The grey weights add up to 1, so white stays white at any saturation. Alpha is written as 1
// whatever the source holds.
constexpr const char* kEffectFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uSaturation;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(uTexture, vUv).rgb;
  float grey = dot(c, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(vec3(grey), c, uSaturation), 1.0);
}
)";

// The caller owns the returned shader. On failure the shader is deleted here, the result is 0, and
// the driver's log goes to error unless that is null.
GLuint Compile(GLenum type, const std::string& source, std::string* error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the text terminated even when the driver reports a log length of
    // 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, 0);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    if (error) *error = std::string("shader compile failed: ") + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

// Returns a program the caller must delete, or 0 with the reason in error when that is not null.
// Shaders made along the way are released on every path.
GLuint BuildProgram(ProgramKind kind, bool gles, std::string* error) {
  const char* vertex = nullptr;
  const char* fragment = nullptr;
  bool textured = false;
  switch (kind) {
    case ProgramKind::MeshTextured:
      textured = true;
      [[fallthrough]];
    case ProgramKind::Mesh:
      vertex = kMeshVertex;
      fragment = kMeshFragment;
      break;
    case ProgramKind::UiTextured:
      textured = true;
      [[fallthrough]];
    case ProgramKind::Ui:
      vertex = kUiVertex;
      fragment = kUiFragment;
      break;
    case ProgramKind::ColorEffect:
      vertex = kEffectVertex;
      fragment = kEffectFragment;
      break;
  }
  // GLSL wants #version ahead of everything but blanks and comments, so it leads the header and
  // the define follows. GLSL ES has no default float precision in fragment shaders, so the
  // precision line is required there.
  std::string header = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  if (textured) header += "#define TEXTURED\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, error);
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; GL frees it together with the program, so the
  // program remains usable.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    if (error) *error = std::string("shader link failed: ") + log;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace platform::gl
