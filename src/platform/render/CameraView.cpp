/*
 * Turns a camera's settings and a world matrix into a pixel rectangle, a projection and a view
 * matrix, and multiplies the two matrices for worldToScreen to use. The rectangle has to come
 * first, because its whole-pixel size gives the aspect ratio and the pixel scale.
 */
#include "platform/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"

namespace dg {

// The normalised columns become rows, which undoes the rotation as long as the axes are
// perpendicular; the last column then moves the eye to the origin. An unrotated eye at z = 5 gets
// -5 in row 2, so a point at z = 8 has depth 3.
Mat4 CameraView::viewMatrix(const Mat4& world) {
  const Vec3 axes[3] = {Vec3(world.at(0, 0), world.at(1, 0), world.at(2, 0)).normalized(),
                        Vec3(world.at(0, 1), world.at(1, 1), world.at(2, 1)).normalized(),
                        Vec3(world.at(0, 2), world.at(1, 2), world.at(2, 2)).normalized()};
  const Vec3 eye = world.translationPart();
  Mat4 v;
  for (int row = 0; row < 3; ++row) {
    v.at(row, 0) = axes[row].x;
    v.at(row, 1) = axes[row].y;
    v.at(row, 2) = axes[row].z;
    v.at(row, 3) = -dot(axes[row], eye);
  }
  return v;
}

CameraView CameraView::of(const Camera& camera, const Mat4& world, int screenWidth,
                          int screenHeight) {
  CameraView v;
  const Rect& r = camera.viewport;
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  const float x1 = std::clamp(r.xMax(), 0.0f, 1.0f), y1 = std::clamp(r.yMax(), 0.0f, 1.0f);
  v.x = static_cast<int>(std::lround(x0 * screenWidth));
  v.y = static_cast<int>(std::lround(y0 * screenHeight));
  // Both edges are rounded before subtracting, so viewports sharing an edge meet exactly: halves
  // of 101 pixels cover 0 to 51 and 51 to 101. The minimum of 1 keeps the aspect ratio from
  // dividing by zero.
  v.width = std::max(1, static_cast<int>(std::lround(x1 * screenWidth)) - v.x);
  v.height = std::max(1, static_cast<int>(std::lround(y1 * screenHeight)) - v.y);
  const float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
  const float nearZ = std::max(0.001f, camera.nearClipPlane);
  const float farZ = std::max(nearZ + 0.01f, camera.farClipPlane);
  v.projection = camera.orthographic
                     ? Mat4::orthographic(camera.orthographicSize, aspect, nearZ, farZ)
                     : Mat4::perspective(camera.fieldOfView, aspect, nearZ, farZ);
  v.orthographic = camera.orthographic;
  // Half the height in pixels over half the height seen in metres: 1080 pixels at 60 degrees give
  // 540 / 0.577, about 935.
  v.pixelScale = camera.orthographic
                     ? v.height * 0.5f / std::max(0.001f, camera.orthographicSize)
                     : v.height * 0.5f / std::tan(camera.fieldOfView * math::kDegToRad * 0.5f);
  v.view = viewMatrix(world);
  v.viewProjection = v.projection * v.view;
  v.position = world.translationPart();
  v.forward = Vec3(world.at(0, 2), world.at(1, 2), world.at(2, 2)).normalized();
  return v;
}

Vec3 CameraView::worldToScreen(const Vec3& world) const {
  const Mat4& m = viewProjection;
  float clip[4];
  for (int row = 0; row < 4; ++row) {
    clip[row] =
        m.at(row, 0) * world.x + m.at(row, 1) * world.y + m.at(row, 2) * world.z + m.at(row, 3);
  }
  const float depth = view.transformPoint(world).z;
  // A point in the plane of a perspective camera has w = 0, so a tiny value stands in to avoid
  // dividing by zero.
  const float w = std::fabs(clip[3]) > 1e-12f ? clip[3] : 1e-12f;
  return {x + (clip[0] / w * 0.5f + 0.5f) * width, y + (clip[1] / w * 0.5f + 0.5f) * height, depth};
}

}  // namespace dg
