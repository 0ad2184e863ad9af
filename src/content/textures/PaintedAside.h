#pragma once
// A square picture painted pixel by pixel on the worker pool while the scene is built (see
// Texture::drawAside); the first frame that shows it takes it. colourAt(x, y) gives a pixel's
// colour from copies of all it reads; the picture is opaque.

#include <memory>
#include <string>
#include <utility>

#include "platform/render/Texture.h"

namespace dg {

template <class ColourAt>
TexturePtr paintedAside(const std::string& name, int size, ColourAt colourAt) {
  auto tex = std::make_shared<Texture>(name, size, size);
  tex->drawAside([size, colourAt = std::move(colourAt)] {
    Texture canvas("", size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) canvas.setPixel(x, y, colourAt(x, y).withAlpha(1.0f));
    }
    return std::move(canvas.mutablePixels());
  });
  return tex;
}

}  // namespace dg
