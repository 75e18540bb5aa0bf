#include "Platform/Render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <png.h>

#include <memory>

namespace zudav {

namespace {
// libpng's words for a file that stops early name its reader, not the file.
std::runtime_error Failure(const png_image& image) {
  const std::string message = image.message;
  if (message == "read beyond end of data") return std::runtime_error("the file ends before its picture does (cut short?)");
  return std::runtime_error(message);
}
}  // namespace

DecodedPng DecodePng(const std::string& bytes) {
  // libpng would otherwise call any other file a PNG that ends early.
  constexpr size_t kSignature = 8;
  if (bytes.size() < kSignature || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) != 0)
    throw std::runtime_error("not a PNG picture (it does not start with the PNG signature)");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Frees libpng's state on every way out, including the throws below.
  std::unique_ptr<png_image, void (*)(png_image*)> guard(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw Failure(image);
  if (image.width == 0 || image.height == 0 || image.width > kLargestPngSide || image.height > kLargestPngSide)
    throw std::runtime_error("a picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                             " is beyond " + std::to_string(kLargestPngSide) + " pixels a side");
  image.format = PNG_FORMAT_RGBA;
  DecodedPng out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) throw Failure(image);
  return out;
}

void SavePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4)
    throw std::runtime_error("a screenshot of " + std::to_string(width) + "x" + std::to_string(height) + " has the wrong size");
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace zudav
