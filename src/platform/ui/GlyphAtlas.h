#pragma once
// One single-channel picture holding every glyph the interface has drawn, of every face and
// size, packed in rows as they are first asked for: text shows a few dozen characters at a
// handful of sizes, so this stays far smaller than a full character set baked per size. The
// picture keeps its pixels (it grows a glyph at a time) and goes up to the card again after
// each addition. When it is full it starts over empty and bumps its generation, so the faces
// forget the glyphs they had placed and place them again as they are drawn.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/render/Texture.h"

namespace dg {

struct Glyph;

class GlyphAtlas {
 public:
  static constexpr int kSide = 1024;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Draws one character of a face at a pixel height into the picture; nothing when the face
  // lacks it or it is larger than the whole picture.
  std::optional<Glyph> add(const unsigned char* fontData, float pixelHeight, uint32_t codepoint);
  const TexturePtr& texture() const { return texture_; }
  uint64_t generation() const { return generation_; }

 private:
  void startOver();
  std::optional<Glyph> pack(const unsigned char* fontData, float pixelHeight, uint32_t codepoint);

  TexturePtr texture_;
  struct Packer;
  std::unique_ptr<Packer> packer_;
  uint64_t generation_ = 0;
};

}  // namespace dg
