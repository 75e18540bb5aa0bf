/*
 * Reads a mesh from JSON with comments into positions, uvs and indices. The lists are checked for
 * type and length first, then converted element by element, with each index held against the
 * position count. Syntax, shape and range errors leave as AssetError with the mesh's path, so a
 * caller never gets a half-read mesh.
 */
#include "Platform/Serialization/MeshFile.h"

#include <string>

#include "Platform/Core/Assets.h"
#include "Platform/Serialization/Codec.h"
#include "Platform/Serialization/Json.h"

namespace zudav {

MeshFile ReadMeshFile(const std::string& path) {
  Json j;
  try {
    j = ParseJsonWithComments(Assets::ReadText(path));
  } catch (const JsonError& e) {
    throw AssetError("mesh \"" + path + "\":" + std::to_string(e.line) + ": " + e.what());
  }
  auto numbers = [&](const char* key) {
    // The contains test must come before j[key]: j is not const, and indexing a missing key would
    // insert a null.
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) throw AssetError("mesh \"" + path + "\" needs \"" + key + "\"");
    for (const Json& v : j[key])
      if (!v.is_number()) throw AssetError("mesh \"" + path + "\": \"" + key + "\" holds numbers only");
    return j[key];
  };
  const Json& positions = numbers("positions");
  const Json& indices = numbers("indices");
  const Json uvs = j.contains("uvs") ? numbers("uvs") : Json::array();
  // Rounded down, hence the remainder test below: 12 numbers make 4 positions, which call for 8 uv
  // numbers or none.
  const size_t count = positions.size() / 3;
  if (positions.size() % 3 != 0 || (!uvs.empty() && uvs.size() != count * 2) || indices.size() % 3 != 0)
    throw AssetError("mesh \"" + path + "\": positions come in threes, uvs in pairs (one a position), indices in threes");
  // Element `i` of the list under `key`, named when it is out of range.
  const auto number = [&](const Json& list, size_t i, const char* key) {
    try {
      return FileFloat(list[i]);
    } catch (const FieldError& e) {
      throw AssetError("mesh \"" + path + "\": \"" + key + "\" element " + std::to_string(i) + ": " + e.what());
    }
  };
  MeshFile mesh;
  for (size_t i = 0; i < count; ++i)
    mesh.positions.emplace_back(number(positions, i * 3, "positions"), number(positions, i * 3 + 1, "positions"),
                                number(positions, i * 3 + 2, "positions"));
  for (size_t i = 0; i * 2 < uvs.size(); ++i) mesh.uvs.emplace_back(number(uvs, i * 2, "uvs"), number(uvs, i * 2 + 1, "uvs"));
  for (const Json& index : indices) {
    // The unsigned test comes first, so -1 or 1.5 is refused before any conversion; with 4
    // positions, 0 to 3 pass.
    if (!index.is_number_unsigned() || index.get<size_t>() >= count)
      throw AssetError("mesh \"" + path + "\": an index names no position");
    mesh.indices.push_back(index.get<uint32_t>());
  }
  return mesh;
}

}  // namespace zudav
