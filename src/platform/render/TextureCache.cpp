#include "platform/render/TextureCache.h"

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"

namespace dg {

TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.name);
  if (white_) glDeleteTextures(1, &white_);
}

unsigned TextureCache::white() {
  if (!white_) {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

unsigned TextureCache::get(const std::shared_ptr<Texture>& texture, int64_t frame) {
  if (!texture) return white();
  Entry& e = textures_[texture.get()];
  const bool sameOwner = !e.source.owner_before(texture) && !texture.owner_before(e.source);
  if (!e.name || e.revision != texture->revision() || !sameOwner) {
    upload(*texture, e);
    e.source = texture;
  }
  e.lastUsedFrame = frame;
  return e.name;
}

void TextureCache::evictUnusedSince(int64_t frame) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.lastUsedFrame < frame || it->second.source.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::upload(const Texture& texture, Entry& e) {
  if (!e.name) glGenTextures(1, &e.name);
  glBindTexture(GL_TEXTURE_2D, e.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (e.width == texture.width() && e.height == texture.height() && e.revision != 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.pixels().data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
  }
  const bool mipmaps = texture.filter == TextureFilter::Trilinear;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint mag = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  e.width = texture.width();
  e.height = texture.height();
  e.revision = texture.revision();
}

}  // namespace dg
