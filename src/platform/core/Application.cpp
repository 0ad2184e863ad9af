/*
 * Stores window and device settings and passes requests on to optional handlers. State is written
 * before a handler is called, so the handler can read the new values back, and without one the
 * request survives as plain state.
 */
#include "platform/core/Application.h"

#include <algorithm>

namespace dg {

void Application::setSleepTimeout(int timeout) {
  sleepTimeout_ = timeout;
  if (displayHandler_) displayHandler_();
}

void Application::setResolution(int width, int height, bool fullScreen) {
  screenWidth_ = width;
  screenHeight_ = height;
  fullScreen_ = fullScreen;
  if (displayHandler_) displayHandler_();
}

void Application::reportScreenSize(int width, int height, bool fullScreen) {
  // Does not call the display handler, so a handler may report the resulting size without
  // triggering itself again.
  screenWidth_ = width;
  screenHeight_ = height;
  fullScreen_ = fullScreen;
}

void Application::setDrawingResolution(int width, int height) {
  // One non-positive dimension resets both, so the view never mixes a set width with the screen's
  // height.
  const bool full = width <= 0 || height <= 0;
  drawingWidth_ = full ? 0 : width;
  drawingHeight_ = full ? 0 : height;
}

int Application::drawingWidth() const {
  // Clamped on reading, not when set, so it follows later screen changes: 1920 set on a 1280
  // screen gives 1280.
  return drawingWidth_ > 0 ? std::min(drawingWidth_, screenWidth_) : screenWidth_;
}

int Application::drawingHeight() const {
  return drawingHeight_ > 0 ? std::min(drawingHeight_, screenHeight_) : screenHeight_;
}

void Application::vibrate() {
  ++vibrations_;
  if (vibrationHandler_) vibrationHandler_();
}

void Application::openUrl(std::string_view url) {
  lastOpenedUrl_ = std::string(url);
  if (urlHandler_) urlHandler_(url);
}

}  // namespace dg
