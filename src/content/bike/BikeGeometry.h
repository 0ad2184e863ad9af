#pragma once
// The meshes of a player bike, each in the frame of the node that carries it (see BikeLayout):
// the frame, engine and exhausts (metal), the livery panels (tank, shrouds, side panels), the
// plastics (fenders, number plates), the seat, the parts that turn with the handlebar, a wheel
// (tyre and rim, turning about its own X axis) and the brake light.

#include <memory>

#include "content/bike/BikeLayout.h"
#include "content/data/BikeSpec.h"
#include "platform/render/Mesh.h"

namespace dg {

class BikeGeometry {
 public:
  using MeshPtr = std::shared_ptr<const Mesh>;

  static MeshPtr frame(const BikeLayout& layout,
                       BikeSpec::Exhaust exhaust);         // visible body's frame
  static MeshPtr livery(const BikeLayout& layout);         // visible body's frame
  static MeshPtr plastics(const BikeLayout& layout);       // visible body's frame
  static MeshPtr seat(const BikeLayout& layout);           // visible body's frame
  static MeshPtr fork(const BikeLayout& layout);           // handlebar's frame
  static MeshPtr frontPlastics(const BikeLayout& layout);  // handlebar's frame
  static MeshPtr handlebar(const BikeLayout& layout);      // handlebar's frame
  static MeshPtr tyre(float radius);
  static MeshPtr rim(float radius);
  static MeshPtr brakeLight();
};

}  // namespace dg
