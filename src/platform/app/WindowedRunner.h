#pragma once
// Runs the engine in a window: each frame it reads SDL's events (input, focus, size, quit),
// steps the engine, hands the sound device its snapshot, shows the frame drawn last time
// (once it is finished: the game steps while it is drawn), draws this one, then waits as the
// game's target frame rate asks. It carries out the application's settings: quit, screen
// sleep (never-sleep turns the screen saver off), resolution and full screen (F11 or
// Alt+Return toggles it), the lower drawing resolution of the 3D view a slow device asks
// for, and reports the real drawing size back. Losing focus pauses the
// game (the engine tells its behaviours) and its sound until focus returns.
//
// Screenshots run a fixed number of frames at a fixed frame time, never pause, and read
// the last frame back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/FramePacer.h"
#include "platform/app/Window.h"

union SDL_Event;

namespace dg {

class AudioDevice;
class Engine;
class Renderer;
class SdlInput;

// Where the last frame's time went, in seconds: stepping the game (and handing the sound
// its snapshot), waiting for the frame before to finish drawing and showing it, and
// issuing this frame's drawing.
struct FrameTimes {
  double step = 0.0;
  double present = 0.0;
  double draw = 0.0;
};

struct RunSettings {
  WindowSettings window;
  bool sound = true;
  bool pauseWhenUnfocused = true;
};

class WindowedRunner {
 public:
  explicit WindowedRunner(Engine& engine);
  ~WindowedRunner();
  WindowedRunner(const WindowedRunner&) = delete;
  WindowedRunner& operator=(const WindowedRunner&) = delete;

  // Opens the window, its renderer and (when asked and available) the sound device.
  bool open(const RunSettings& settings, std::string& error);
  // Runs frames in real time until the game quits or the window is closed, or until `done`
  // holds when one is given.
  void run(const std::function<bool()>& done = {});
  // Runs exactly this many frames, each stepping the engine by frameSeconds.
  void runFrames(int frames, float frameSeconds);
  // Shows the frame drawn last once it is finished (frames are shown at the start of the
  // next one, so the game steps while the last is drawn).
  void presentNow() { presentPending(); }
  // Draws the current state once more (without stepping the game) and returns the picture
  // as RGBA rows from the top down.
  std::vector<uint8_t> capture();
  // Writes capture() as a PNG picture.
  bool saveScreenshot(const std::string& path, std::string& error);

  Renderer& renderer() { return *renderer_; }
  const FrameTimes& lastFrameTimes() const { return lastFrame_; }
  Window& window() { return *window_; }
  bool hasSound() const { return audio_ != nullptr; }

 private:
  void pollEvents();
  void handleWindowEvent(const SDL_Event& event);
  void toggleFullScreen();
  void applyDisplaySettings();
  void reportSize();
  void setPaused(bool paused);
  void frame(float seconds);
  // Draws the scenes at the window's size, the 3D view at the application's drawing size.
  void drawFrame(int width, int height);
  void presentPending();

  Engine& engine_;
  RunSettings settings_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<SdlInput> input_;
  FramePacer pacer_;
  bool closed_ = false;
  bool paused_ = false;
  bool framePending_ = false;  // drawn and submitted, not yet shown
  // The scene the pending frame shows and the one last shown: the first frame of each scene
  // on screen is logged with the time since launch.
  std::string pendingScene_, shownScene_;
  FrameTimes lastFrame_;
};

}  // namespace dg
