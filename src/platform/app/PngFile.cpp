/*
 * Checks the buffer against the picture's size, then has stb_image_write, whose code this define
 * compiles in here, encode it.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "platform/app/PngFile.h"

#include <stb_image_write.h>

namespace dg {

bool PngFile::write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgba, std::string& error) {
  // Casting width first makes the whole product size_t, so large sizes do not overflow int.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    error = "no picture to write to " + path;
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "the picture could not be written to " + path;
    return false;
  }
  return true;
}

}  // namespace dg
