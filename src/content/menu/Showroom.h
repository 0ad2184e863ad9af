#pragma once
// The 3D set behind the menus: sun, sky and haze in the variant's colours, and the showroom
// (the navigator's MainMenuLiveScene_OBJ): a dirt yard with a turntable stage, tyre walls,
// flags, a ramp and hills behind, and the turning stage the level run's bike on show stands
// on. The menu camera rests where the variant says, looking at its point: it flies in from
// high behind its rest when its animator's "Animate" is set, then floats
// ("CameraFloatingAnimation") until stopped; the end of the flight hides the skip button.

#include "platform/core/Ref.h"

namespace dg {

class Node;
class Scene;
class SceneObject;
struct MenuLayout;

struct Showroom {
  static constexpr float kFlightSeconds = 2.6f;
  static constexpr float kStageHeight = 0.3f;
  static constexpr float kFieldOfView = 50.0f;

  Ref<SceneObject> liveScene;
  Ref<Node> stage;
  Ref<SceneObject> camera;
  Ref<SceneObject> sun;
};

Showroom buildShowroom(Scene& scene, const MenuLayout& layout);
// The sun, sky and haze of the menu scenes (the showroom's, and the splash's as it opens);
// returns the sun.
SceneObject& lightMenuSet(Scene& scene, const MenuLayout& layout);

}  // namespace dg
