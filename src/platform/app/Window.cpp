/*
 * Ties one SDL window to its GL context: open makes both, the Window object owns them, and the
 * destructor releases them. The remaining methods pass straight through to SDL and keep no copy of
 * the window's state, so each getter reports what SDL holds at that moment.
 */
#include "platform/app/Window.h"

#include <SDL.h>

namespace dg {

namespace {
// SDL reads these attributes when it creates the window and the context, so they have to be set
// before either exists.
void askForGlesContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}
}  // namespace

// Once SDL has started, each failure path releases by hand what the earlier steps made, because
// there is no Window yet whose destructor would do it.
std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // Touches are reported as touches; mouse events made up from them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("SDL video could not start: ") + SDL_GetError();
    return nullptr;
  }
  askForGlesContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (!window) {
    error = std::string("the window could not be made: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    return nullptr;
  }
  std::unique_ptr<Window> result(new Window(window, context));
  // The swap interval belongs to the current context, so this has to follow SDL_GL_CreateContext,
  // which makes the new context current.
  result->setVsync(settings.vsync);
  return result;
}

// Undoes open in reverse: the context needs its window, and both need the video subsystem.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

// On a high-density screen this can be larger than unitWidth(), so the two must not be mixed
// without scaling.
int Window::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

int Window::unitWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::unitHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

bool Window::fullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for the desktop mode used
  // here.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

uint32_t Window::id() const {
  return SDL_GetWindowID(window_);
}

void Window::setFullScreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setSize(int width, int height) {
  // A size with a zero or negative side is ignored and the window stays as it is.
  if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void Window::setVsync(bool on) {
  // Adaptive vsync first (a late frame tears instead of waiting a whole refresh).
  if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
  // Reached when vsync is off or the driver refuses the adaptive interval; 1 waits for each
  // refresh and 0 does not wait.
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::setScreenSaverAllowed(bool allowed) {
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace dg
