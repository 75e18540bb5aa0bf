#pragma once
// The zudav command line.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zudav {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  bool headless = false;
  bool fullscreen = false;  // --fullscreen; --windowed clears it
  bool help = false;
  std::string scene = "Warning";  // the first scene of the game
  std::optional<uint64_t> frames;  // none: until the game quits
  float dt = 1.0f / 60.0f;
  std::optional<uint64_t> seed;
  std::string prefs;   // empty: the default location
  std::string script;
  std::vector<std::string> watches;
  bool events = false;
  bool bench = false;
  std::string assets;  // empty: the installed or built Assets folder
  std::optional<std::pair<int, int>> size;
  std::string screenshot;
  bool autoplay = false;     // the bot plays
  std::string mode = "story";  // the mode the bot picks
  bool carefulBot = true;    // --bot naive: a bot that never runs from the teacher
  bool touchBot = false;     // --touch: the bot plays by touch
  std::optional<uint64_t> games;  // the bot's games before it quits; none: one headless, no end in a window
  // Frames played before the game closed itself and was started again, in a bot's run of games.
  uint64_t framesBefore = 0;
  bool console = false;  // the log console shown from the start
  bool debug = false;    // the debug panel can be opened (Tab)
};

// Throws UsageError naming the argument that is wrong.
Options ParseCommandLine(const std::vector<std::string>& arguments);
const char* UsageText();

}  // namespace zudav
