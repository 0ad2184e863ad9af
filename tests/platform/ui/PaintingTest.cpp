/*
 * Checks what interface elements turn into when painted, and how text is laid out in a box. The
 * painting tests build elements on the fixture's canvas, paint it straight to a draw list without
 * running a frame, and compare the bounds, colours, clip and triangle counts of its batches. The
 * text test needs no engine and calls the layout directly with a font atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiPainter.h"
#include "support/ExpectNear.h"

namespace dg {
namespace {

// The limits start inside out, so the first vertex replaces all four. A batch without vertices
// would give a negative width and height, not an empty rectangle.
Rect boundsOf(const UiBatch& b) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const UiVertex& v : b.vertices) {
    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

using testing::expectNear;

class PaintingTest : public testing::UiFixture {
 protected:
  // At 1920 by 1080 one canvas unit is one pixel, so the expected rectangles can be read straight
  // from the sizes given to Place.
  UiDrawList paint() { return UiPainter::paint(*canvas.getComponent<Canvas>(), {1920, 1080}); }
};

TEST_F(PaintingTest, ImagesFillSliceAndFadeAsAsked) {
  Image& bar = ui.image(canvas.node(), "Boost", Place::at({0, 0}, {0, 0}, {400, 100}), nullptr,
                        Color::red());
  bar.type = ImageType::Filled;
  // A quarter of the 400-unit width is 100, so the bar covers x 0 to 100. Filled from the right,
  // it covers 300 to 400.
  bar.setFillAmount(0.25f);
  UiDrawList list = paint();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(boundsOf(list.batches[0]), Rect(0, 0, 100, 100));
  bar.fillOrigin = 1;  // from the right
  EXPECT_EQ(boundsOf(paint().batches[0]), Rect(300, 0, 100, 100));
  bar.fillMethod = FillMethod::Radial360;
  bar.setFillAmount(0.5f);  // from the right, clockwise to the left: the lower half
  // y grows upward from the bottom edge, so the lower half of the 100-unit height is y 0 to 50.
  expectNear(boundsOf(paint().batches[0]), Rect(0, 0, 400, 50));
  bar.fillOrigin = 0;  // from the top to the bottom: the right half
  expectNear(boundsOf(paint().batches[0]), Rect(200, 0, 200, 100));

  Image& frame = ui.panel(canvas.node(), "Frame", Place::centred({300, 200}));
  // With the bar inactive, the frame is all that is left to paint, so the single batch must be its
  // own.
  bar.object().setActive(false);
  list = paint();
  ASSERT_EQ(list.batches.size(), 1u);
  // Nine slices of two triangles each make 18.
  EXPECT_EQ(list.triangleCount(), 18u) << "nine slices";
  // A duration of zero applies the fade at once, which matters here because no frame runs before
  // the next paint.
  frame.crossFadeAlpha(0.0f, 0.0f, true);
  EXPECT_TRUE(paint().batches.empty()) << "a faded-out graphic is not drawn";
}

TEST_F(PaintingTest, PressedButtonsAreTintedAndScrolledContentIsClipped) {
  Button& b = ui.button(canvas.node(), "GO", Place::centred({200, 100}));
  // Paints afresh on each call, so it shows the button's state at that moment.
  const auto firstColor = [&] { return paint().batches.front().vertices.front().color; };
  const Color normal = firstColor();
  b.press();
  EXPECT_LT(firstColor().r, normal.r);
  b.release();

  ScrollView& list =
      ui.scrollView(canvas.node(), "Row", Place::at({0, 0}, {0, 0}, {500, 200}), {2000, 200});
  ui.panel(list.content->node(), "Item", Place::at({0, 0.5f}, {0, 0}, {300, 150}));
  const UiDrawList drawn = paint();
  // Batches are listed in drawing order, so the last one holds the item, which was added last.
  const UiBatch& item = drawn.batches.back();
  ASSERT_TRUE(item.clipped);
  // The clip is the 500-unit viewport and not the 2000-unit content inside it.
  EXPECT_EQ(item.clip, Rect(0, 0, 500, 200));
}

TEST(TextLayout, WrapsAlignsAndFitsLabels) {
  Font* font = FontLibrary::shared().face(false);
  ASSERT_NE(font, nullptr) << "DejaVu Sans is installed by scripts/deps.sh";
  const FontAtlas& atlas = font->atlas(40);
  const Rect area{0, 0, 300, 200};
  const TextBlock one =
      TextLayout::layOut(atlas, "GO", area, 40, TextAnchor::MiddleRight, 1, false);
  ASSERT_EQ(one.quads.size(), 2u);
  // The few units of tolerance allow for the blank space a font leaves beside a glyph.
  EXPECT_NEAR(one.quads.back().box.xMax(), 300, 4) << "right aligned";
  const TextBlock wrapped = TextLayout::layOut(atlas, "THE QUICK RIDER JUMPS THE DUNE", area, 40,
                                               TextAnchor::UpperLeft, 1, false);
  // A lower bound, since the exact line breaks depend on the widths of the font's glyphs.
  EXPECT_GE(wrapped.lines, 3);
  EXPECT_LE(wrapped.extent.x, 300);
  EXPECT_EQ(TextLayout::layOut(atlas, "one\ntwo", area, 40, TextAnchor::UpperLeft, 1, false).lines,
            2);
  const TextBlock fitted =
      TextLayout::layOut(atlas, "A LONG HEADLINE THAT DOES NOT FIT", {0, 0, 300, 50}, 40,
                         TextAnchor::MiddleCenter, 1, true);
  // The same text size of 40 is asked for, but best fit may go below it to fit the 50-unit height;
  // the result has to stay at 20 or more.
  EXPECT_LT(fitted.size, 40);
  EXPECT_GE(fitted.size, 20);
  // A word wider than its box breaks only where best fit is off; best fit shrinks it whole.
  const Rect narrow{0, 0, 120, 100};
  const TextBlock broken =
      TextLayout::layOut(atlas, "HELMET", narrow, 40, TextAnchor::MiddleCenter, 1, false);
  EXPECT_EQ(broken.lines, 2);
  EXPECT_TRUE(broken.wordsSplit);
  const TextBlock whole =
      TextLayout::layOut(atlas, "HELMET", narrow, 40, TextAnchor::MiddleCenter, 1, true);
  EXPECT_EQ(whole.lines, 1);
  EXPECT_FALSE(whole.wordsSplit);
  EXPECT_LE(whole.extent.x, 120);
  // Broken UTF-8 shows a question mark instead of reading past the end.
  EXPECT_EQ(TextLayout::decodeUtf8("Zo\xC3\xAB\xE2\x82"),
            (std::vector<uint32_t>{'Z', 'o', 0xEB, '?', '?'}));
}

}  // namespace
}  // namespace dg
