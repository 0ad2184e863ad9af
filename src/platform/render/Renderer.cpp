#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/fx/ParticleWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"
#include "platform/render/CanvasPass.h"
#include "platform/render/DrawnPoses.h"
#include "platform/render/FrameLighting.h"
#include "platform/render/LodGroup.h"
#include "platform/render/ParticlePass.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ShadowPass.h"
#include "platform/render/SkyPass.h"
#include "platform/render/SurfacePass.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

namespace dg {

namespace {

// Meshes and textures not drawn for this many frames are freed.
constexpr int64_t kKeepUnusedFrames = 600;

struct FrameScenes {
  std::vector<const RenderWorld*> worlds;
  std::vector<ParticleWorld*> particles;
  std::vector<Camera*> cameras;
  std::vector<Canvas*> canvases;
};

FrameScenes gather(SceneManager& scenes, float alpha) {
  FrameScenes f;
  scenes.forEachScene([&](Scene& s) {
    if (DrawnPoses* poses = s.findSystem<DrawnPoses>()) poses->refresh(alpha);
    if (const RenderWorld* w = s.findSystem<RenderWorld>()) {
      f.worlds.push_back(w);
      for (Camera* c : w->cameras().items()) {
        if (c->isActiveAndEnabled()) f.cameras.push_back(c);
      }
    }
    if (ParticleWorld* p = s.findSystem<ParticleWorld>()) f.particles.push_back(p);
    if (const UiSystem* ui = s.findSystem<UiSystem>()) {
      for (Canvas* c : ui->canvases().items()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) f.canvases.push_back(c);
      }
    }
  });
  std::stable_sort(f.cameras.begin(), f.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::stable_sort(f.canvases.begin(), f.canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return f;
}

void clearArea(const CameraView& view, const Camera& camera) {
  glViewport(view.x, view.y, view.width, view.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(view.x, view.y, view.width, view.height);
  glDepthMask(GL_TRUE);
  if (camera.clear == CameraClear::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Passes {
  RenderResources resources;
  void* frameDone = nullptr;  // the fence of the last submitted frame
  ShadowInfo nextShadow;      // drawn at the end of the last frame, for this one
  SurfacePass surfaces;
  ShadowPass shadows;
  SkyPass sky;
  ParticlePass particles;
  CanvasPass canvases;
  SceneTarget lowerResolution;  // the 3D view's picture when drawn below the screen's size
  int viewWidth = 0, viewHeight = 0;

  // The 3D view's size this frame: the lower resolution asked for, within the screen, or
  // the screen's own.
  std::pair<int, int> viewSize(int width, int height) const {
    if (viewWidth <= 0 || viewHeight <= 0) return {width, height};
    return {std::min(viewWidth, width), std::min(viewHeight, height)};
  }
  // Sends the 3D view's drawing into the lower-resolution picture when it is smaller than
  // the screen; false when it goes straight onto the screen.
  bool bindViewTarget(int viewW, int viewH, int width, int height) {
    std::string error;
    return (viewW < width || viewH < height) && lowerResolution.bind(viewW, viewH, error);
  }

  // Every camera's view in depth order, into a picture of viewW x viewH, each with the
  // canvases placed in front of it.
  void drawCameras(const FrameScenes& f, const FrameLighting& lighting, const ShadowInfo& shadow,
                   int viewW, int viewH, bool firstClearsAll) {
    const Camera* first = f.cameras.empty() ? nullptr : f.cameras.front();
    const Vec2 viewScreen{static_cast<float>(viewW), static_cast<float>(viewH)};
    for (Camera* camera : f.cameras) {
      const CameraView view = CameraView::of(*camera, DrawnPoses::of(camera->node()), viewW, viewH);
      ++resources.stats.cameras;
      if (camera == first && firstClearsAll) {
        glViewport(view.x, view.y, view.width, view.height);
      } else {
        clearArea(view, *camera);
      }
      LodGroup::chooseAll(f.worlds, {camera, view.position, camera->lodBias});
      surfaces.collect(f.worlds, *camera, view, shadow, resources);
      surfaces.draw(view, lighting, shadow, lighting.fog && camera->fog, resources);
      if (camera->clear == CameraClear::Sky && lighting.sky)
        sky.draw(*lighting.sky, view, lighting, resources);
      particles.draw(f.particles, *camera, view, resources);
      for (const Canvas* canvas : f.canvases) {
        if (canvas->followsCamera() && canvas->worldCamera == camera)
          drawCanvas(*canvas, viewScreen);
      }
    }
  }

  void drawCanvas(const Canvas& canvas, Vec2 screen) {
    const Rect area = canvas.screenArea(screen);
    const UiDrawList list = UiPainter::paint(canvas, {area.width, area.height});
    canvases.draw(list, static_cast<int>(area.x), static_cast<int>(area.y),
                  static_cast<int>(area.width), static_cast<int>(area.height), resources);
  }
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() {
  waitForFrame();
}

bool Renderer::init(std::string& error) {
  Passes& p = *passes_;
  return p.surfaces.init(error) && p.shadows.init(error) && p.sky.init(error) &&
         p.particles.init(error) && p.canvases.init(error);
}

void Renderer::render(SceneManager& scenes, float alpha, int width, int height) {
  Passes& p = *passes_;
  RenderResources& res = p.resources;
  ++res.frame;
  res.stats = {};
  const FrameScenes f = gather(scenes, alpha);
  const FrameLighting lighting =
      FrameLighting::gather(scenes.activeScene(), scenes.persistentScene());
  const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
  auto [viewWidth, viewHeight] = p.viewSize(width, height);

  // The shadow map is drawn at the end of the frame before, for this one: a software renderer
  // then draws it while the game steps, instead of this frame waiting for it before its first
  // shaded surface (shadows trail moving casters by one frame). The first frame, or the first
  // after the sun changed, draws it now.
  ShadowInfo shadow = p.nextShadow;
  p.nextShadow = {};
  const Camera* main = f.cameras.empty() ? nullptr : Camera::main(scenes.activeScene());
  if (!main && !f.cameras.empty()) main = f.cameras.front();
  CameraView mainView;
  if (main) mainView = CameraView::of(*main, DrawnPoses::of(main->node()), viewWidth, viewHeight);
  const bool sunShadows = lighting.hasSun && lighting.sunShadows;
  if (!sunShadows || !main) {
    shadow = {};
  } else if (!shadow.enabled) {
    shadow = p.shadows.render(lighting, mainView, f.worlds, p.surfaces, res);
  }
  const Camera* first = f.cameras.empty() ? nullptr : f.cameras.front();
  const bool firstClearsAll =
      first && first->clear != CameraClear::DepthOnly && first->viewport == Rect(0, 0, 1, 1);
  const Color background = firstClearsAll ? first->backgroundColor : Color::black();
  // The shadow map is drawn by now: it uses framebuffers of its own.
  const bool lowered = p.bindViewTarget(viewWidth, viewHeight, width, height);
  if (!lowered) viewWidth = width, viewHeight = height;
  res.stats.viewWidth = viewWidth;
  res.stats.viewHeight = viewHeight;
  glViewport(0, 0, viewWidth, viewHeight);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  p.drawCameras(f, lighting, shadow, viewWidth, viewHeight, firstClearsAll);
  if (lowered) p.lowerResolution.presentTo(width, height);
  for (const Canvas* canvas : f.canvases) {
    if (!canvas->followsCamera()) p.drawCanvas(*canvas, screen);
  }
  if (sunShadows && main)
    p.nextShadow = p.shadows.render(lighting, mainView, f.worlds, p.surfaces, res);
  glViewport(0, 0, width, height);
  if (res.frame % 120 == 0) {
    res.meshes.evictUnusedSince(res.frame - kKeepUnusedFrames);
    res.textures.evictUnusedSince(res.frame - kKeepUnusedFrames);
  }
}

std::vector<uint8_t> Renderer::readPixels(int width, int height) const {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(bottomUp.begin() + static_cast<long>(row * static_cast<size_t>(height - 1 - y)),
                row, topDown.begin() + static_cast<long>(row * static_cast<size_t>(y)));
  }
  return topDown;
}

void Renderer::setViewResolution(int width, int height) {
  passes_->viewWidth = width;
  passes_->viewHeight = height;
}

const RenderStats& Renderer::stats() const {
  return passes_->resources.stats;
}

void Renderer::submitFrame() {
  glFlush();  // the rasteriser starts now, while the game works out the next frame
  passes_->frameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Renderer::waitForFrame() {
  auto& fence = passes_->frameDone;
  if (!fence) return;
  glClientWaitSync(static_cast<GLsync>(fence), GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
  glDeleteSync(static_cast<GLsync>(fence));
  fence = nullptr;
}

std::string Renderer::description() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(name ? name : "?") + ", " + (version ? version : "?");
}

}  // namespace dg
