/*
 * Creates the SDL window with its OpenGL context and keeps the Screen globals in step with it.
 * Open sets up video, window and context in that order, undoing the earlier steps when a later one
 * fails, and runs BeginFrame once so that Screen has a size before the first frame. After that
 * BeginFrame compares the wanted mode and swap interval with the last ones requested and calls SDL
 * only on a change.
 */
#include "Platform/Render/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Screen.h"

namespace zudav {

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int width = options.width, height = options.height;
  SDL_DisplayMode display;
  // One missing side replaces both. A 1920x1080 display gives a 1440x810 window, or its full size
  // in fullscreen; if the display can't be queried, the fixed size below steps in.
  if ((width <= 0 || height <= 0) && SDL_GetDesktopDisplayMode(0, &display) == 0) {
    width = options.fullscreen ? display.w : display.w * 3 / 4;
    height = options.fullscreen ? display.h : display.h * 3 / 4;
  }
  if (width <= 0 || height <= 0) {
    width = 1280;
    height = 720;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // A requested width asks for a real mode switch; otherwise the desktop's own mode is kept.
  if (options.fullscreen) flags |= options.width > 0 ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, flags);
  if (!window) {
    // Copied before the cleanup, whose SDL calls may replace the error text.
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

void Window::BeginFrame(bool allowVSync) {
  if (Screen::fullScreen != fullScreen_) {
    // Recorded before the attempt, so a refused change is logged once, not every frame.
    fullScreen_ = Screen::fullScreen;
    if (SDL_SetWindowFullscreen(window_, fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      Log::Warning(std::string("The window mode could not be changed: ") + SDL_GetError());
  }
  SDL_GL_GetDrawableSize(window_, &Screen::width, &Screen::height);
  const int interval = allowVSync && Application::vSyncCount > 0 ? 1 : 0;
  if (interval != swapInterval_) {
    // Starts at -1, so the first call sets the interval even when it is 0.
    swapInterval_ = interval;
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval) Log::Info("Vertical sync is not available here");
  }
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) Application::Quit();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    SDL_GL_GetDrawableSize(window_, &Screen::width, &Screen::height);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace zudav
