#pragma once
// Generated paint for bikes and riders: liveries and suits (a primary colour with a pattern in
// the secondary colour), tyre designs and the riders' add-on decals. Deterministic, like the
// track textures. Each picture spans one face of the part it is painted on (UV 0..1).

#include <string>

#include "content/data/LiveryPattern.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace dg {

class LiveryTextures {
 public:
  static constexpr int kSize = 64;

  static TexturePtr paint(const std::string& name, const Color& primary, const Color& secondary,
                          LiveryPattern pattern);
  // V below kSidewallShare is the sidewall colour (the tyre's flat sides sample it), the rest
  // is knobbly tread.
  static TexturePtr tyre(const std::string& name, const Color& tread, const Color& sidewall);
  static TexturePtr decal(const std::string& name, const Color& base, const Color& mark);

  static constexpr float kSidewallShare = 0.15f;
};

}  // namespace dg
