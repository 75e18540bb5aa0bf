#pragma once
// What the bot measures of one game: how it ended, how far it got, and the two things a fair game
// must never do to a player: a hunter that stands still while it may chase, a player held for good.
#include <optional>
#include <string>

#include "App/JsonLines.h"
#include "Platform/Core/Math.h"

namespace zudav {

// A stretch of game time during which something holds: its total and its longest run.
class Stretch {
 public:
  void Add(bool holds, float seconds);
  float total() const { return total_; }
  float longest() const { return longest_; }

 private:
  float total_ = 0, current_ = 0, longest_ = 0;
};

struct BotRecord {
  std::string mode;
  uint64_t seed = 0;
  std::string outcome;  // "won", "caught", "car", "time up", or the scene the game left for
  int notebooks = 0;
  float seconds = 0;    // of game time in the school
  std::optional<float> firstCatch;  // seconds into the game
  std::optional<float> chase;       // seconds into the game when the teacher was let loose
  Stretch teacherStill;  // the teacher may chase and does not move
  Stretch held;          // the bot wants to move and the player cannot
  float distance = 0;    // walked by the player

  JsonLine ToJson() const;
};

}  // namespace zudav
