/*
 * Builds each hurdle layout as a holder full of trigger boxes with posts and bars, and gives each
 * hurdle a second trigger further back along the road. That trigger refers to the animator on the
 * hurdle's bars, which is created disabled so that they stand still at first. Posts, bars and the
 * warning animation are made once per track and shared by its hurdles. A holder is switched off
 * once filled and then recorded in data order.
 */
#include "content/track/TrackHurdles.h"

#include <cstdio>

#include "content/geometry/MeshBuilder.h"
#include "content/geometry/Shapes.h"
#include "content/parts/SceneParts.h"
#include "content/track/TrackContext.h"
#include "levelrun/HurdelAnimTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "state/Constants.h"

namespace dg {

std::shared_ptr<const Mesh> TrackHurdles::postsMesh() {
  // Set in by 0.1 so that the posts (0.12 wide) and their feet (0.14 wide) stay within the
  // hurdle's width.
  const float x = TrackData::kHurdleWidth * 0.5f - 0.1f;
  MeshBuilder b;
  for (float side : {-1.0f, 1.0f}) {
    b.append(shapes::box({0.12f, 1.2f, 0.12f}), Mat4::translation({side * x, 0.6f, 0.0f}));
    b.append(shapes::box({0.14f, 0.08f, 0.7f}), Mat4::translation({side * x, 0.04f, 0.0f}));
  }
  return b.build("HurdlePosts");
}

std::shared_ptr<const Mesh> TrackHurdles::barMesh() {
  MeshBuilder b;
  // The bars' heights are part of the mesh, not of the object's position, so the object's origin
  // stays at the hurdle's foot and the bars tilt about that point.
  b.append(shapes::box({TrackData::kHurdleWidth, 0.25f, 0.08f}),
           Mat4::translation({0.0f, 0.95f, 0.0f}));
  b.append(shapes::box({TrackData::kHurdleWidth, 0.25f, 0.08f}),
           Mat4::translation({0.0f, 0.45f, 0.0f}));
  return b.build("HurdleBars");
}

// The bars rock on their posts, a warning that catches the eye from the road ahead.
AnimatorControllerPtr TrackHurdles::warningController() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Hurdle Warning";
  clip->length = kWarningSeconds;
  clip->loop = true;
  const float quarter = kWarningSeconds * 0.25f;
  // Keys fall at 0, 0.3, 0.6, 0.9 and 1.2 seconds with tilts of 0, 4, 0, -4 and 0 degrees. The
  // first and last pose must stay equal, or the loop would jerk each time it restarts.
  clip->tracks.push_back({"",
                          AnimatedProperty::LocalEulerAngles,
                          {{0.0f, {0, 0, 0}},
                           {quarter, {0, 0, kWarningDegrees}},
                           {2 * quarter, {0, 0, 0}},
                           {3 * quarter, {0, 0, -kWarningDegrees}},
                           {kWarningSeconds, {0, 0, 0}}}});
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Warning", clip, 1.0f}};
  controller->defaultState = "Warning";
  return controller;
}

// A volume across the road this far before the hurdle (kept below the hurdle, so it comes and
// goes with its layout) starts the bars' warning when the player rides into it.
void TrackHurdles::addWarning(TrackContext& t, Node& hurdle, float at, SceneObject& bars,
                              const AnimatorControllerPtr& controller) {
  Animator& anim = bars.addComponent<Animator>();
  anim.controller = controller;
  anim.setEnabled(false);
  // Distances run in the riding direction, so a hurdle at 120 gets its warning volume at 85.
  const RoadSurface::Frame f = t.road.frameAt(at - kWarningDistance);
  SceneObject& trigger = parts::triggerBox(
      t.scene, "HurdelAnimTrigger", hurdle, {}, Quat::identity(),
      {2.0f * t.edge(f.distance), kHeight + parts::kTriggerSink, kDepth}, Constants::CommonTag);
  // The volume is a child of the hurdle but takes its pose from its own stretch of road, which may
  // bend or climb differently from the road at the hurdle.
  trigger.node().setPositionAndRotation(f.position, f.surfaceRotation());
  trigger.addComponent<HurdelAnimTrigger>().Anim = anim;
}

void TrackHurdles::build(TrackContext& t) {
  SceneObject& parent = parts::child(t.scene, "Hurdles_Parent", t.root);
  t.out.environment.Hurdles_Parent = parent.node();
  const auto posts = postsMesh(), bars = barMesh();
  const AnimatorControllerPtr warning = warningController();
  int layoutIndex = 0;
  for (const TrackData::HurdleLayout& layout : t.data.hurdleLayouts) {
    SceneObject& holder =
        parts::child(t.scene, "HurdleLayout_" + std::to_string(layoutIndex++), parent.node());
    // Numbering restarts in each layout, so hurdle names are unique just within their holder.
    int n = 0;
    for (const TrackData::Hurdle& h : layout.hurdles) {
      const RoadSurface::Frame f = t.road.frameAt(h.at);
      char name[32];
      std::snprintf(name, sizeof name, "Hurdle_%02d", n++);
      SceneObject& hurdle = parts::triggerBox(
          t.scene, name, holder.node(), f.point(h.offset), f.surfaceRotation(),
          {TrackData::kHurdleWidth, kHeight + parts::kTriggerSink, kDepth}, Constants::HurdleTag);
      parts::meshObject(t.scene, "Posts", hurdle.node(), posts, t.palette.concrete);
      SceneObject& barsObject =
          parts::meshObject(t.scene, "Bars", hurdle.node(), bars, t.palette.hurdleStripes);
      addWarning(t, hurdle.node(), h.at, barsObject, warning);
    }
    holder.setActive(false);
    // Recorded even when the layout has no hurdles, which keeps the list's indices in step with
    // the data.
    t.out.hurdleLayouts.push_back(holder);
  }
}

}  // namespace dg
