#pragma once
// Data files under the assets folder (the installed Assets/ or --assets DIR), loaded once per path
// and shared. Each facility registers a loader for its asset types.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace zudav {

class Asset {
 public:
  virtual ~Asset() = default;
  std::string path;  // as scenes name it, relative to the assets folder
};

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Assets {
  static void SetRoot(const std::string& directory);
  static const std::string& root();
  static std::string FullPath(const std::string& path);
  // Whether anything is at the path, even what is no readable file (which ReadText then names).
  static bool Exists(const std::string& path);
  // The file's bytes. Throws AssetError, in the same words for every kind of asset, when it is
  // missing, is not a regular file (a folder, a pipe, a link that loops) or cannot be read.
  static std::string ReadText(const std::string& path);

  using Loader = std::function<std::shared_ptr<Asset>(const std::string& path)>;
  static void RegisterLoader(std::type_index type, Loader loader);
  static std::shared_ptr<Asset> Load(std::type_index type, const std::string& path);  // throws AssetError
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path));
  }
  static void ClearCache();
};

}  // namespace zudav
