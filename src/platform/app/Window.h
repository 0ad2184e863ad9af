#pragma once
// The game's window with its OpenGL ES 3.0 context, over SDL: resizable, landscape, with a
// full-screen switch, vsync and the screen-saver setting. Opening it also starts SDL's
// controller support so plugged-in controllers report. Without an X server SDL's offscreen
// driver gives the same context (SDL_VIDEODRIVER=offscreen), which is how screenshots are
// taken on machines with no screen.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace dg {

struct WindowSettings {
  std::string title = "Dunegrit Motocross Racing";
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  bool vsync = true;
  bool hidden = false;
};

class Window {
 public:
  // Returns null and the reason when SDL or the context cannot be had.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Drawing-surface size in pixels and window size in SDL's units.
  int pixelWidth() const;
  int pixelHeight() const;
  int unitWidth() const;
  int unitHeight() const;
  bool fullScreen() const;
  uint32_t id() const;

  void setFullScreen(bool on);
  void setSize(int width, int height);
  void setVsync(bool on);
  void setScreenSaverAllowed(bool allowed);
  void swap();

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  SDL_Window* window_;
  void* context_;
};

}  // namespace dg
