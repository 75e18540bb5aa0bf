#pragma once
// A linked pair of GLSL files from the assets' Shaders/ folder, with its uniform locations looked up
// once. A line `#include "File.glsl"` pulls in a shared file of the same folder.
#include "Platform/Render/Gl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Math.h"

namespace zudav {

class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log. `defines` names macros both shaders see
  // defined (variants of one pair of files).
  static std::unique_ptr<GlProgram> Load(const std::string& vertexFile, const std::string& fragmentFile,
                                         const std::vector<std::string>& defines = {});
  ~GlProgram();

  void Use() const { glUseProgram(id_); }
  GLint Location(const std::string& uniform);
  void Set(const std::string& uniform, int v) { if (GLint l = Location(uniform); l >= 0) glUniform1i(l, v); }
  void Set(const std::string& uniform, float v) { if (GLint l = Location(uniform); l >= 0) glUniform1f(l, v); }
  void Set(const std::string& uniform, const Vector2& v) { if (GLint l = Location(uniform); l >= 0) glUniform2fv(l, 1, &v.x); }
  void Set(const std::string& uniform, const Vector3& v) { if (GLint l = Location(uniform); l >= 0) glUniform3fv(l, 1, &v.x); }
  void Set(const std::string& uniform, const Vector4& v) { if (GLint l = Location(uniform); l >= 0) glUniform4fv(l, 1, &v.x); }
  void Set(const std::string& uniform, const Matrix4& m) {
    if (GLint l = Location(uniform); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, &m[0][0]);
  }

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace zudav
