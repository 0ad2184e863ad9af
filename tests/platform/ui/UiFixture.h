#pragma once
// A headless engine with an interface builder and one overlay canvas, and the pointer and
// key gestures the interface tests use (each takes two frames: down, then up).

#include "platform/core/Scene.h"
#include "platform/ui/UiBuilder.h"
#include "support/EngineFixture.h"

namespace dg::testing {

class UiFixture : public EngineFixture {
 protected:
  UiBuilder ui{scene()};
  SceneObject& canvas = ui.canvas("Hud");
  Input& in = engine().input();

  void screen(int w, int h) { engine().application().reportScreenSize(w, h, false); }
  void tap(Vec2 at) {
    in.setMousePosition(at);
    in.setMouseButton(0, true);
    step();
    in.setMouseButton(0, false);
    step();
  }
  void press(Key k) {
    in.setKey(k, true);
    step();
    in.setKey(k, false);
    step();
  }
};

}  // namespace dg::testing
