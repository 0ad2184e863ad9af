#pragma once
// Settings and facts of the running application: target frame rate, screen sleep, screen
// size, device memory, focus, quitting, vibration and the system browser. The window layer applies
// them; headless runs keep them as plain state so game code behaves the same.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace dg {

class Application {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  bool headless() const { return headless_; }
  void setHeadless(bool on) { headless_ = on; }

  // Frames per second to aim for; -1 means the platform's default (display refresh).
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int sleepTimeout() const { return sleepTimeout_; }
  void setSleepTimeout(int timeout);

  int systemMemorySizeMB() const { return systemMemoryMB_; }
  void setSystemMemorySizeMB(int mb) { systemMemoryMB_ = mb; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  bool fullScreen() const { return fullScreen_; }
  // Asks for a new drawing size; the window layer carries it out and reports the result.
  void setResolution(int width, int height, bool fullScreen);
  void reportScreenSize(int width, int height, bool fullScreen);
  // Draws the 3D view at a lower resolution than the screen's, for a device too slow for its
  // own screen: the window keeps its size and full-screen state, and the view, drawn at this
  // size, is scaled up to fill it (the interface is still drawn at the screen's size). A size
  // of zero, or one at least the screen's, draws at the screen's own resolution.
  void setDrawingResolution(int width, int height);
  // The 3D view's drawing size: the one set, within the screen, or the screen's.
  int drawingWidth() const;
  int drawingHeight() const;

  bool paused() const { return paused_; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Shakes the device briefly (through the handler the platform installs: a game controller's
  // rumble on the desktop). Counted, so headless runs and tests can see it happen.
  void vibrate();
  int vibrationCount() const { return vibrations_; }

  // Opens an address in the system browser (through the handler the platform installs).
  void openUrl(std::string_view url);
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  // The system is short of memory (raised by the platform).
  Event<> lowMemory;

  // Platform hooks.
  void setUrlHandler(std::function<void(std::string_view)> handler) {
    urlHandler_ = std::move(handler);
  }
  void setDisplayHandler(std::function<void()> handler) { displayHandler_ = std::move(handler); }
  void setVibrationHandler(std::function<void()> handler) {
    vibrationHandler_ = std::move(handler);
  }

 private:
  friend class Engine;

  bool headless_ = true;
  int targetFrameRate_ = -1;
  int sleepTimeout_ = kSystemSetting;
  int systemMemoryMB_ = 4096;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  bool fullScreen_ = false;
  int drawingWidth_ = 0;
  int drawingHeight_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  int vibrations_ = 0;
  std::string lastOpenedUrl_;
  std::function<void(std::string_view)> urlHandler_;
  std::function<void()> displayHandler_;
  std::function<void()> vibrationHandler_;
};

}  // namespace dg
