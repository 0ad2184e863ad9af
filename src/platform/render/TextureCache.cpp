/*
 * Hands the drawing code a GL texture name for a picture, keeping an entry per Texture address.
 * get uploads when the entry is new, its revision is behind or the address has passed to another
 * texture; upload then fills the entry and may free the source's pixels, which later limits what
 * evictUnusedSince can drop. All of it makes GL calls, the destructor included, so the GL context
 * must be current on the calling thread.
 */
#include "platform/render/TextureCache.h"

#include <GLES3/gl3.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MipChain.h"
#include "platform/render/Texture.h"

namespace dg {

TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.name);
  if (white_) glDeleteTextures(1, &white_);
}

// Made at the first call; that call also leaves it bound on the active texture unit.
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

// Returns a name without binding it: only an upload binds as a side effect, so callers have to
// bind the result themselves.
unsigned TextureCache::get(const std::shared_ptr<Texture>& texture, int64_t frame) {
  if (!texture) return white();
  Entry& e = textures_[texture.get()];
  // A new texture can get the address of a freed one, and both may be at revision 1. Comparing
  // control blocks through owner_before tells them apart, even when the old owner is gone; a fresh
  // entry's empty source matches no owned texture.
  const bool sameOwner = !e.source.owner_before(texture) && !texture.owner_before(e.source);
  if (!e.name || e.revision != texture->revision() || !sameOwner) {
    upload(*texture, e);
    e.source = texture;
  }
  e.lastUsedFrame = frame;
  return e.name;
}

// The frame itself counts as used: with 100, an entry last used in frame 99 may go and one used in
// 100 stays.
void TextureCache::evictUnusedSince(int64_t frame) {
  for (auto it = textures_.begin(); it != textures_.end();) {
    const std::shared_ptr<Texture> source = it->second.source.lock();
    // Without its pixels a texture could not come back, so only its owners' end frees it.
    if (!source || (it->second.lastUsedFrame < frame && source->hasPixels())) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// The texture's smaller levels, made here rather than by the driver (see MipChain).
void uploadMipLevels(const void* pixels, int width, int height, bool alpha) {
  if (!pixels) {
    glGenerateMipmap(GL_TEXTURE_2D);  // nothing to make them from; the driver's are as blank
    return;
  }
  const std::vector<MipLevel> levels =
      mipLevelsBelow(static_cast<const uint8_t*>(pixels), width, height, alpha ? 1 : 4);
  for (size_t i = 0; i < levels.size(); ++i) {
    const MipLevel& l = levels[i];
    // Index 0 goes to GL level 1, as upload has already filled level 0 of the texture still bound
    // here.
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), alpha ? GL_R8 : GL_RGBA8, l.width,
                 l.height, 0, alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, l.pixels.data());
  }
}

}  // namespace

void TextureCache::upload(Texture& texture, Entry& e) {
  if (!e.name) glGenTextures(1, &e.name);
  glBindTexture(GL_TEXTURE_2D, e.name);
  // GL assumes rows padded to four bytes by default. These are packed: a 5-pixel alpha row takes 5
  // bytes, and would otherwise be read as 8, slanting the picture and running past its end.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alpha = texture.format() == TextureFormat::Alpha8;
  const GLenum format = alpha ? GL_RED : GL_RGBA;
  const void* pixels = texture.hasPixels() ? texture.pixels().data() : nullptr;
  if (!pixels && Engine::exists()) {
    Engine::current().log().error("Texture \"" + texture.name() +
                                  "\" was let go after another upload and is drawn blank");
  }
  // Same size and an earlier upload: the storage is reused and only its contents are replaced.
  // Textures start at revision 1, so 0 marks an entry never uploaded. Without pixels the other
  // branch allocates storage and leaves its contents undefined.
  if (e.width == texture.width() && e.height == texture.height() && e.revision != 0 && pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), format,
                    GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 format, GL_UNSIGNED_BYTE, pixels);
  }
  if (alpha) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  const bool mipmaps = texture.filter == TextureFilter::Trilinear;
  if (mipmaps) uploadMipLevels(pixels, texture.width(), texture.height(), alpha);
  const GLint mag = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  // Only Trilinear samples the smaller levels; the other filters use level 0 alone, so they need
  // no mip chain.
  const GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  e.width = texture.width();
  e.height = texture.height();
  e.revision = texture.revision();
  // Comes last because the pixels pointer used for level 0 and the mip levels points into the
  // texture's own buffer.
  if (!texture.keepPixels) texture.releasePixels();
}

}  // namespace dg
