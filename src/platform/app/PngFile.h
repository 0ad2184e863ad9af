#pragma once
// Writes RGBA pictures (rows from the top down) as PNG files.

#include <cstdint>
#include <string>
#include <vector>

namespace dg {

class PngFile {
 public:
  // False, with the reason naming the file, when it cannot be written.
  static bool write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgba, std::string& error);
};

}  // namespace dg
