/*
 * Turns paths under one assets root into shared asset objects. A single process-wide state holds
 * the root, the loader for each type and the cache. Load looks in the cache first, then runs the
 * loader registered for the type, so registration has to come before the first Load of that type.
 */
#include "Platform/Core/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zudav {
namespace {
struct AssetState {
  std::string root = ZUDAV_ASSETS_DIR;
  std::map<std::type_index, Assets::Loader> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
};
AssetState& State() {
  static AssetState state;
  return state;
}
}  // namespace

void Assets::SetRoot(const std::string& directory) {
  State().root = directory;
  // Cache keys are relative paths, so entries from the old root would otherwise answer for files
  // under the new one.
  State().cache.clear();
}
const std::string& Assets::root() { return State().root; }

std::string Assets::FullPath(const std::string& path) { return (std::filesystem::path(root()) / path).string(); }

bool Assets::Exists(const std::string& path) { return std::filesystem::is_regular_file(FullPath(path)); }

std::string Assets::ReadText(const std::string& path) {
  // A pipe or a device would block the read or never end; only plain files are assets.
  std::error_code ec;
  // With the error code, status does not throw; a missing file passes the check below and is
  // reported when the open fails.
  const auto status = std::filesystem::status(FullPath(path), ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw AssetError("asset \"" + path + "\" is not a regular file");
  std::ifstream in(FullPath(path), std::ios::binary);
  if (!in) throw AssetError("asset \"" + path + "\" not found under " + root());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { State().loaders[type] = std::move(loader); }

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path) {
  AssetState& s = State();
  // The type is part of the key: one path loaded as two types gives two separate objects.
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) throw AssetError("no loader for the asset type of \"" + path + "\"");
  std::shared_ptr<Asset> asset;
  try {
    asset = loader->second(path);
  } catch (const AssetError&) {
    throw;
  } catch (const std::exception& e) {  // a value the loader's reader refused
    throw AssetError("asset \"" + path + "\": " + e.what());
  }
  if (!asset) throw AssetError("asset \"" + path + "\" could not be loaded");
  asset->path = path;
  // Stored only on success, so a failed load is tried again on the next call.
  s.cache[key] = asset;
  return asset;
}

void Assets::ClearCache() { State().cache.clear(); }

}  // namespace zudav
