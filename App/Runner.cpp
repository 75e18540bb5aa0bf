#include "App/Runner.h"

#include <cstdio>
#include <string>
#include <vector>

#include "App/FrameDriver.h"
#include "App/Session.h"

namespace zudav {

int RunFromCommandLine(int argc, char** argv) {
  try {
    const Options options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::fputs(UsageText(), stdout);
      return 0;
    }
    std::unique_ptr<FrameDriver> driver =
        options.headless ? std::make_unique<HeadlessDriver>(options) : MakeWindowedDriver(options);
    if (!driver) {
      std::fprintf(stderr, "zudav: this build has no window yet; run with --headless\n");
      return 2;
    }
    CatchStopSignals();
    Session session(options, stdout);
    driver->Run(session);
    session.Finish();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zudav: %s\n", e.what());
    return 2;
  }
}

}  // namespace zudav
