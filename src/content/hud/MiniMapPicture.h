#pragma once
// What the mini-map camera looks at, instead of the whole track seen from above: the current
// track's route as a flat ribbon (an edge and the road, in the colours of the level's weather,
// on the camera's background of its ground) with the finish marked across it, and a marker per
// rider on it, the player's a yellow arrow turned with the bike, the computer riders' red
// discs, each following its bike's ground position. All of it lies
// on its own layer, depthBelowCamera under the map camera, so the map camera can draw that
// layer alone (a few hundred triangles) and the other cameras leave it out.
//
// Sits on the map camera's object. A track's picture is made the first time the map shows
// that track (the run controller's Environment_Mode_No) in a weather; it is shown only while the
// map camera is on and draws.

#include <vector>

#include "content/textures/Weather.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace dg {

class Camera;
class Node;

class MiniMapPicture : public Behaviour {
 public:
  int layer = 8;
  float depthBelowCamera = 20.0f;
  float roadWidth = 14.0f;
  float markerSize = 9.0f;

  // The shown picture's root, if any (its children are the ribbon and the markers).
  SceneObject* shownPicture() const { return shown_.get(); }

  void lateUpdate() override;
  void onDisable() override;

 private:
  struct Picture {
    int track = 0;
    Weather weather = Weather::Green;
    Ref<SceneObject> root;
    Ref<Node> player;
    std::vector<Ref<Node>> riders;  // by computer rider record
  };

  Picture* pictureOf(int track, Weather weather);
  Picture makePicture(int track, Weather weather, const std::vector<Vec3>& route);
  SceneObject& marker(Node& parent, const char* name, bool player);
  void show(SceneObject* root);
  void follow(Picture& picture, float height);

  std::vector<Picture> pictures_;
  Ref<SceneObject> shown_;
};

}  // namespace dg
