#pragma once

namespace zudav {

// The size of what is drawn, in pixels: the window's, or --size headless (1280x720 by default).
struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  // The window follows this before each frame (the whole display, or a window); headless ignores it.
  static inline bool fullScreen = false;
  // How many times the window asked for the whole display and was refused it; each time it turns
  // fullScreen off again and stays a window.
  static inline int fullScreenRefusals = 0;
};

}  // namespace zudav
