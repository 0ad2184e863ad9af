/*
 * Plain value type that derives corners, centre and size from the stored corner and extent.
 */
#pragma once
// Axis-aligned rectangle: x, y of the lower-left corner plus width and height.

#include "platform/math/Vec2.h"

namespace dg {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vec2 size() const { return {width, height}; }
  // Lower and left edges are inside, upper and right ones outside, so touching rectangles never
  // share a point: with x 0 and width 10, 10 is out. A zero width or height contains nothing.
  constexpr bool contains(const Vec2& p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace dg
