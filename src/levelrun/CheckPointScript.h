#pragma once
// A floating distance marker above a stunt checkpoint: it shows how far the player's bike is
// from the checkpoint in yards, sinks as the bike comes closer, and when the bike reaches it
// switches itself off and shows the marker that follows it.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace dg {

class Collider;
class Node;
class Text;

class CheckPointScript : public Behaviour {
 public:
  // The player's bike; set by the run controller at set-up.
  static inline Ref<Node> target;

  Ref<SceneObject> nextwaypoint;
  float maxdistance = 0.0f;
  float currentdistance = 0.0f;
  float maxheight = 0.0f;
  Ref<Text> DistanceDisplayer;

  // The label text for a distance: a whole number of yards.
  static std::string yardsText(float distance);

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onDisable() override;
};

}  // namespace dg
