#pragma once
// What a camera sees this frame: its view and projection matrices and the pixel rectangle
// of the screen it draws into (its viewport rectangle, lower-left origin), worked out from
// the camera's settings and the world matrix it is drawn at.

#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace dg {

class Camera;

struct CameraView {
  Mat4 view;
  Mat4 projection;
  Mat4 viewProjection;
  Vec3 position;
  Vec3 forward;
  int x = 0, y = 0, width = 1, height = 1;  // pixels
  bool orthographic = false;
  float pixelScale = 1;  // pixels per metre: at one metre away, or everywhere when orthographic

  // How many pixels a metre covers at this distance from the camera.
  float pixelsPerMetre(float distance) const {
    return orthographic ? pixelScale : pixelScale / (distance > 0.01f ? distance : 0.01f);
  }

  static CameraView of(const Camera& camera, const Mat4& world, int screenWidth, int screenHeight);
  // The view matrix of an eye placed by a world matrix (its scale ignored).
  static Mat4 viewMatrix(const Mat4& world);
  // A world point in screen pixels (z is the depth along the view, in metres); points behind
  // the camera come back with z < 0.
  Vec3 worldToScreen(const Vec3& world) const;
};

}  // namespace dg
