#include "Scripts/Effects/Caption.h"

#include <filesystem>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Serialization/Json.h"

namespace zudav {

std::string CaptionPath(const std::string& clipPath) {
  return std::filesystem::path(clipPath).replace_extension(".caption.json").generic_string();
}

std::optional<Caption> LoadCaption(const std::string& clipPath) {
  if (clipPath.empty()) return std::nullopt;
  const std::string path = CaptionPath(clipPath);
  if (!Assets::Exists(path)) return std::nullopt;
  try {
    const Json j = Json::parse(Assets::ReadText(path));
    const auto text = j.find("text");
    const auto speaker = j.find("speaker");
    const auto range = j.find("range");
    if (!j.is_object() || text == j.end() || !text->is_string() || text->get<std::string>().empty() ||
        (speaker != j.end() && !speaker->is_string()) ||
        (range != j.end() && (!range->is_number() || range->get<float>() < 0)))
      throw std::runtime_error("wants {\"speaker\": text, \"text\": text, \"range\": units}");
    return Caption{speaker == j.end() ? "" : speaker->get<std::string>(), text->get<std::string>(),
                   range == j.end() ? 0.0f : range->get<float>()};
  } catch (const std::exception& e) {
    Log::Warning("Caption " + path + " is not used: " + e.what());
    return std::nullopt;
  }
}

}  // namespace zudav
