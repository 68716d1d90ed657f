# The generated OpenGL loader is C and lives outside src/, so the platform
# library picks it up here. Its own warnings are not ours to fix.
target_sources(redline_platform PRIVATE ${CMAKE_SOURCE_DIR}/third_party/glad/src/gl.c)
set_source_files_properties(${CMAKE_SOURCE_DIR}/third_party/glad/src/gl.c PROPERTIES COMPILE_OPTIONS "-w"
  SKIP_PRECOMPILE_HEADERS ON)
