/*
 * Reads an animation asset and turns a syntax error into an AssetError that starts like clip
 * "a.json":12: before the parser's message.
 */
#include "Platform/Animation/AnimationAsset.h"

namespace zudav {

Json ReadAnimationJson(const std::string& kind, const std::string& path) {
  const std::string text = Assets::ReadText(path);
  try {
    return ParseJsonWithComments(text);
  } catch (const JsonError& e) {
    throw AssetError(kind + " \"" + path + "\":" + std::to_string(e.line) + ": " + e.what());
  }
}

}  // namespace zudav
