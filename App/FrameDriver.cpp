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
  for (uint64_t done = 0; (!options_.frames || done < *options_.frames) && !session.quitRequested() && !StopSignalled();
       ++done)
    session.Frame(options_.dt);
}

}  // namespace zudav
