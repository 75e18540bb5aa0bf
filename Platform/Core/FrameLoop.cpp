#include "Platform/Core/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <exception>
#endif

namespace zudav {

#ifdef __EMSCRIPTEN__
namespace {
struct Loop {
  std::function<bool()> frame;
  std::function<void()> finish;
};

// A frame that throws ends the game as it ends the desktop's run: with the error on stderr.
void Step(void* data) {
  auto* loop = static_cast<Loop*>(data);
  try {
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    loop->finish();
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    std::fprintf(stderr, "zudav: %s\n", e.what());
  }
  delete loop;
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
}
}  // namespace

void RunFrames(std::function<bool()> frame, std::function<void()> finish) {
  // 0 frames a second: the browser's own pace (requestAnimationFrame); false: this call returns.
  emscripten_set_main_loop_arg(Step, new Loop{std::move(frame), std::move(finish)}, 0, false);
}
#else
void RunFrames(std::function<bool()> frame, std::function<void()> finish) {
  while (frame()) {
  }
  finish();
}
#endif

}  // namespace zudav
