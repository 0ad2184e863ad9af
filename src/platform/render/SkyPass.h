#pragma once
// Draws the sky behind what a camera has drawn: the scene's sky material as a gradient from
// the horizon to the zenith (or its texture wrapped around the camera), with the sun's disc
// and glow. Drawn after the opaque surfaces at the far plane, so covered pixels cost nothing.

#include <string>

#include "platform/render/ShaderProgram.h"

namespace dg {

struct CameraView;
struct FrameLighting;
struct Material;
struct RenderResources;

class SkyPass {
 public:
  bool init(std::string& error);
  void draw(const Material& sky, const CameraView& view, const FrameLighting& lighting,
            RenderResources& resources);

 private:
  ShaderProgram gradient_;
  ShaderProgram textured_;
  unsigned emptyArray_ = 0;
};

}  // namespace dg
