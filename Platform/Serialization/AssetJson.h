#pragma once
// Asset files (materials, sprites, meshes, animation clips and controllers) are JSON with comments whose values are read with the
// same codecs as scene fields; they name assets by path but never objects.
#include <string>

#include "Platform/Core/Assets.h"
#include "Platform/Serialization/Codec.h"
#include "Platform/Serialization/Json.h"

namespace zudav {

// The file's JSON; a syntax error throws AssetError naming the kind, the path and the line.
Json ReadAssetJson(const std::string& kind, const std::string& path);

struct AssetReadContext : ReadContext {
  SceneObject* ResolveObject(const std::string&) override { return nullptr; }
};

}  // namespace zudav
