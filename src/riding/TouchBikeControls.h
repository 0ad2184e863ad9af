#pragma once
// Which controls drive the touch-input bike: its riding buttons (MobileInput, touched or
// clicked), or the keyboard and game controller (BikeKeyboardInput). Only one may at a time:
// each writes the whole control record (controlHub), so the other's would be overwritten on
// its next frame. The one let go of releases what it held.

namespace dg {

class SceneObject;

void useTouchBikeButtons(SceneObject& bike, bool buttons);

}  // namespace dg
