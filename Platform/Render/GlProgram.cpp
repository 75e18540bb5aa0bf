/*
 * Builds a GL program from a vertex and a fragment file: each is read with its includes expanded,
 * given the shared header and the macros, and compiled, then the two are linked. A step that fails
 * throws std::runtime_error, after deleting the GL objects made so far. Uniform locations are
 * cached per program. A GL context must be current throughout, for the destructor too.
 */
#include "Platform/Render/GlProgram.h"

#include <sstream>
#include <stdexcept>

#include "Platform/Core/Assets.h"

namespace zudav {
namespace {
std::string SourceOf(const std::string& file, int depth = 0) {
  // The file asked for is depth 0, so includes may nest four deep; a file that includes itself
  // ends here instead of recursing for ever.
  if (depth > 4) throw std::runtime_error("shader includes nest too deeply at " + file);
  std::istringstream in(Assets::ReadText("Shaders/" + file));
  std::string out, line;
  while (std::getline(in, line)) {
    if (line.rfind("#include \"", 0) == 0) {
      // The prefix is 10 characters long, so the name starts at 10: in #include "Fog.glsl" the
      // closing quote is at 18, and substr(10, 8) gives Fog.glsl.
      const auto end = line.find('"', 10);
      out += SourceOf(line.substr(10, end - 10), depth + 1);
    } else {
      out += line;
    }
    out += '\n';
  }
  return out;
}

// The info log of a shader or program that failed a step, or nothing when it passed.
template <class Status, class InfoLog>
std::string FailureOf(GLuint id, GLenum step, Status status, InfoLog infoLog) {
  GLint ok = 0;
  status(id, step, &ok);
  if (ok) return {};
  char log[2048] = {};
  infoLog(id, sizeof log, nullptr, log);
  // Must not be empty even when the driver gives no log, since callers take an empty string for
  // success.
  return log[0] ? log : "failed";
}

// The GL's own header comes first, in place of the file's `#version` line, then the macros.
std::string WithHeader(const std::string& source, const std::vector<std::string>& defines) {
  std::string lines = kShaderHeader;
  for (const std::string& d : defines) lines += "#define " + d + "\n";
  // Only a #version at the very first character is cut, up to and including its newline; otherwise
  // the whole source is kept.
  const size_t afterVersion = source.rfind("#version", 0) == 0 ? source.find('\n') + 1 : 0;
  return lines + source.substr(afterVersion);
}

GLuint Compile(GLenum kind, const std::string& file, const std::vector<std::string>& defines) {
  const std::string source = WithHeader(SourceOf(file), defines);
  const char* text = source.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  if (const std::string failure = FailureOf(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog); !failure.empty()) {
    glDeleteShader(shader);
    throw std::runtime_error("shader " + file + ": " + failure);
  }
  return shader;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Load(const std::string& vertexFile, const std::string& fragmentFile,
                                           const std::vector<std::string>& defines) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexFile, defines);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragmentFile, defines);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Still attached, the shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  if (const std::string failure = FailureOf(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog); !failure.empty()) {
    glDeleteProgram(program);
    throw std::runtime_error("shaders " + vertexFile + " + " + fragmentFile + ": " + failure);
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GLint GlProgram::Location(const std::string& uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint l = glGetUniformLocation(id_, uniform.c_str());
  // A -1, for a name the program has no active uniform for, is kept too, and Set skips it.
  locations_.emplace(uniform, l);
  return l;
}

}  // namespace zudav
