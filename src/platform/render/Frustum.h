#pragma once
// The volume a camera sees, as six planes taken from its view-projection matrix (GL clip
// range), for skipping what lies wholly outside it.

#include "platform/math/Bounds.h"
#include "platform/math/Mat4.h"

namespace dg {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // Whether a world-space box may be seen (conservative: true near corners).
  bool mayContain(const Bounds& worldBox) const;

  // The world box around a local box moved by a matrix.
  static Bounds transformed(const Bounds& local, const Mat4& model);

 private:
  float planes_[6][4];
};

}  // namespace dg
