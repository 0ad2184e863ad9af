#pragma once
// A camera: perspective (vertical field of view) or orthographic (half height), clip planes,
// the part of the screen it draws into (normalised 0..1) and its order among cameras (lower
// depth draws first). The window layer draws every enabled camera of the loaded scenes.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace dg {

class Scene;

enum class CameraClear { Sky, SolidColor, DepthOnly };

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect viewport{0, 0, 1, 1};
  float depth = 0.0f;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  // Bit per object layer; objects on a layer whose bit is clear are not drawn by this camera.
  uint32_t cullingMask = 0xFFFFFFFFu;
  // Whether the scene's fog applies to this camera (a map seen from high above turns it off).
  bool fog = true;
  // Distances to level-of-detail groups count this many times over for this camera: a view
  // that shows things small (a mirror) takes their simpler models sooner.
  float lodBias = 1.0f;

  bool seesLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1u; }

  // The first enabled camera on an active object tagged "MainCamera", if any.
  static Camera* main(const Scene& scene);

  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
