#pragma once
// The still model of a computer rider's bike with its rider seated on it, in the bike's frame
// (ground at y = 0, +Z forward), merged into one mesh per paint, with the two wheels apart so
// they can spin. Made from the player bikes' geometry and the riders' figure: the figure is
// built and posed on the bike in the scene, merged, and taken away again. Made once per bike
// model and figure for the process; the meshes are shared by every rider that uses them.

#include <array>
#include <memory>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/render/Mesh.h"

namespace dg {

class Scene;
class BikeSpec;

class AIBikeModel {
 public:
  enum Paint {
    Frame,
    Livery,
    Plastics,
    Seat,
    Metal,
    Suit,
    AddOn,
    Skin,
    Gear,
    Shell,
    Visor,
    kPaints
  };
  struct Part {
    std::shared_ptr<const Mesh> mesh;
    Paint paint;
  };

  std::vector<Part> parts;
  Vec3 frontAxle, rearAxle;
  float wheelRadius = 0.0f;
  float wheelbase = 0.0f;
  std::shared_ptr<const Mesh> tyre, rim;

  static const AIBikeModel& of(Scene& scene, const BikeSpec& bike, bool female, float height);
};

}  // namespace dg
