#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy), windowed or
// fullscreen, resizable. It keeps Screen's size equal to what is drawn and honours the
// application's vertical sync setting.
#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace zudav {

struct WindowOptions {
  int width = 0;  // 0: from the display (the whole display fullscreen, most of it windowed)
  int height = 0;
  bool fullscreen = false;
  std::string title = "Zudav";
};

class Window {
 public:
  // Throws std::runtime_error with SDL's reason when no window or context can be had.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Before each frame: the window mode from Screen::fullScreen, the drawable size into Screen, the
  // swap interval from Application (or none, when vertical sync is not allowed: a benchmark).
  void BeginFrame(bool allowVSync = true);
  // Resizes follow into Screen; the close button asks the application to quit.
  void Handle(const SDL_Event& event);
  void Swap();

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  void ConfirmFullscreen();
  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  int swapInterval_ = -1;
  bool fullScreen_ = false;
  uint64_t fullScreenAskedAt_ = 0;  // SDL ticks of a fullscreen request not yet seen granted
};

}  // namespace zudav
