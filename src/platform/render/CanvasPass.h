#pragma once
// Draws interface draw lists over what the cameras drew: blended, without depth, clipped to
// each run's rectangle, into a given pixel area of the screen.

#include <string>
#include <vector>

#include "platform/render/ShaderProgram.h"

namespace dg {

struct UiDrawList;
struct RenderResources;

class CanvasPass {
 public:
  CanvasPass() = default;
  ~CanvasPass();
  CanvasPass(const CanvasPass&) = delete;
  CanvasPass& operator=(const CanvasPass&) = delete;

  bool init(std::string& error);
  // The list's coordinates are pixels of the area (x, y, width, height) of the screen.
  void draw(const UiDrawList& list, int x, int y, int width, int height,
            RenderResources& resources);

 private:
  ShaderProgram program_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
};

}  // namespace dg
