#pragma once
// The frame-rate watch of a scene the player rides in (QualitySettingsAdjusterScript): on a
// device far too slow for its screen it draws the 3D view at a lower resolution.
//
// It keeps the game's own physics step of 0.02 s (the behaviour would set 0.0334 s): the
// bikes, the computer riders and the autopilot are tuned at 50 steps a second, and at 30
// the autopilot no longer gets through every knockout level.

namespace dg {

class QualitySettingsAdjusterScript;
class Scene;

QualitySettingsAdjusterScript& buildQualityWatch(Scene& scene);

}  // namespace dg
