#pragma once
// PNG pictures: RGBA pixels, the top row first. Reading goes through libpng, which is made and
// fuzzed for untrusted files; screenshots are written with stb_image_write.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zudav {

struct DecodedPng {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Throws std::runtime_error with libpng's reason (or the size limit's) when the bytes are not a
// readable PNG picture of at most kLargestPngSide pixels a side.
inline constexpr int kLargestPngSide = 16384;
DecodedPng DecodePng(const std::string& bytes);

// Throws std::runtime_error when the file cannot be written.
void SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace zudav
