#pragma once
// Draws the loaded scenes into the current GL context: every enabled camera in depth order
// (each into its viewport rectangle, cleared as it asks, with its layers), the sun's shadow
// map once a frame around the main camera, the sky, particles, then the canvases drawn over
// a camera's view and finally the screen overlays in sorting order. Needs an OpenGL ES 3.0
// context (the window layer makes one); nothing headless calls it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderResources.h"

namespace dg {

class SceneManager;

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the shaders; false with the reason when the context cannot run them.
  bool init(std::string& error);
  // alpha is Time::fixedStepAlpha(), handed to the drawn-pose providers.
  void render(SceneManager& scenes, float alpha, int width, int height);
  // Draws the 3D view (cameras, with the canvases placed in front of them) at width x height
  // and stretches it over the screen, for a device too slow for its own screen; the screen
  // overlays are still drawn at the screen's size. 0 x 0, or a size at least the screen's,
  // draws the view straight onto the screen. When the driver cannot make the smaller
  // picture, the view is drawn at the screen's size; stats() tell which.
  void setViewResolution(int width, int height);
  // The drawn picture as RGBA rows from the top down (what image files expect).
  std::vector<uint8_t> readPixels(int width, int height) const;
  const RenderStats& stats() const;
  // Starts drawing what render() asked for and marks the frame; waitForFrame() returns when
  // that frame is finished. The window waits before showing a frame, so the game can work
  // out the next one while the last is still being drawn.
  void submitFrame();
  void waitForFrame();
  // The GL renderer's name and version, for logs.
  std::string description() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace dg
