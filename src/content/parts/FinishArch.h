#pragma once
// A finish arch: an object carrying a box trigger across the way (for StartFinishScript), with
// two pillars and a chequered banner as children. The arch is symmetric, since the finish
// script turns its gate half round on each crossing.

#include <string>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace dg {

class Scene;
class SceneObject;
class Node;
class Palette;

namespace parts {

inline constexpr float kArchTriggerHeight = 10.0f;
inline constexpr float kArchTriggerDepth = 1.5f;

// halfSpan: from the centre of the way to the inner face of a pillar.
SceneObject& finishArch(Scene& scene, const std::string& name, Node& parent, const Vec3& position,
                        const Quat& rotation, float halfSpan, const Palette& palette);

}  // namespace parts
}  // namespace dg
