#pragma once
// Draws the mesh renderers one camera sees: gathers them from the scenes' render worlds,
// skips chunks outside the view and layers the camera leaves out, then draws sky-shaded
// meshes (around the camera, behind everything), opaque ones front to back (so hidden
// pixels are not shaded) and transparent ones back to front. Chunks outside the sun's
// shadow map are drawn without the shadow test; meshes a couple of pixels across are left out. Also
// draws shadow casters into that map.

#include <string>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/render/ShaderProgram.h"

namespace dg {

class Camera;
class RenderWorld;
struct CameraView;
struct FrameLighting;
struct GpuMesh;
struct Material;
struct RenderResources;

struct ShadowInfo {
  bool enabled = false;
  unsigned depthTexture = 0;
  Mat4 matrix;               // world to shadow-map coordinates (0..1)
  Mat4 lightViewProjection;  // what the map covers; surfaces outside it skip the test
};

class SurfacePass {
 public:
  bool init(std::string& error);

  void collect(const std::vector<const RenderWorld*>& worlds, const Camera& camera,
               const CameraView& view, const ShadowInfo& shadow, RenderResources& resources);
  void draw(const CameraView& view, const FrameLighting& lighting, const ShadowInfo& shadow,
            bool fog, RenderResources& resources);
  // Draws the shadow casters inside the light's view into the bound depth target.
  void drawCasters(const std::vector<const RenderWorld*>& worlds, const Mat4& lightViewProjection,
                   RenderResources& resources);

 private:
  // Fine triangles smaller than this on screen (pixels) are drawn from the coarse version.
  static constexpr float kCoarseBelowPixels = 4.0f;
  // Whole meshes smaller than this on screen (pixels across) are not drawn at all.
  static constexpr float kTooSmallPixels = 2.0f;
  // A software renderer's threads rasterise only what has been flushed to them; handing the
  // work over every few dozen draws lets them draw while the rest of the frame is set up
  // (with two threads, ten frames a second more on the race bench).
  static constexpr int kDrawsPerFlush = 32;

  struct Item {
    const GpuMesh* mesh;
    uint32_t firstIndex, indexCount;
    Mat4 model;
    const Material* material;
    int order;
    float distance;
    bool inShadowMap;
  };
  // Shader variants by the features they have.
  enum Feature { kLit = 1, kShadows = 2, kFog = 4, kTextured = 8, kVariants = 16 };

  ShaderProgram& programFor(const Material& material, bool fog, bool shadows);
  // Compiles a variant unless it is already.
  bool prepare(int features, std::string& error);
  void setFrameUniforms(ShaderProgram& p, const CameraView& view, const FrameLighting& lighting,
                        const ShadowInfo& shadow);
  void drawItems(const std::vector<Item>& items, const CameraView& view,
                 const FrameLighting& lighting, const ShadowInfo& shadow, bool fog,
                 RenderResources& resources, bool aroundCamera);

  ShaderProgram programs_[kVariants];
  bool reported_ = false;
  int drawsSinceFlush_ = 0;
  ShaderProgram depth_;
  std::vector<Item> sky_, opaque_, transparent_;
};

}  // namespace dg
