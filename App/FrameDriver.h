#pragma once
// What drives a session's frames: the headless loop here, a window's loop where there is one.
#include <memory>

#include "App/CommandLine.h"

namespace zudav {

class Session;

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // Runs frames until --frames are done or the game quits; the session then finishes the run.
  virtual void Run(Session& session) = 0;
};

// Frames of --dt seconds as both real and game time, as fast as they go.
class HeadlessDriver : public FrameDriver {
 public:
  explicit HeadlessDriver(const Options& options) : options_(options) {}
  void Run(Session& session) override;

 private:
  Options options_;
};

// The window's driver; none until the window lands (WindowedDriver.cpp).
std::unique_ptr<FrameDriver> MakeWindowedDriver(const Options& options);

// Set once SIGINT or SIGTERM arrives; a driver then ends the run the way quitting does.
void CatchStopSignals();
bool StopSignalled();

}  // namespace zudav
