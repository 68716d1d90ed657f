# Every third-party library the engine layer uses, gathered in one interface target.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(glm REQUIRED CONFIG)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# Only to match an EGL config to an X11 window's visual (platform/window/gl_context.cpp).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The system's fonts (platform/text/font.cpp).
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(box2d REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED CONFIG)
find_package(spdlog REQUIRED CONFIG)

add_library(redline_deps INTERFACE)
target_include_directories(redline_deps INTERFACE /usr/include/imgui/backends)
target_link_libraries(redline_deps INTERFACE
  SDL2::SDL2 OpenGL::OpenGL OpenGL::EGL PkgConfig::X11 PkgConfig::FONTCONFIG glm::glm PkgConfig::STB PkgConfig::IMGUI
  box2d::box2d pugixml::pugixml nlohmann_json::nlohmann_json
  CURL::libcurl SQLite::SQLite3 CLI11::CLI11 spdlog::spdlog Threads::Threads ${CMAKE_DL_LIBS})
