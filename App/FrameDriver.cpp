#include "App/FrameDriver.h"

#include <csignal>

#include "App/Session.h"

namespace zudav {
namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) { g_stop = 1; }

}  // namespace

void CatchStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

bool StopSignalled() { return g_stop != 0; }

void HeadlessDriver::Run(Session& session) {
  // The session's own count: a bot's run that starts the game again has fewer frames left.
  const std::optional<uint64_t> frames = session.options().frames;
  for (uint64_t done = 0; (!frames || done < *frames) && !session.quitRequested() && !StopSignalled();
       ++done)
    session.Frame(options_.dt);
}

}  // namespace zudav
