#pragma once
// Animation assets (clips, controllers, curve files) are JSON with comments under the assets folder.
#include <string>

#include "Platform/Core/Assets.h"
#include "Platform/Serialization/Codec.h"
#include "Platform/Serialization/Json.h"

namespace zudav {

// The file's JSON; a missing file or a syntax error throws AssetError naming the kind, path and line.
Json ReadAnimationJson(const std::string& kind, const std::string& path);

// Values in animation files name assets by path, never objects.
struct NoObjectsContext : ReadContext {
  SceneObject* ResolveObject(const std::string&) override { return nullptr; }
};

}  // namespace zudav
