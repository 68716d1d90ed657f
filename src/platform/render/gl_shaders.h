#pragma once
// The renderer's GLSL programs. Sources are written once in the subset that
// OpenGL 3.3 core and OpenGL ES 3.0 share; only the version line differs.
// Include only from the renderer's sources (it pulls in the GL loader).

#include <glad/gl.h>

#include <string>

namespace platform::gl {

// Textured variants are separate programs: a software rasteriser samples a
// texture behind a uniform branch for every pixel anyway.
enum class ProgramKind { Mesh, MeshTextured, Ui, UiTextured, ColorEffect };

// Attribute slots shared by every mesh and UI vertex layout.
inline constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kUv = 3;

// Compiles and links one program; 0 with the compiler's log in *error.
GLuint BuildProgram(ProgramKind kind, bool gles, std::string* error);

}  // namespace platform::gl
