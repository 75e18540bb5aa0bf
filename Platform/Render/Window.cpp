#include "Platform/Render/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"

// Last: Xlib's names and macros (Window, None, Bool) would otherwise reach the headers above.
#include <SDL_syswm.h>

namespace zudav {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
#ifdef __EMSCRIPTEN__
  // WebGL 2 (Platform/Render/Gl.h).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int width = options.width, height = options.height;
  SDL_DisplayMode display;
  if ((width <= 0 || height <= 0) && SDL_GetDesktopDisplayMode(0, &display) == 0) {
    width = options.fullscreen ? display.w : display.w * 3 / 4;
    height = options.fullscreen ? display.h : display.h * 3 / 4;
  }
  if (width <= 0 || height <= 0) {
    width = 1280;
    height = 720;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= options.width > 0 ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, flags);
  if (!window) {
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no window: " + reason);
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("no OpenGL 3.3 core context: " + reason);
  }
  auto w = std::unique_ptr<Window>(new Window(window, context));
  w->fullScreen_ = Screen::fullScreen = options.fullscreen;
  w->BeginFrame();
  return w;
}

Window::~Window() {
  // The context goes before its window, and video last.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// How long a window manager may take to give the window the whole display.
constexpr Uint64 kFullscreenGraceMs = 1000;
}  // namespace

void Window::BeginFrame(bool allowVSync) {
  if (Screen::fullScreen != fullScreen_) {
    fullScreen_ = Screen::fullScreen;
    if (SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      Log::Warning(std::string("The window mode could not be changed: ") + SDL_GetError());
    fullScreenAskedAt_ = fullScreen_ ? SDL_GetTicks64() : 0;
  }
  if (fullScreenAskedAt_ && SDL_GetTicks64() - fullScreenAskedAt_ > kFullscreenGraceMs) ConfirmFullscreen();
  SDL_GL_GetDrawableSize(window_, &Screen::width, &Screen::height);
  const int interval = allowVSync && Application::vSyncCount > 0 ? 1 : 0;
  if (interval != swapInterval_) {
    swapInterval_ = interval;
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval) Log::Info("Vertical sync is not available here");
  }
}

namespace {
// The window's size as the X server has it; false where that cannot be asked (not X11). Xlib is
// SDL's to load: it is looked up in the library SDL already has, not linked.
#ifdef SDL_VIDEO_DRIVER_X11
bool ServerSize(SDL_Window* window, int& width, int& height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  static void* const xlib = SDL_LoadObject("libX11.so.6");
  static const auto getGeometry =
      xlib ? reinterpret_cast<decltype(&XGetGeometry)>(SDL_LoadFunction(xlib, "XGetGeometry")) : nullptr;
  ::Window root;
  int x, y;
  unsigned w, h, border, depth;
  if (!getGeometry || !getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}
#else
bool ServerSize(SDL_Window*, int&, int&) { return false; }  // an SDL without X11 (the browser's)
#endif
}  // namespace

// Without a window manager that offers fullscreen (a bare X server), SDL takes the display's size
// for the window's while the window keeps its own, and the game would lay out and draw for a
// screen it does not have.
void Window::ConfirmFullscreen() {
  fullScreenAskedAt_ = 0;
  int believedW = 0, believedH = 0, realW = 0, realH = 0;
  SDL_GetWindowSize(window_, &believedW, &believedH);
  if (!ServerSize(window_, realW, realH) || (realW == believedW && realH == believedH)) return;
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, realW, realH);  // what SDL takes the window's size to be, put right
  Screen::fullScreen = fullScreen_ = false;
  ++Screen::fullScreenRefusals;
  Log::Warning("Fullscreen was not granted (it needs a window manager that offers it); the game stays in its window");
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Application::Quit();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    SDL_GL_GetDrawableSize(window_, &Screen::width, &Screen::height);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace zudav
