#include "platform/core/Application.h"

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
  screenWidth_ = width;
  screenHeight_ = height;
  fullScreen_ = fullScreen;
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
