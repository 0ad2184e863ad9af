#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <vector>

#include "platform/render/Texture.h"

namespace dg {

namespace {

std::vector<uint8_t> redPixels(int width, int height) {
  std::vector<uint8_t> out;
  for (int i = 0; i < width * height; ++i) out.insert(out.end(), {255, 0, 0, 128});
  return out;
}

}  // namespace

// A picture drawn aside is there the first time anything reads it, waiting for the worker if
// need be, and counts as changed so that a drawing made before it is uploaded again.
TEST(TextureTest, PixelsDrawnAsideAreTakenWhenFirstRead) {
  Texture texture("aside", 2, 3);
  const uint64_t before = texture.revision();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  texture.drawAside([released] {
    released.wait();
    return redPixels(2, 3);
  });
  EXPECT_NE(texture.revision(), before);
  release.set_value();
  EXPECT_TRUE(texture.hasPixels());
  const Color c = texture.getPixel(1, 2);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
  EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
}

// Writing to the picture starts from what was drawn aside, not from the blank one.
TEST(TextureTest, AWriteAfterADrawingAsideKeepsTheDrawing) {
  Texture texture("aside", 2, 2);
  texture.drawAside([] { return redPixels(2, 2); });
  texture.setPixel(0, 0, Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(texture.getPixel(0, 0).b, 1.0f);
  EXPECT_FLOAT_EQ(texture.getPixel(1, 1).r, 1.0f);
  EXPECT_FLOAT_EQ(texture.getPixel(1, 1).g, 0.0f);
}

// A drawing of the wrong size leaves a whole blank picture, never a short buffer to read past.
TEST(TextureTest, ADrawingOfTheWrongSizeLeavesABlankPicture) {
  Texture texture("aside", 4, 4);
  texture.drawAside([] { return redPixels(2, 2); });
  ASSERT_EQ(texture.pixels().size(), 4u * 4u * 4u);
  const Color c = texture.getPixel(3, 3);
  EXPECT_FLOAT_EQ(c.g, 1.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
}

}  // namespace dg
