#pragma once
// How a surface is drawn: a colour (tint), a main texture with tiling, and a shading model.
// Materials are shared assets: changing one changes every renderer that uses it, which is
// how the weather swaps a track's road texture or a livery recolours a bike.

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Texture.h"

namespace dg {

enum class Shading {
  Lit,          // sun, ambient and fog
  Unlit,        // colour and texture only
  Transparent,  // lit, blended by alpha
  Sky,          // drawn behind everything, follows the camera's rotation only
};

struct Material {
  std::string name;
  Shading shading = Shading::Lit;
  Color color = Color::white();
  TexturePtr mainTexture;
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};
  // For sky materials: the colours toward the zenith and at the horizon. A sky's main texture
  // is its cloud cover (alpha), laid on a plane above (textureScale: how many times it repeats
  // across a unit of view-ray slope; offset: where), drawn in colour's shade with colour's
  // alpha as its strength.
  Color skyTop{0.35f, 0.55f, 0.9f, 1};
  Color skyHorizon{0.8f, 0.88f, 0.95f, 1};
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(std::string name, Color color, TexturePtr texture = nullptr,
                                Shading shading = Shading::Lit) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  m->mainTexture = std::move(texture);
  m->shading = shading;
  return m;
}

}  // namespace dg
