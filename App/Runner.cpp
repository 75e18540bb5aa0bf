#include "App/Runner.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/FrameDriver.h"
#include "App/Session.h"
#include "Platform/Core/CrashReport.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/RunLog.h"
#include "Version.h"

namespace zudav {
namespace {

// A message quotes what it was given (a scene name, a path); control characters in it are shown
// escaped so that the message stays one line.
std::string OneLine(const std::string& message) {
  std::string out;
  for (const char c : message) {
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable; the unsigned cast
    // matters where char is signed. An escape byte comes out as \x1b.
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      out += escaped;
    }
  }
  return out;
}

// The first line says what ran: the version, the assets it read and the command.
std::unique_ptr<RunLog> OpenRunLog(const Options& options, int argc, char** argv) {
  const std::string folder = DefaultRunLogFolder();
  if (folder.empty()) return nullptr;
  std::string header = "zudav " ZUDAV_VERSION ", assets in ";
  header += options.assets.empty() ? DefaultAssetsRoot() : options.assets;
  header += ", command:";
  for (int i = 0; i < argc; ++i) header += " " + OneLine(argv[i]);
  std::unique_ptr<RunLog> log = RunLog::Open(folder, header);
  if (log) ReportCrashesTo(log->fd(), log->path());
  return log;
}

}  // namespace

int RunFromCommandLine(int argc, char** argv) {
  std::unique_ptr<RunLog> log;
  try {
    const Options options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::fputs(UsageText(), stdout);
      return 0;
    }
    if (options.version) {
      std::printf("zudav %s\n", ZUDAV_VERSION);
      return 0;
    }
    log = OpenRunLog(options, argc, argv);
    std::unique_ptr<FrameDriver> driver =
        options.headless ? std::make_unique<HeadlessDriver>(options) : MakeWindowedDriver(options);
    if (!driver) {
      std::fprintf(stderr, "zudav: this build has no window yet; run with --headless\n");
      return 2;
    }
    CatchStopSignals();
    for (std::optional<Options> start = options; start && !StopSignalled();) {
      auto session = std::make_unique<Session>(*start, stdout);
      driver->Run(*session);
      if (kFramesOutliveCall && !options.headless) {
        // The browser runs the frames from here on; the game lasts as long as its page.
        (void)session.release();
        (void)driver.release();
        return 0;
      }
      start = session->NextStart();
      session->Finish();
    }
    return 0;
  } catch (const std::exception& e) {
    const std::string line = "zudav: " + OneLine(e.what());
    std::fprintf(stderr, "%s\n", line.c_str());
    if (log) log->Append(line);
    return 2;
  }
}

}  // namespace zudav
