/*
 * Copies the batches of a draw list into one vertex buffer and draws them in list order, one call
 * each, with their own texture and scissor rectangle. init must have succeeded before draw, since
 * it builds the program and the vertex array. After drawing, depth testing and face culling stay
 * off and the viewport stays on the given area, so whatever draws next must set the state it
 * needs.
 */
#include "platform/render/CanvasPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RenderResources.h"
#include "platform/render/ShaderSources.h"
#include "platform/ui/UiDrawList.h"

namespace dg {

namespace {
// The GPU reads this layout directly, so a changed field needs its attribute call in init changed
// too.
struct Vertex {
  float position[2];
  float uv[2];
  uint8_t color[4];
};
// Clamping comes first because a value above 1 would not fit a byte; 0.5 gives 127.5 and rounds to
// 128.
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

CanvasPass::~CanvasPass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

bool CanvasPass::init(std::string& error) {
  if (!program_.build("", shaders::kCanvasVertex, shaders::kCanvasFragment, error)) return false;
  program_.use();
  // glUniform calls act on the program in use, so use() must come before this; 0 is the texture
  // unit that draw binds to.
  glUniform1i(program_.uniform("uTexture"), 0);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Each attribute call records the buffer bound at that moment in the bound vertex array, so both
  // are bound beforehand.
  ShaderProgram::attribute(0, 2, ShaderProgram::Stored::Floats, sizeof(Vertex),
                           offsetof(Vertex, position));
  ShaderProgram::attribute(2, 2, ShaderProgram::Stored::Floats, sizeof(Vertex),
                           offsetof(Vertex, uv));
  ShaderProgram::attribute(3, 4, ShaderProgram::Stored::UnitBytes, sizeof(Vertex),
                           offsetof(Vertex, color));
  glBindVertexArray(0);
  return true;
}

void CanvasPass::draw(const UiDrawList& list, int x, int y, int width, int height,
                      RenderResources& resources) {
  if (list.batches.empty()) return;
  // One upload for the whole list; each run then draws its slice.
  std::vector<Vertex> vertices;
  for (const UiBatch& b : list.batches) {
    for (const UiVertex& v : b.vertices) {
      vertices.push_back(
          {{v.position.x, v.position.y},
           {v.uv.x, v.uv.y},
           {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)}});
    }
  }
  glViewport(x, y, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over 1
  // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  glUniform2f(program_.uniform("uArea"), static_cast<float>(width), static_cast<float>(height));
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  GLint first = 0;
  for (const UiBatch& b : list.batches) {
    const auto count = static_cast<GLsizei>(b.vertices.size());
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // The scissor is in window pixels, hence the added area origin. GL rejects a negative size,
      // so an inverted clip becomes empty.
      glScissor(x + static_cast<int>(std::floor(b.clip.x)),
                y + static_cast<int>(std::floor(b.clip.y)),
                std::max(0, static_cast<int>(std::ceil(b.clip.width))),
                std::max(0, static_cast<int>(std::ceil(b.clip.height))));
    } else {
      // Without this the rectangle of an earlier clipped batch would cut this one too.
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, resources.textures.get(b.texture, resources.frame));
    glDrawArrays(GL_TRIANGLES, first, count);
    // Batches are visited in the order they were uploaded, so runs of 6 and 12 vertices start at 0
    // and 6.
    first += count;
    ++resources.stats.canvasBatches;
    ++resources.stats.drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace dg
