#include <gtest/gtest.h>

#include <vector>

#include "platform/render/MipChain.h"

namespace dg {
namespace {

TEST(MipChainTest, EachLevelHalvesDownToOneTexel) {
  const std::vector<uint8_t> image(8 * 2, 0);
  const std::vector<MipLevel> levels = mipLevelsBelow(image.data(), 8, 2, 1);
  ASSERT_EQ(levels.size(), 3u);
  const int sizes[][2] = {{4, 1}, {2, 1}, {1, 1}};
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i].width, sizes[i][0]) << "level " << i + 1;
    EXPECT_EQ(levels[i].height, sizes[i][1]) << "level " << i + 1;
    EXPECT_EQ(levels[i].pixels.size(), static_cast<size_t>(sizes[i][0] * sizes[i][1]));
  }
  EXPECT_TRUE(mipLevelsBelow(image.data(), 1, 1, 1).empty());
}

TEST(MipChainTest, TexelsAverageTheSquareTheyCoverChannelByChannel) {
  // Two 2x2 squares side by side, RGBA: the left one mixes black and white, the right one is
  // a solid colour that must come through unchanged.
  const std::vector<uint8_t> image = {
      0,   0,   0,   255, 255, 255, 255, 255, 10, 20, 30, 40, 10, 20, 30, 40,
      255, 255, 255, 255, 0,   0,   0,   255, 10, 20, 30, 40, 10, 20, 30, 40,
  };
  const std::vector<MipLevel> levels = mipLevelsBelow(image.data(), 4, 2, 4);
  ASSERT_FALSE(levels.empty());
  const std::vector<uint8_t> expected = {128, 128, 128, 255, 10, 20, 30, 40};
  EXPECT_EQ(levels[0].pixels, expected);
}

TEST(MipChainTest, AThinImageAveragesAlongItsLength) {
  const std::vector<uint8_t> image = {0, 40, 100, 200};  // 1x4, one channel
  const std::vector<MipLevel> levels = mipLevelsBelow(image.data(), 1, 4, 1);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].pixels, (std::vector<uint8_t>{20, 150}));
  EXPECT_EQ(levels[1].pixels, std::vector<uint8_t>{85});
}

}  // namespace
}  // namespace dg
