#pragma once
// What the fuzz targets share: a quiet engine per input, and a scratch assets folder in which an
// input becomes a file beside the game's own assets.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Core/Engine.h"

namespace zudav::fuzz {

std::string Text(const uint8_t* data, size_t size);

// A fresh engine reading the game's assets, with an empty preference store in memory and the log
// silenced (a bad input is expected to be logged).
class FuzzEngine {
 public:
  FuzzEngine();
  ~FuzzEngine();
  Engine& engine() { return *engine_; }

 private:
  std::unique_ptr<Engine> engine_;
};

// A folder that mirrors the game's assets folder (its subfolders linked in) with `relativePath`
// holding `text`; it becomes the assets root. The same folder serves every input of the process.
void UseScratchAssets(const std::string& relativePath, const std::string& text);
std::string ScratchPath(const std::string& name);

}  // namespace zudav::fuzz

// Each target defines its body with ZUDAV_FUZZ_TARGET { ... } over `data` and `size`.
#define ZUDAV_FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
