/*
 * Checks how a requested drawing resolution is fitted to the reported screen size, whichever of
 * the two is set first.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"

namespace dg {
namespace {

TEST(Application, TheDrawingResolutionStaysWithinTheScreenAndZeroMeansTheScreensOwn) {
  struct Case {
    int width, height;
    int drawnWidth, drawnHeight;
  };
  // A zero or negative side gives up the whole request, so -5 x 300 becomes 1280 x 720. Otherwise
  // each side is limited by itself: 2000 x 600 becomes 1280 x 600.
  const Case cases[] = {
      {0, 0, 1280, 720},       {1024, 576, 1024, 576}, {-5, 300, 1280, 720},
      {1920, 1080, 1280, 720}, {2000, 600, 1280, 600},
  };
  for (const Case& c : cases) {
    Application app;
    app.reportScreenSize(1280, 720, true);
    app.setDrawingResolution(c.width, c.height);
    EXPECT_EQ(app.drawingWidth(), c.drawnWidth) << c.width << " x " << c.height;
    EXPECT_EQ(app.drawingHeight(), c.drawnHeight) << c.width << " x " << c.height;
    EXPECT_EQ(app.screenWidth(), 1280) << "the screen itself is untouched";
    EXPECT_TRUE(app.fullScreen());
  }
  Application app;
  app.setDrawingResolution(640, 360);
  app.reportScreenSize(600, 400, false);  // the player made the window smaller
  // The later report limits the earlier request: 640 shrinks to 600, while 360 still fits within
  // 400.
  EXPECT_EQ(app.drawingWidth(), 600);
  EXPECT_EQ(app.drawingHeight(), 360);
}

}  // namespace
}  // namespace dg
