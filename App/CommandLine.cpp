/*
 * Turns the argument list into an Options value in one left-to-right pass, then checks the rules
 * that span several options. Number and Size convert the text of a value, and a bad one becomes a
 * UsageError that quotes the text. The first problem met ends parsing, so a caller gets either
 * complete Options or an exception.
 */
#include "App/CommandLine.h"

#include "App/ParseNumber.h"

namespace zudav {
namespace {

template <class T>
T Number(const std::string& option, const std::string& text) {
  const auto value = ParseNumber<T>(text);
  if (!value) throw UsageError(option + " expects a number, not \"" + text + "\"");
  return *value;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720. In "1x2x3" the height text is "2x3",
// which ParseNumber refuses because it must use the whole text. An empty side, as in "x720", fails
// the same way. Both limits are inclusive.
std::pair<int, int> Size(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size expects WIDTHxHEIGHT, not \"" + text + "\"");
  const int width = Number<int>("--size", text.substr(0, x));
  const int height = Number<int>("--size", text.substr(x + 1));
  constexpr int kLargest = 16384;
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest)
    throw UsageError("--size must be between 1x1 and 16384x16384, not \"" + text + "\"");
  return {width, height};
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& arguments) {
  Options o;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Takes the next argument and moves i onto it, so the loop doesn't read the value as an
    // option. It isn't checked for leading dashes: "--scene --debug" names a scene "--debug". arg
    // stays bound to the option itself, so messages still name the option after i has moved.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(arg + " expects a value");
      return arguments[++i];
    };
    // A repeated option overwrites the earlier value, except --watch, which collects. --help only
    // sets a flag, so a bad argument after it still throws.
    if (arg == "--headless") o.headless = true;
    else if (arg == "--windowed") o.fullscreen = false;
    else if (arg == "--fullscreen") o.fullscreen = true;
    else if (arg == "--events") o.events = true;
    else if (arg == "--bench") o.bench = true;
    else if (arg == "--console") o.console = true;
    else if (arg == "--debug") o.debug = true;
    else if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--scene") o.scene = value();
    else if (arg == "--frames") o.frames = Number<uint64_t>(arg, value());
    else if (arg == "--seed") o.seed = Number<uint64_t>(arg, value());
    else if (arg == "--prefs") o.prefs = value();
    else if (arg == "--script") o.script = value();
    else if (arg == "--watch") o.watches.push_back(value());
    else if (arg == "--assets") o.assets = value();
    else if (arg == "--size") o.size = Size(value());
    else if (arg == "--screenshot") o.screenshot = value();
    else if (arg == "--autoplay") o.autoplay = true;
    else if (arg == "--mode") {
      o.mode = value();
      if (o.mode != "story" && o.mode != "endless") throw UsageError("--mode expects story or endless, not \"" + o.mode + "\"");
    } else if (arg == "--bot") {
      const std::string kind = value();
      if (kind != "careful" && kind != "naive") throw UsageError("--bot expects careful or naive, not \"" + kind + "\"");
      o.carefulBot = kind == "careful";
    } else if (arg == "--touch") {
      o.touchBot = true;
    } else if (arg == "--games") {
      o.games = Number<uint64_t>(arg, value());
      // Session passes 0 to the bot for a run without an end, so 0 can't also be a count given by
      // the user.
      if (*o.games == 0) throw UsageError("--games expects at least 1");
    } else if (arg == "--dt") {
      o.dt = Number<float>(arg, value());
      // A longer frame than a second would only be cut to the longest frame the game allows.
      if (!(o.dt > 0 && o.dt <= 1)) throw UsageError("--dt expects a number of seconds above 0 and at most 1");
    } else {
      throw UsageError("unknown argument \"" + arg + "\"");
    }
  }
  // These wait until the loop is over because the options may come in either order. The scene has
  // a default, so it is empty only when an empty value was given.
  if (o.scene.empty()) throw UsageError("--scene expects a scene name");
  if (o.frames && *o.frames == 0) throw UsageError("--frames expects at least 1");
  if (o.headless && !o.screenshot.empty()) throw UsageError("--screenshot needs a window; leave out --headless");
  return o;
}

// Written by hand apart from the parser, so a new option has to be added in both places.
const char* UsageText() {
  return "usage:\n"
         "  zudav [--scene NAME] [--windowed|--fullscreen] [--size WxH] [--assets DIR] [--prefs FILE] [--seed N]\n"
         "        [--console] [--debug]\n"
         "  zudav --headless [--scene NAME] [--frames N] [--dt SECONDS] [--seed N] [--prefs FILE]\n"
         "        [--script FILE] [--watch PATH]... [--events] [--bench] [--assets DIR] [--size WxH]\n"
         "        [--console] [--debug]\n"
         "  zudav --scene NAME --frames N --screenshot FILE.png\n"
         "  zudav --autoplay [--headless] [--mode story|endless] [--bot careful|naive] [--touch] [--seed N]\n"
         "        [--frames N] [--games N] [--events]\n";
}

}  // namespace zudav
