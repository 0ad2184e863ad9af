/*
 * Makes the trigger box the arch's own object and hangs the merged pillars and the banner under
 * it, so moving or turning the returned object carries all three.
 */
#include "content/parts/FinishArch.h"

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/Palette.h"
#include "content/parts/SceneParts.h"
#include "platform/core/Scene.h"

namespace dg::parts {

SceneObject& finishArch(Scene& scene, const std::string& name, Node& parent, const Vec3& position,
                        const Quat& rotation, float halfSpan, const Palette& palette) {
  SceneObject& arch =
      triggerBox(scene, name, parent, position, rotation,
                 {2.0f * halfSpan, kArchTriggerHeight, kArchTriggerDepth}, "Untagged");
  MeshBuilder pillars, banner;
  for (float side : {-1.0f, 1.0f}) {
    // A pillar is 0.8 wide, so the 0.4 offset puts its inner face at halfSpan: for 4, it runs from
    // 4.0 to 4.8. The banner's extra 1.6 reaches both outer faces.
    pillars.append(shapes::box({0.8f, 6.0f, 0.8f}),
                   Mat4::translation({side * (halfSpan + 0.4f), 3.0f, 0.0f}));
  }
  banner.append(shapes::box({2.0f * halfSpan + 1.6f, 1.2f, 0.3f}),
                Mat4::translation({0.0f, 5.6f, 0.0f}));
  meshObject(scene, "Pillars", arch.node(), pillars.build("ArchPillars"), palette.concrete);
  meshObject(scene, "Banner", arch.node(), banner.build("ArchBanner"), palette.chequer);
  return arch;
}

}  // namespace dg::parts
