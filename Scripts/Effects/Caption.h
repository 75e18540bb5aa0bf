#pragma once
// A clip's caption: who speaks and what is heard, kept beside the sound as
// <clip without its extension>.caption.json, e.g. Sounds/Voices/Velko/Welcome.caption.json:
//   {"speaker": "Mr. Velko", "text": "Hello, and welcome to my school.", "range": 60}
// "speaker" may be left out for a sound no one says ("[A door opens]"); "range" (world units from
// the listener) may be left out for a sound heard everywhere. A language's code ("tr") may hold the
// words (and speaker) in that language, shown when the game is in it:
//   "tr": {"speaker": "Bay Velko", "text": "Merhaba, okuluma hoş geldin."}
#include <optional>
#include <string>

namespace zudav {

struct Caption {
  std::string speaker;
  std::string text;
  float range = 0;  // 0: heard at any distance
};

// Where the caption of a clip lives, relative to the assets folder.
std::string CaptionPath(const std::string& clipPath);

// The caption of the clip at `clipPath`, or none. A caption file that cannot be read is logged
// as a warning and counts as none.
std::optional<Caption> LoadCaption(const std::string& clipPath);

}  // namespace zudav
