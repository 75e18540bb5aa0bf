/*
 * Parses an asset's text; an error from Assets::ReadText that is not a JsonError passes through
 * unchanged.
 */
#include "Platform/Serialization/AssetJson.h"

namespace zudav {

Json ReadAssetJson(const std::string& kind, const std::string& path) {
  try {
    return ParseJsonWithComments(Assets::ReadText(path));
  } catch (const JsonError& e) {
    throw AssetError(kind + " \"" + path + "\":" + std::to_string(e.line) + ": " + e.what());
  }
}

}  // namespace zudav
