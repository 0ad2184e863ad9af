#pragma once
// Draws the particles of every enabled effect as soft round billboards facing the camera:
// each particle grows over its life (to endSizeFactor times its start size) and fades out,
// blended over the scene back to front, tested against depth but not writing it. Particles
// about to touch the camera fade away rather than fill the screen, and cameras leave out the
// effects on layers they do not see.

#include <string>
#include <vector>

#include "platform/render/ShaderProgram.h"

namespace dg {

class Camera;
class ParticleWorld;
struct CameraView;
struct RenderResources;

class ParticlePass {
 public:
  ParticlePass() = default;
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  bool init(std::string& error);
  void draw(const std::vector<ParticleWorld*>& worlds, const Camera& camera, const CameraView& view,
            RenderResources& resources);

 private:
  struct Vertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
  };
  void build(const std::vector<ParticleWorld*>& worlds, const Camera& camera,
             const CameraView& view);

  ShaderProgram program_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  size_t indexCapacity_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace dg
