#pragma once
// What a canvas looks like this frame, ready to draw: runs of triangles in pixels of the
// canvas area (origin at its lower-left corner), each run with one texture (null for plain
// colour) and an optional clipping rectangle (a scroll view's viewport). Made without any
// graphics calls, so tests can look at it.

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/render/Texture.h"

namespace dg {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct UiBatch {
  TexturePtr texture;
  bool clipped = false;
  Rect clip;                       // pixels of the canvas area
  std::vector<UiVertex> vertices;  // triangles, three vertices each
};

struct UiDrawList {
  std::vector<UiBatch> batches;

  // Appends a triangle to the last batch when it has the same texture and clip, else to a
  // new one.
  void addTriangle(const TexturePtr& texture, const Rect* clip, const UiVertex& a,
                   const UiVertex& b, const UiVertex& c);
  size_t triangleCount() const;
};

}  // namespace dg
