#pragma once
// An image asset: RGBA8 pixels as the file holds them, the top row first.
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Core/Assets.h"

namespace zudav {

class Texture : public Asset {
 public:
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes

  // A texture made in code (generated art, tests).
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
};

}  // namespace zudav
