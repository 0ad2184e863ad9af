#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once by name. Vertex
// attributes are bound to fixed slots: 0 position, 1 normal, 2 texture coordinate, 3 colour.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dg {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles both stages after prefixing the given defines; false and the compiler's
  // message when either fails.
  bool build(std::string_view defines, std::string_view vertex, std::string_view fragment,
             std::string& error);
  void use() const;
  // -1 for a uniform the program does not have (setting it is then a no-op in GL).
  int uniform(const char* name);
  // What an attribute's components are stored as: floats, bytes read as 0..1 (colours) or
  // signed bytes read as -1..1 (directions).
  enum class Stored { Floats, UnitBytes, SignedUnitBytes };
  // Points an attribute slot of the bound vertex array at the bound buffer.
  static void attribute(int slot, int components, Stored stored, size_t stride, size_t offset);
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace dg
