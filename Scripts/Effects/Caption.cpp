/*
 * Finds the caption that lies beside a clip and turns it into a Caption. The clip's path gives the
 * caption's path, the text there is parsed and checked, and words in the current language then
 * replace the base ones. A clip with no caption file gives none without a word in the log, while a
 * malformed file costs one warning and also gives none.
 */
#include "Scripts/Effects/Caption.h"

#include <filesystem>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Serialization/Json.h"
#include "Scripts/Language/Language.h"

namespace zudav {

// Swaps the last extension only: "Voices/Door.big.ogg" becomes "Voices/Door.big.caption.json". The
// result has forward slashes on every platform.
std::string CaptionPath(const std::string& clipPath) {
  return std::filesystem::path(clipPath).replace_extension(".caption.json").generic_string();
}

namespace {

constexpr const char* kWants = "wants {\"speaker\": text, \"text\": text, \"range\": units, \"tr\": {\"speaker\", \"text\"}}";

// Checks and reads the words of either the whole caption or one language's block. Empty text is
// refused like missing text, and the range is left at 0 for LoadCaption to fill in.
Caption Words(const Json& j) {
  const auto text = j.find("text");
  const auto speaker = j.find("speaker");
  if (text == j.end() || !text->is_string() || text->get<std::string>().empty() ||
      (speaker != j.end() && !speaker->is_string()))
    throw std::runtime_error(kWants);
  return Caption{speaker == j.end() ? "" : speaker->get<std::string>(), text->get<std::string>()};
}

}  // namespace

std::optional<Caption> LoadCaption(const std::string& clipPath) {
  if (clipPath.empty()) return std::nullopt;
  const std::string path = CaptionPath(clipPath);
  if (!Assets::Exists(path)) return std::nullopt;
  try {
    const Json j = ParseJsonWithComments(Assets::ReadText(path));
    if (!j.is_object()) throw std::runtime_error(kWants);
    const auto range = j.find("range");
    if (range != j.end() && (!range->is_number() || range->get<float>() < 0)) throw std::runtime_error(kWants);
    Caption caption = Words(j);
    caption.range = range == j.end() ? 0.0f : range->get<float>();
    // The words in the game's language, where the caption has them.
    if (const auto translated = j.find(language::Current()); translated != j.end() && translated->is_object()) {
      // A language block must hold its own text: one without it throws, and the whole caption is
      // dropped.
      const Caption words = Words(*translated);
      caption.text = words.text;
      // Words gives "" for a missing speaker, so the base speaker stays unless the block names
      // one.
      if (translated->contains("speaker")) caption.speaker = words.speaker;
    }
    return caption;
  } catch (const JsonError& e) {
    Log::Warning("Caption " + path + " is not used: line " + std::to_string(e.line) + ": " + e.what());
    return std::nullopt;
  } catch (const std::exception& e) {
    Log::Warning("Caption " + path + " is not used: " + e.what());
    return std::nullopt;
  }
}

}  // namespace zudav
