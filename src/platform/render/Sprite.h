#pragma once
// A region of a texture used as an interface picture, with its pivot and the border widths
// that stay unscaled when the picture is drawn sliced.

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/render/Texture.h"

namespace dg {

struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect rect;                       // pixels within the texture; empty means the whole texture
  Vec2 pivot{0.5f, 0.5f};          // 0..1 within rect
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top, in pixels

  Rect pixelRect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    return texture ? Rect(0, 0, static_cast<float>(texture->width()),
                          static_cast<float>(texture->height()))
                   : Rect();
  }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace dg
