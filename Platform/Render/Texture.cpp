/*
 * Creates textures as four bytes per pixel, either from given pixels or from an image file decoded
 * by stb_image. Both ways go through FromPixels, which checks the size. The stb_image
 * implementation is compiled here and must be defined in only one source file of the program.
 */
#include "Platform/Render/Texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "Platform/Serialization/Registry.h"

namespace zudav {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Widened before multiplying, so large sizes do not overflow int. A 2 by 2 texture needs 16
  // bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    throw AssetError("texture pixels do not match " + std::to_string(width) + "x" + std::to_string(height));
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  texture->pixels = std::move(rgba);
  return texture;
}

namespace {
std::shared_ptr<Asset> LoadTexture(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb_image convert to RGBA whatever the file holds; `channels` still reports
  // the file's own count.
  stbi_uc* data = stbi_load(Assets::FullPath(path).c_str(), &width, &height, &channels, 4);
  if (!data) throw AssetError("texture \"" + path + "\": " + stbi_failure_reason());
  std::vector<uint8_t> rgba(data, data + static_cast<size_t>(width) * height * 4);
  stbi_image_free(data);
  return Texture::FromPixels(width, height, std::move(rgba));
}
}  // namespace

ZUDAV_REGISTER(TextureAsset) { Assets::RegisterLoader(typeid(Texture), &LoadTexture); }

}  // namespace zudav
