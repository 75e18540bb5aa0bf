/*
 * Sums how long a condition has held and turns one game's measures into a single JSON line, in
 * which an optional time that was not set is written as null.
 */
#include "App/Bot/BotRecord.h"

#include <algorithm>

namespace zudav {

void Stretch::Add(bool holds, float seconds) {
  if (!holds) {
    current_ = 0;
    return;
  }
  total_ += seconds;
  // Samples of 0.5, 0.5, a false one, then 0.5 give a total of 1.5 and a longest run of 1.0.
  current_ += seconds;
  longest_ = std::max(longest_, current_);
}

JsonLine BotRecord::ToJson() const {
  JsonLine game{{"mode", mode},
                {"seed", seed},
                {"outcome", outcome},
                {"notebooks", notebooks},
                {"seconds", seconds},
                {"first_catch_seconds", firstCatch ? JsonLine(*firstCatch) : JsonLine(nullptr)},
                {"chase_seconds", chase ? JsonLine(*chase) : JsonLine(nullptr)},
                {"teacher_still_seconds", teacherStill.total()},
                {"teacher_still_longest", teacherStill.longest()},
                {"held_seconds", held.total()},
                {"held_longest", held.longest()},
                {"distance", distance}};
  return ShortFloats(JsonLine{{"bot", game}});
}

}  // namespace zudav
