/*
 * Finds asset files under one root folder, reads them as bytes and shares what was loaded through
 * a cache. Load looks in the cache first and otherwise calls the loader registered for the type,
 * so that registration has to come before the type's first Load. A standard exception from a
 * loader reaches the caller as an AssetError.
 */
#include "Platform/Core/Assets.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Platform/Core/Quote.h"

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
  // The same relative path may name another file under the new root. Assets still held elsewhere
  // live on.
  State().cache.clear();
}
const std::string& Assets::root() { return State().root; }

std::string Assets::FullPath(const std::string& path) { return (std::filesystem::path(root()) / path).string(); }

bool Assets::Exists(const std::string& path) {
  std::error_code ec;
  // Links are not followed here, so a link whose target is gone counts as existing; ReadText
  // follows it and reports it as not found.
  const auto type = std::filesystem::symlink_status(FullPath(path), ec).type();
  // A name too long for the system names nothing; a folder that may not be searched may hide a
  // file, which ReadText then names.
  return type != std::filesystem::file_type::not_found && ec != std::errc::filename_too_long;
}

std::string Assets::ReadText(const std::string& path) {
  const std::string full = FullPath(path);
  const std::string asset = "asset " + Quote(path);
  std::error_code ec;
  const auto status = std::filesystem::status(full, ec);
  if (status.type() == std::filesystem::file_type::not_found || ec == std::errc::filename_too_long)
    throw AssetError(asset + " not found under " + root());
  // A pipe or a device would block the read or never end; only plain files are assets.
  if (ec == std::errc::too_many_symbolic_link_levels || (!ec && !std::filesystem::is_regular_file(status)))
    throw AssetError(asset + " is not a regular file");
  std::ifstream in(full, std::ios::binary);
  if (ec || !in) throw AssetError(asset + " cannot be read (" + (ec ? ec.message() : std::strerror(errno)) + ")");
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file marks the failure on `text`, not on `in`, so it passes this check and gives an
  // empty string.
  if (in.bad()) throw AssetError(asset + " cannot be read (" + std::strerror(errno) + ")");
  return text.str();
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { State().loaders[type] = std::move(loader); }

std::shared_ptr<Asset> Assets::Load(std::type_index type, const std::string& path) {
  AssetState& s = State();
  // The type belongs in the key because the template Load casts statically: an asset cached as one
  // type must not be handed out as another.
  auto key = std::make_pair(type, path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) throw AssetError("no loader for the asset type of \"" + path + "\"");
  std::shared_ptr<Asset> asset;
  try {
    asset = loader->second(path);
  } catch (const AssetError&) {
    // Passed on unchanged. This handler must stand before the next one, which would also catch an
    // AssetError and wrap it again.
    throw;
  } catch (const std::exception& e) {  // a value the loader's reader refused
    throw AssetError("asset \"" + path + "\": " + e.what());
  }
  if (!asset) throw AssetError("asset \"" + path + "\" could not be loaded");
  asset->path = path;
  // Stored only after success, so a path that failed is tried again at the next Load.
  s.cache[key] = asset;
  return asset;
}

void Assets::ClearCache() { State().cache.clear(); }

}  // namespace zudav
