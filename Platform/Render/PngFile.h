#pragma once
// Screenshots: RGBA pixels, the top row first, written as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace zudav {

// Throws std::runtime_error when the file cannot be written.
void SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace zudav
