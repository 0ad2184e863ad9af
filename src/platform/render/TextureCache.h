#pragma once
// Textures on the graphics card, uploaded when first drawn and again when their revision
// changes (an edited picture), with their wrap and filter settings. Alpha pictures go up as
// one channel, read as white with that alpha. After an upload the texture lets its pixels go
// (unless it keeps them), so the card's copy is the only one: such a texture stays uploaded
// while anyone owns it, however long it is not drawn. A texture whose pixels are gone before
// it was ever uploaded here (a second renderer) goes up blank. A plain white texture stands
// in for "no texture", so every draw samples one.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace dg {

class Texture;

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL name of the texture (the white one for null), uploading it first if needed.
  unsigned get(const std::shared_ptr<Texture>& texture, int64_t frame);
  unsigned white();
  void evictUnusedSince(int64_t frame);
  size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    unsigned name = 0;
    uint64_t revision = 0;
    int width = 0, height = 0;
    std::weak_ptr<Texture> source;
    int64_t lastUsedFrame = 0;
  };
  void upload(Texture& texture, Entry& entry);

  std::unordered_map<const Texture*, Entry> textures_;
  unsigned white_ = 0;
};

}  // namespace dg
