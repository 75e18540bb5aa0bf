#pragma once
// A driver that plays the game from its first screen to a game's end through the input layer alone,
// as a person would (keys, the mouse axis, the pointer and its clicks), and reports what happened.
#include <memory>
#include <string>

#include "App/Bot/BotInput.h"
#include "App/Bot/BotRecord.h"
#include "App/JsonLines.h"

namespace zudav {

class SchoolPlay;

struct BotOptions {
  std::string mode = "story";  // or "endless"
  bool careful = true;         // a careless bot never runs from the teacher
  bool touch = false;          // it plays through the on-screen touch controls, taps on the menus
  uint64_t seed = 0;
  bool events = false;         // its decisions as event lines
  uint64_t games = 1;          // it quits after this many; 0: it plays on (a window's attract mode)
  float frameSeconds = 1.0f / 60;
  uint64_t framesBefore = 0;   // of this run, before the game closed itself and was started again
};

class Bot {
 public:
  Bot(BotOptions options, ScriptedInputDevice& device, JsonLines& out);
  ~Bot();

  // Looks at the scene as the last frame left it and decides the input of `frame`.
  void BeforeFrame(uint64_t frame);
  // The line of a game still running when the run ends.
  void Finish();
  // A person pressed something: the bot lets go and stays out of the way.
  void HandBack();
  bool playing() const { return !handedBack_; }
  // Games still to play once this start of the game is over (0: none, or no limit in a window).
  uint64_t gamesPlayed() const { return played_; }
  uint64_t gamesLeft() const { return options_.games > played_ ? options_.games - played_ : 0; }

 private:
  void Menus();
  void EndGame(const std::string& outcome);
  void ReportMemory(uint64_t frame);

  BotOptions options_;
  BotInput input_;
  JsonLines& out_;
  std::unique_ptr<SchoolPlay> school_;
  BotRecord record_;
  std::string scene_;
  std::string winScene_;  // where a won game goes
  double sceneSince_ = 0;
  int menuStep_ = 0;
  bool handedBack_ = false;
  bool gameRunning_ = false;
  uint64_t played_ = 0;
  bool firstMinuteReported_ = false;
};

}  // namespace zudav
