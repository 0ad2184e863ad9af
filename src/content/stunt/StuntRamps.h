#pragma once
// The solid shape of a stunt ramp in its own frame: footprint centred on the origin, riding
// direction +Z, standing on the ground plane.

#include <memory>

#include "content/data/StuntArenaData.h"
#include "platform/render/Mesh.h"

namespace dg {

class StuntRamps {
 public:
  static std::shared_ptr<const Mesh> mesh(const StuntArenaData::Ramp& ramp);
};

}  // namespace dg
