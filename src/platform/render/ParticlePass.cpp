/*
 * Turns live particles into one blended draw call per camera view. draw() first has build() gather
 * the particles of the effects this camera sees, work out their size and fade, sort them and write
 * eight corners each into vertices_; it then uploads those, extends the index buffer if needed and
 * draws. The vertices are rebuilt on each call because facing, order and fading depend on the
 * camera. init() must have succeeded before draw(), and both need a current GL context.
 */
#include "platform/render/ParticlePass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/fx/ParticleWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderResources.h"
#include "platform/render/ShaderSources.h"

namespace dg {

namespace {
// Each particle is an octagon around its round spot: a sixth fewer pixels than a square.
constexpr float kSide = 0.41421356f;  // tan(22.5 degrees)
// Corners in units of half a particle's size, in order around the outline as kFan needs. The flat
// sides touch the unit circle and the corners lie outside it, where the fragment shader has
// already faded to nothing.
constexpr Vec2 kOctagon[8] = {{1, -kSide}, {1, kSide},   {kSide, 1},   {-kSide, 1},
                              {-1, kSide}, {-1, -kSide}, {-kSide, -1}, {kSide, -1}};
constexpr uint32_t kFan[18] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

// Clamping first keeps bright colours from wrapping: 1.2 would give 306, which a byte stores as
// 50.
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

ParticlePass::~ParticlePass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool ParticlePass::init(std::string& error) {
  if (!program_.build("", shaders::kParticleVertex, shaders::kParticleFragment, error))
    return false;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Each attribute call records the array buffer bound at that moment, so vertexBuffer_ has to be
  // bound before them.
  ShaderProgram::attribute(0, 3, ShaderProgram::Stored::Floats, sizeof(Vertex),
                           offsetof(Vertex, position));
  ShaderProgram::attribute(2, 2, ShaderProgram::Stored::Floats, sizeof(Vertex),
                           offsetof(Vertex, uv));
  ShaderProgram::attribute(3, 4, ShaderProgram::Stored::UnitBytes, sizeof(Vertex),
                           offsetof(Vertex, color));
  // The index buffer binding is part of the vertex array's state, so draw() gets it back by
  // binding the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
  return true;
}

void ParticlePass::build(const std::vector<ParticleWorld*>& worlds, const Camera& camera,
                         const CameraView& view) {
  struct Sprite {
    Vec3 centre;
    float halfSize;
    Color color;
    float depth;
  };
  std::vector<Sprite> sprites;
  for (ParticleWorld* world : worlds) {
    for (const ParticleEffect* effect : world->effects().items()) {
      if (!camera.seesLayer(effect->object().layer())) continue;
      for (const Particle& p : effect->particles()) {
        // A lifetime of zero or less counts as finished: the particle becomes fully transparent
        // and is dropped below.
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // With size 2, endSizeFactor 3 and half the life gone, this gives 2 * (1 + 2 * 0.5) = 4.
        const float size = p.size * (1.0f + (effect->endSizeFactor - 1.0f) * life);
        const float depth = dot(p.position - view.position, view.forward);
        // Fades out from two sizes away to one size away from the camera.
        const float near = std::clamp((depth - size) / std::max(size, 0.01f), 0.0f, 1.0f);
        const Color c = p.color.withAlpha(p.color.a * (1.0f - life) * near);
        // 0.004 is just over one step of 255, so a sprite that is kept has an alpha byte of at
        // least 1.
        if (c.a > 0.004f) sprites.push_back({p.position, size * 0.5f, c, depth});
      }
    }
  }
  // All effects share one list, so particles of overlapping effects are ordered among each other
  // too. Blending needs the farthest first.
  std::sort(sprites.begin(), sprites.end(),
            [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
  // The camera's right and up axes are the first two rows of its view matrix.
  const Vec3 right{view.view.at(0, 0), view.view.at(0, 1), view.view.at(0, 2)};
  const Vec3 up{view.view.at(1, 0), view.view.at(1, 1), view.view.at(1, 2)};
  vertices_.clear();
  for (const Sprite& s : sprites) {
    if (s.depth <= 0.0f) continue;
    const uint8_t rgba[4] = {toByte(s.color.r), toByte(s.color.g), toByte(s.color.b),
                             toByte(s.color.a)};
    for (const Vec2& c : kOctagon) {
      const Vec3 p = s.centre + (right * c.x + up * c.y) * s.halfSize;
      vertices_.push_back({{p.x, p.y, p.z}, {c.x, c.y}, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
  }
}

void ParticlePass::draw(const std::vector<ParticleWorld*>& worlds, const Camera& camera,
                        const CameraView& view, RenderResources& resources) {
  build(worlds, camera, view);
  if (vertices_.empty()) return;
  const size_t sprites = vertices_.size() / 8;
  glBindVertexArray(vertexArray_);
  // Indices depend only on the number of sprites, so they are rewritten only on growth, to at
  // least double: going from 100 sprites to 101 makes room for 3600 indices, not 1818. Index 20
  // belongs to sprite 1 and becomes 8 + kFan[2] = 10.
  if (sprites * 18 > indexCapacity_) {
    indexCapacity_ = std::max(sprites * 18, indexCapacity_ * 2);
    std::vector<uint32_t> indices(indexCapacity_);
    for (size_t i = 0; i < indices.size(); ++i)
      indices[i] = static_cast<uint32_t>(i / 18 * 8) + kFan[i % 18];
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  program_.use();
  glUniformMatrix4fv(program_.uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection.m);
  glEnable(GL_DEPTH_TEST);
  // Without depth writes, a particle's transparent rim cannot hide another particle that is drawn
  // after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque picture stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sprites * 18), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  ++resources.stats.drawCalls;
  // Added up over the frame's cameras, so a particle drawn by two cameras counts twice.
  resources.stats.particles += static_cast<int>(sprites);
}

}  // namespace dg
