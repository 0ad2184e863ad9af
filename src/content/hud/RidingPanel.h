#pragma once
// The riding panel ("GamePlay_Panel") of the riding screen, on a canvas scaled from 1920x1080:
//   top left      the standings box: place "p/N", lap "l/L" and the race clock (labels the
//                 standings fill), each under its caption; on a stunt course the checkpoints
//                 passed and the clock (StuntStandings)
//   top middle    the rear-view mirror frame (the rear camera draws inside it)
//   top right     the mini-map frame (the mini-map camera draws inside it)
//   middle        the wrong-way warning (shown by the standings)
//   bottom        the riding buttons in both corners (RidingButtons) and the speedometer
//                 between them: dial, needle and speed in km/h
// The ad banner's strip stays over the top of the screen during a ride, so the panel's top row
// starts below it (kBannerRoom). The panel goes under the given parent of the canvas; the input
// relay the buttons, keyboard and controller go through goes on the canvas object, so a control
// held before the panel shows is known when it does. Call inside the scene's construction.

#include "content/hud/RidingButtons.h"
#include "content/uikit/BannerRoom.h"
#include "platform/core/Ref.h"

namespace dg {

class Node;
class Scene;
class SceneObject;
class Speedometer;
class Text;

struct RidingPanel {
  Ref<SceneObject> root;
  Ref<RidingInputRelay> relay;
  RidingButtons buttons;
  Ref<Speedometer> speedometer;
  Ref<Text> place, lap, clock;
  Ref<Text> placeCaption;  // "POSITION", or "CHECKPOINT" on a stunt course
  Ref<SceneObject> lapRow;
  Ref<SceneObject> wrongWay;
  Ref<SceneObject> miniMapFrame;
  Ref<SceneObject> rearViewFrame;
};

RidingPanel buildRidingPanel(Scene& scene, SceneObject& canvas, Node& parent);

}  // namespace dg
