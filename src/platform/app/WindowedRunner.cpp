/*
 * Drives the engine from SDL's events and clock. run paces the loop and measures real time, while
 * runFrames feeds a fixed step; both call pollEvents and then frame, which steps the engine,
 * publishes the sound, shows the previous picture and draws the next. framePending_ links drawing
 * to showing: a submitted picture waits until presentPending swaps it. Settings come back from the
 * application through the handlers set in open. open must succeed before frames are run, since
 * they use the objects it makes.
 */
#include "platform/app/WindowedRunner.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/app/LaunchClock.h"
#include "platform/app/PngFile.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixSnapshot.h"
#include "platform/core/Engine.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Renderer.h"

namespace dg {

namespace {

// The counter has no meaningful zero, so only differences between two readings count.
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Only web addresses go to the system browser; anything else (a file, a program's own
// scheme) could make it run something else.
bool isWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

// The longest real frame time handed to the engine, so a stall (a dragged window, a
// debugger) does not arrive as one huge step.
constexpr double kLongestFrame = 0.25;

// A device vibration, as a controller's rumble: a short, strong jolt.
constexpr float kVibrationStrength = 0.8f;
constexpr int kVibrationMilliseconds = 350;

}  // namespace

// Only a reference is kept, and the destructor still uses it, so the engine must outlive the
// runner.
WindowedRunner::WindowedRunner(Engine& engine) : engine_(engine) {}

// The handlers are cleared first because they live in the application and two of them capture
// this; a later call would reach a destroyed runner.
WindowedRunner::~WindowedRunner() {
  engine_.application().setDisplayHandler({});
  engine_.application().setUrlHandler({});
  engine_.application().setVibrationHandler({});
  input_.reset();
  audio_.reset();
  renderer_.reset();  // GL objects go before their context
  window_.reset();
}

// The order matters: the renderer needs the window's GL context, and the handlers need the window
// and input to exist. A missing sound device is only logged and leaves audio_ null, which is why
// its users test it first.
bool WindowedRunner::open(const RunSettings& settings, std::string& error) {
  settings_ = settings;
  window_ = Window::open(settings.window, error);
  if (!window_) return false;
  renderer_ = std::make_unique<Renderer>();
  if (!renderer_->init(error)) {
    error = "the drawing code cannot run on this graphics driver: " + error;
    return false;
  }
  Log& log = engine_.log();
  log.info("Drawing with " + renderer_->description());
  if (settings.sound) {
    std::string soundError;
    audio_ = AudioDevice::open(soundError);
    if (!audio_) log.info("Playing without sound (" + soundError + ")");
  }
  input_ = std::make_unique<SdlInput>(engine_.input());
  SDL_StopTextInput();  // until a text field has focus
  Application& app = engine_.application();
  app.setDisplayHandler([this] { applyDisplaySettings(); });
  app.setVibrationHandler([this] { input_->rumble(kVibrationStrength, kVibrationMilliseconds); });
  app.setUrlHandler([&log](std::string_view url) {
    if (!isWebAddress(url)) {
      log.error("Not opening '" + std::string(url) + "': only web addresses are opened");
      return;
    }
    SDL_OpenURL(std::string(url).c_str());
  });
  // Brings the window in line with settings made before the handler was in place, and reports the
  // first size.
  applyDisplaySettings();
  return true;
}

void WindowedRunner::run(const std::function<bool()>& done) {
  Application& app = engine_.application();
  double last = secondsNow();
  while (!closed_ && !app.quitRequested() && !(done && done())) {
    const double wait = pacer_.waitBeforeNextFrame(secondsNow(), app.targetFrameRate());
    // Rounding down to whole milliseconds wakes a little early instead of late: a wait of 0.0167 s
    // sleeps 16 ms. The pacer adds its period to the due time, not to the early start, so the beat
    // holds.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::floor(wait * 1000.0)));
    const double now = secondsNow();
    pacer_.frameStarted(now, app.targetFrameRate());
    pollEvents();
    if (paused_) {
      // With a null event SDL leaves what arrived in the queue, so the next pollEvents still reads
      // it. The timeout brings the loop back to its conditions about ten times a second while
      // paused.
      SDL_WaitEventTimeout(nullptr, 100);
      last = secondsNow();  // the time away is not game time
      continue;
    }
    // A three-second stall is stepped as 0.25 s and the rest is dropped, because last then moves
    // to now.
    frame(static_cast<float>(std::min(now - last, kLongestFrame)));
    last = now;
  }
}

// Uses neither the pacer nor the paused_ test, so the frames follow each other as fast as they can
// be made.
void WindowedRunner::runFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames && !closed_; ++i) {
    pollEvents();
    frame(frameSeconds);
  }
}

// Showing the pending frame first clears framePending_, so the swap below belongs to the redrawn
// picture and the next presentPending does not swap again.
std::vector<uint8_t> WindowedRunner::capture() {
  // The back buffer is undefined after a swap, so the frame is drawn again and read first.
  presentPending();
  const int w = window_->pixelWidth(), h = window_->pixelHeight();
  drawFrame(w, h);
  std::vector<uint8_t> pixels = renderer_->readPixels(w, h);
  window_->swap();
  return pixels;
}

bool WindowedRunner::saveScreenshot(const std::string& path, std::string& error) {
  const std::vector<uint8_t> pixels = capture();
  return PngFile::write(path, window_->pixelWidth(), window_->pixelHeight(), pixels, error);
}

void WindowedRunner::frame(float seconds) {
  const double start = secondsNow();
  engine_.frame(seconds);
  if (audio_) audio_->publish(MixSnapshot::of(engine_.scenes()));
  const double stepped = secondsNow();
  presentPending();
  const double shown = secondsNow();
  drawFrame(window_->pixelWidth(), window_->pixelHeight());
  renderer_->submitFrame();
  framePending_ = true;
  // The name is kept with the picture because the engine may have changed scene by the time a
  // later presentPending shows it.
  pendingScene_ = engine_.scenes().activeSceneName();
  // A new scene's first picture goes up at once instead of after the next frame's work.
  if (pendingScene_ != shownScene_) presentPending();
  // When a new scene is shown at once, that wait and swap count as drawing time, not as present
  // time.
  lastFrame_ = {stepped - start, shown - stepped, secondsNow() - shown};
}

void WindowedRunner::drawFrame(int width, int height) {
  const Application& app = engine_.application();
  // The view's resolution is set again for each drawing, so a change in the application takes
  // effect with the next picture.
  renderer_->setViewResolution(app.drawingWidth(), app.drawingHeight());
  renderer_->render(engine_.scenes(), engine_.time().fixedStepAlpha(), width, height);
}

// Does nothing when no picture is waiting, so it can be called at any point between frames.
void WindowedRunner::presentPending() {
  if (!framePending_) return;
  renderer_->waitForFrame();
  window_->swap();
  framePending_ = false;
  // Compared only after the swap, so the logged time includes finishing and showing the picture.
  if (pendingScene_ != shownScene_) {
    shownScene_ = pendingScene_;
    char when[64];
    std::snprintf(when, sizeof when, "%.2f s after launch (%.2f s of processor time)",
                  secondsSinceLaunch(), processorSeconds());
    engine_.log().info("\"" + shownScene_ + "\" first on screen " + when);
  }
}

void WindowedRunner::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        engine_.application().quit();
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(e);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setPaused(false);
        break;
      case SDL_APP_LOWMEMORY:
        engine_.application().lowMemory.invoke();
        break;
      case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // Key repeats are skipped; otherwise holding F11 would keep flipping the mode.
        if (!e.key.repeat && (key == SDLK_F11 || (alt && key == SDLK_RETURN))) toggleFullScreen();
        break;
      }
      default:
        break;
    }
    // Input sees each event, including those already acted on above.
    input_->handle(e);
  }
  // Checked once the queue is empty, and SDL is called only when the wanted state differs from its
  // own.
  const bool wanted = engine_.input().textInputWanted();
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (wanted) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

void WindowedRunner::handleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    // SDL sends this event for changes made by the program as well as by the user, so setSize is
    // reported back too.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      reportSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      if (settings_.pauseWhenUnfocused) setPaused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      // Needs no test of pauseWhenUnfocused, since setPaused ignores a call that changes nothing.
      setPaused(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      engine_.application().quit();
      break;
    default:
      break;
  }
}

void WindowedRunner::setPaused(bool paused) {
  // Losing focus and then being minimized sends two events, but the engine and the sound are told
  // once.
  if (paused == paused_) return;
  paused_ = paused;
  engine_.setPaused(paused);
  if (audio_) audio_->setPaused(paused);
}

void WindowedRunner::toggleFullScreen() {
  Application& app = engine_.application();
  // Goes through the application's settings instead of the window, because applyDisplaySettings
  // makes the window match those.
  app.setResolution(app.screenWidth(), app.screenHeight(), !window_->fullScreen());
}

void WindowedRunner::applyDisplaySettings() {
  const Application& app = engine_.application();
  window_->setScreenSaverAllowed(app.sleepTimeout() != Application::kNeverSleep);
  // The mode is switched before the sizes are compared, so the comparison reads the window as it
  // is afterwards.
  if (app.fullScreen() != window_->fullScreen()) window_->setFullScreen(app.fullScreen());
  const bool sizeDiffers =
      app.screenWidth() != window_->pixelWidth() || app.screenHeight() != window_->pixelHeight();
  // Full screen keeps the screen's own size, and the width test keeps the division below from
  // dividing by zero.
  if (!app.fullScreen() && sizeDiffers && window_->pixelWidth() > 0) {
    // The window is sized in SDL's units, which may be larger than pixels.
    const double units = static_cast<double>(window_->unitWidth()) / window_->pixelWidth();
    // With a window 1280 units and 2560 pixels wide, units is 0.5, so a wanted width of 1920
    // pixels asks SDL for 960 units.
    window_->setSize(static_cast<int>(std::lround(app.screenWidth() * units)),
                     static_cast<int>(std::lround(app.screenHeight() * units)));
  }
  reportSize();
}

void WindowedRunner::reportSize() {
  const int w = window_->pixelWidth(), h = window_->pixelHeight();
  engine_.application().reportScreenSize(w, h, window_->fullScreen());
  // Input gets both sizes because SDL gives mouse positions in window units while drawing is in
  // pixels.
  input_->setSurfaceSize(
      {static_cast<float>(w), static_cast<float>(h)},
      {static_cast<float>(window_->unitWidth()), static_cast<float>(window_->unitHeight())});
}

}  // namespace dg
