#pragma once
// The far model of a computer rider: its bike, both wheels (standing still) and seated figure
// as one mesh with its detail merged away, coloured by vertex in the rider's own paints, so a
// rider far off is one draw instead of about fifteen. The shape is simplified once per bike
// model and figure and shared; each rider's mesh is that shape in its own colours.

#include <array>
#include <memory>
#include <string>

#include "content/bike/AIBikeModel.h"
#include "platform/math/Color.h"

namespace dg {

class AIBikeFarModel {
 public:
  // The colour of each paint of the model, then the tyres'.
  static constexpr int kTyre = AIBikeModel::kPaints;
  using Colours = std::array<Color, AIBikeModel::kPaints + 1>;

  // The grid the detail is merged on: from kFarFrom metres away a pixel of a 1280 x 720
  // view spans about five centimetres, so merging within cells of eight changes the
  // picture by a pixel or two.
  static constexpr float kCell = 0.08f;
  static constexpr float kFarFrom = 30.0f;

  static std::shared_ptr<const Mesh> build(const AIBikeModel& model, const Colours& colours,
                                           std::string name);
};

}  // namespace dg
