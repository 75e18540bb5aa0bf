/*
 * Gives each fuzz input a fresh headless engine and, where needed, a file of its own among links
 * to the real assets. The engine's constructor resets process-wide state and its destructor
 * empties the caches, so that one input does not affect the next. The scratch folder is built on
 * first use and then shared by later inputs.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Platform/Core/Application.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/SceneFile.h"

namespace zudav::fuzz {
namespace fs = std::filesystem;

std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

FuzzEngine::FuzzEngine() {
  Log::SetEchoToStderr(false);
  Application::Reset();
  // Set after Reset, so the reset cannot undo it, and before the engine is created.
  Application::isHeadless = true;
  engine_ = std::make_unique<Engine>();
  UseSceneFiles(*engine_);
  Prefs::Use(std::make_unique<PrefsStore>());
}

FuzzEngine::~FuzzEngine() {
  // The engine goes first, so its objects are gone before the templates and assets they may use
  // are dropped.
  engine_.reset();
  ClearTemplates();
  Assets::ClearCache();
}

namespace {
// Removed when the process ends; a crashed run leaves it in the temporary folder.
struct ScratchDir {
  fs::path path;
  ~ScratchDir() {
    // The error_code form reports failure without throwing, since an exception leaving a
    // destructor would end the process. Links are removed without touching their targets.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Scratch() {
  // The process id in the name keeps fuzzers running side by side out of each other's folder.
  static const ScratchDir dir{[] {
    const fs::path d = fs::temp_directory_path() / ("zudav-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    for (const auto& entry : fs::directory_iterator(ZUDAV_ASSETS_DIR)) {
      // Folders the inputs write into are real folders whose files are linked one by one.
      if (entry.is_directory()) {
        fs::create_directories(d / entry.path().filename());
        for (const auto& file : fs::recursive_directory_iterator(entry.path())) {
          const fs::path to = d / fs::relative(file.path(), ZUDAV_ASSETS_DIR);
          if (file.is_directory()) fs::create_directories(to);
          else fs::create_symlink(file.path(), to);
        }
      }
    }
    return d;
  }()};
  return dir.path;
}
}  // namespace

std::string ScratchPath(const std::string& name) { return (Scratch() / name).string(); }

void UseScratchAssets(const std::string& relativePath, const std::string& text) {
  const fs::path file = Scratch() / relativePath;
  fs::create_directories(file.parent_path());
  // The path may be a link to a real asset, and opening it for writing would overwrite that asset.
  // Removing the link first makes the write create a new file.
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << text;
  Assets::SetRoot(Scratch().string());
  // Inputs reuse the same path, so a template kept from the previous text would hide the new one.
  ClearTemplates();
}

}  // namespace zudav::fuzz
