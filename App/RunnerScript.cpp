/*
 * Reads a runner script line by line into ScriptCommands, kept in the order of the text rather
 * than by frame. ParseRunnerScript strips the comment from each line and hands the rest to
 * ParseLine through a Reader, a cursor that gives out words, paths and the remaining text.
 * Problems inside a line are thrown as LineError, which knows nothing of its position;
 * ParseRunnerScript adds the label and line number and rethrows it as ScriptError. The first bad
 * line ends the parse.
 */
#include "App/RunnerScript.h"

#include <SDL.h>

#include <cctype>

#include "App/ParseNumber.h"
#include "Platform/Core/Quote.h"

namespace zudav {
namespace {

// Stays within this parser: ParseRunnerScript catches it. An exception of another type thrown
// while parsing a line would get out without the line number, which is why JSON and path errors
// are converted to this one.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The line up to a '#' that is not inside double quotes.
std::string WithoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Inside quotes a backslash also skips the character after it, so an escaped quote doesn't end
    // the quoted part. In "a\"#b" the '#' is therefore kept. Outside quotes a backslash is an
    // ordinary character.
    if (line[i] == '\\' && quoted) ++i;
    else if (line[i] == '"') quoted = !quoted;
    else if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// Holds one line and a position that only moves forward and never passes the end of the text. Each
// call consumes what it returns, so the order of calls in ParseLine is the grammar of a command.
class Reader {
 public:
  explicit Reader(std::string text) : text_(std::move(text)) {}

  bool AtEnd() {
    SkipSpace();
    return at_ >= text_.size();
  }
  // A word up to the next blank, or a double-quoted text.
  std::string Word(const char* what) {
    if (AtEnd()) throw LineError(std::string("expected ") + what);
    // Quotes count only at the start of a word; further in, they are ordinary characters.
    if (text_[at_] == '"') return Quoted(what);
    const size_t from = at_;
    while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    return text_.substr(from, at_ - from);
  }
  // A path: quoted, or the rest of the line when `toEnd`, else one word.
  std::string Path(bool toEnd) {
    if (AtEnd()) throw LineError("expected a path");
    // Only an unquoted path with toEnd set may contain blanks. A quoted one stops at its closing
    // quote, and End then rejects anything after it.
    if (text_[at_] == '"' || !toEnd) return Word("a path");
    return Rest();
  }
  // Trims blanks at both ends, including the '\r' of a CRLF line, and leaves the reader at its
  // end. The result is empty when nothing is left.
  std::string Rest() {
    SkipSpace();
    std::string rest = text_.substr(at_);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    at_ = text_.size();
    return rest;
  }
  void End() {
    if (!AtEnd()) throw LineError("unexpected " + Quote(Rest()) + " at the end");
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  std::string Quoted(const char* what) {
    // A JSON string, so that a quote or a backslash can be written escaped.
    size_t end = at_ + 1;
    while (end < text_.size() && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
    // An escape steps over two characters, so a backslash as the last character can carry the scan
    // past the end of the text; hence >= rather than ==.
    if (end >= text_.size()) throw LineError(std::string("unterminated quotes in ") + what);
    // The literal keeps both of its quotes, since the JSON parser needs them to see a string.
    const std::string literal = text_.substr(at_, end + 1 - at_);
    at_ = end + 1;
    try {
      return Json::parse(literal).get<std::string>();
    } catch (const Json::exception&) {
      throw LineError(std::string("bad escape in ") + what);
    }
  }

  std::string text_;
  size_t at_ = 0;
};

// Separates text that is no number from a number the type can't hold: 99999999999999999999 as a
// frame is reported as too large, while "abc" gives "expected a frame number".
template <class T>
T Number(const std::string& word, const char* what) {
  const auto value = ParseNumber<T>(word);
  if (!value) {
    const std::string reason = NotANumberReason<T>(word);
    if (reason == "not a number") throw LineError(std::string("expected ") + what + ", not " + Quote(word));
    throw LineError(Quote(word) + " is " + reason + " for " + what);
  }
  return *value;
}

bool DownOrUp(Reader& r) {
  const std::string word = r.Word("down or up");
  if (word != "down" && word != "up") throw LineError("expected down or up, not " + Quote(word));
  return word == "down";
}

Json JsonValue(const std::string& text, const char* what) {
  try {
    return Json::parse(text);
  } catch (const Json::exception&) {
    throw LineError(std::string("expected ") + what + " in JSON, not " + Quote(text));
  }
}

// Runs one of PropertyPath's factories and turns its PathError into a LineError, so that a
// malformed path is reported with its script line before the run starts.
template <class F>
auto Checked(F make, const std::string& text) {
  try {
    return make(text);
  } catch (const PathError& e) {
    throw LineError(e.what());
  }
}

// Reads the frame and the verb, then whatever that verb needs. Most branches fall through to End,
// which rejects leftover words; set and call return early because Rest has already taken the whole
// line.
ScriptCommand ParseLine(Reader& r, int line) {
  const std::string frameWord = r.Word("a frame number");
  const auto frame = Number<uint64_t>(frameWord, "a frame number");
  if (frame == 0) throw LineError("frames count from 1");
  const std::string verb = r.Word("a command");
  ScriptCommand command{frame, line, {}};
  if (verb == "key") {
    const std::string name = r.Word("a key name");
    const auto key = ParseKeyCode(name);
    if (!key) throw LineError("unknown key name " + Quote(name));
    // Braces evaluate their parts from left to right, and the key name was read above, so down or
    // up is the next word taken.
    command.action = InputCommand{KeyCommand{*key, DownOrUp(r)}};
  } else if (verb == "button") {
    const std::string name = r.Word("a button name");
    const auto button = FindInputButton(name);
    if (!button) throw LineError("unknown button " + Quote(name) + " (Fire1, Fire2 or Run)");
    command.action = InputCommand{ButtonCommand{*button, DownOrUp(r)}};
  } else if (verb == "axis") {
    const std::string name = r.Word("an axis name");
    const auto axis = FindInputAxis(name);
    if (!axis) throw LineError("unknown axis " + Quote(name) + " (\"Mouse X\", \"Mouse ScrollWheel\", Forward or Strafe)");
    command.action = InputCommand{AxisCommand{*axis, Number<float>(r.Word("a value"), "a number")}};
  } else if (verb == "pointer") {
    const float x = Number<float>(r.Word("x"), "a number");
    const float y = Number<float>(r.Word("y"), "a number");
    command.action = InputCommand{PointerCommand{{x, y}}};
  } else if (verb == "touch") {
    const auto finger = Number<int64_t>(r.Word("a finger number"), "a finger number");
    const std::string phase = r.Word("down, move or up");
    if (phase != "down" && phase != "move" && phase != "up")
      throw LineError("expected down, move or up, not " + Quote(phase));
    const float x = Number<float>(r.Word("x"), "a number");
    const float y = Number<float>(r.Word("y"), "a number");
    const TouchPhase p = phase == "down" ? TouchPhase::Down : phase == "move" ? TouchPhase::Move : TouchPhase::Up;
    command.action = InputCommand{TouchCommand{finger, p, {x, y}}};
  } else if (verb == "set") {
    PropertyPath path = Checked(PropertyPath::Value, r.Path(false));
    // The value is the rest of the line, so JSON with blanks in it needs no extra quoting. A plain
    // string still needs its JSON quotes.
    const std::string value = r.Rest();
    if (value.empty()) throw LineError("expected a JSON value");
    command.action = SetCommand{std::move(path), JsonValue(value, "a value")};
    return command;
  } else if (verb == "call") {
    PropertyPath path = Checked(PropertyPath::Call, r.Path(false));
    const std::string argument = r.Rest();
    // With no argument the command carries a JSON null, the same as when null is written out.
    command.action = CallCommand{std::move(path), argument.empty() ? Json() : JsonValue(argument, "an argument")};
    return command;
  } else if (verb == "watch") {
    command.action = WatchCommand{Checked(PropertyPath::Value, r.Path(true))};
  } else if (verb == "pad") {
    const std::string kind = r.Word("button or axis");
    const std::string name = r.Word("a pad button or axis name");
    PadCommand pad;
    if (kind == "button") {
      // SDL looks the name up in its own list of controller names, so the spellings accepted here
      // are SDL's.
      pad.index = SDL_GameControllerGetButtonFromString(name.c_str());
      if (pad.index == SDL_CONTROLLER_BUTTON_INVALID) throw LineError("unknown pad button " + Quote(name));
      pad.down = DownOrUp(r);
    } else if (kind == "axis") {
      pad.isButton = false;
      pad.index = SDL_GameControllerGetAxisFromString(name.c_str());
      if (pad.index == SDL_CONTROLLER_AXIS_INVALID) throw LineError("unknown pad axis " + Quote(name));
      pad.value = Number<float>(r.Word("a value"), "a number");
      // Both ends are allowed: -1 and 1 pass, 1.5 is refused.
      if (!(pad.value >= -1 && pad.value <= 1)) throw LineError("a pad axis goes from -1 to 1");
    } else {
      throw LineError("expected button or axis after pad, not " + Quote(kind));
    }
    command.action = pad;
  } else {
    throw LineError("unknown command " + Quote(verb) + " (key, button, axis, pointer, touch, set, call, watch or pad)");
  }
  r.End();
  return command;
}

}  // namespace

std::vector<ScriptCommand> ParseRunnerScript(const std::string& text, const std::string& fileLabel) {
  std::vector<ScriptCommand> commands;
  size_t from = 0;
  // With <= the text after a final newline counts as one more, empty line, which is skipped. For
  // "a\nb" from goes 0, 2, 4 and the loop stops, since 4 is past the size of 3. Blank and comment
  // lines still raise the line number, so messages match what an editor shows.
  for (int line = 1; from <= text.size(); ++line) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    Reader r(WithoutComment(text.substr(from, end - from)));
    from = end + 1;
    if (r.AtEnd()) continue;
    try {
      commands.push_back(ParseLine(r, line));
    } catch (const LineError& e) {
      throw ScriptError(fileLabel + ":" + std::to_string(line) + ": " + e.what());
    }
  }
  return commands;
}

}  // namespace zudav
