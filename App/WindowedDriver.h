#pragma once
// Frames in a window: real time between frames, the SDL input device, the sound card, vertical
// sync or the target frame rate, --screenshot of the last frame. With --bench frames run unpaced
// (no vertical sync, no target rate) so the figure is the frames' own work, drawing included.
#include "App/FrameDriver.h"

namespace zudav {

class WindowedDriver : public FrameDriver {
 public:
  explicit WindowedDriver(const Options& options);
  void Run(Session& session) override;

 private:
  Options options_;
};

}  // namespace zudav
