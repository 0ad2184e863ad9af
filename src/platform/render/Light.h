#pragma once
// A light. The directional light is the sun (direction = its node's forward axis); point
// lights such as brake lights add a glow within their range.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace dg {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace dg
