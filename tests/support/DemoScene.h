#pragma once
// A small scene that exercises the window, drawing and sound without any game code: sunny
// ground with gentle hills under a sky with fog, a red box ahead of the camera ("DemoBox")
// and two more, a dust effect, a humming looped sound, and an overlay canvas with a title,
// two buttons ("PLAYButton", "GARAGEButton") and a slider. The window tests register and load
// it.

namespace dg {

class Scene;

namespace testing {

class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  static void build(Scene& scene);
};

}  // namespace testing
}  // namespace dg
