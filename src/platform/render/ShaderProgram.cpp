/*
 * Compiles and links a vertex and a fragment shader, then serves uniform locations from a cache.
 * build() has to succeed before use() and uniform() mean anything, and use() has to come before
 * setting uniforms, since GL sets them on the program in use.
 */
#include "platform/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace dg {

namespace {

// Returns 0 on failure, with the log in error after the stage's name; otherwise the caller owns
// the shader.
unsigned compile(GLenum stage, const std::string& source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the text terminated even when the reported length is 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
            std::string(log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(std::string_view defines, std::string_view vertex,
                          std::string_view fragment, std::string& error) {
  // The version directive must come before everything else in the source, so the defines follow
  // it.
  const std::string head = "#version 300 es\n" + std::string(defines) + "\n";
  const GLuint vs = compile(GL_VERTEX_SHADER, head + std::string(vertex), error);
  if (!vs) return false;
  const GLuint fs =
      compile(GL_FRAGMENT_SHADER, head + "precision highp float;\n" + std::string(fragment), error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  // Bound locations take effect only at linking, so these calls come before it. They match the
  // locations the shader sources declare.
  glBindAttribLocation(program_, 0, "aPosition");
  glBindAttribLocation(program_, 1, "aNormal");
  glBindAttribLocation(program_, 2, "aUv");
  glBindAttribLocation(program_, 3, "aColor");
  glLinkProgram(program_);
  // GL keeps an attached shader alive until its program is deleted, so dropping the names here is
  // enough on success and failure.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log - 1, nullptr, log);
    error = std::string("link: ") + log;
    return false;
  }
  return true;
}

void ShaderProgram::use() const {
  glUseProgram(program_);
}

void ShaderProgram::attribute(int slot, int components, Stored stored, size_t stride,
                              size_t offset) {
  const auto index = static_cast<GLuint>(slot);
  const GLenum type = stored == Stored::Floats      ? GL_FLOAT
                      : stored == Stored::UnitBytes ? GL_UNSIGNED_BYTE
                                                    : GL_BYTE;
  // Integer types are normalised, so a colour byte of 255 reaches the shader as 1.0; floats pass
  // unchanged.
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, type, stored == Stored::Floats ? GL_FALSE : GL_TRUE,
                        static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}

int ShaderProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const int location = glGetUniformLocation(program_, name);
  // A location of -1 is cached too, so an absent uniform is looked up only once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace dg
