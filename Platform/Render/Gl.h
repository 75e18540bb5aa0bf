#pragma once
// The OpenGL the device draws with: 3.3 core through epoxy on the desktop, and in the browser
// WebGL 2, which is OpenGL ES 3.0 (every call the device makes exists there). Shaders are written
// once; the first line of each is replaced by the header this GL's GLSL wants.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace zudav {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace zudav
