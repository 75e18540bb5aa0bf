/*
 * Creates textures from raw RGBA bytes or decoded PNG files; both ways end in FromPixels, which
 * checks that the buffer fits the dimensions.
 */
#include "Platform/Picture/Texture.h"

#include "Platform/Render/PngFile.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Widening before multiplying keeps large dimensions from overflowing int. Empty images are
  // refused as well.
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
  const std::string bytes = Assets::ReadText(path);
  try {
    DecodedPng png = DecodePng(bytes);
    return Texture::FromPixels(png.width, png.height, std::move(png.rgba));
  } catch (const AssetError&) {
    // An AssetError passes through unchanged; other exceptions are turned into one that names the
    // path.
    throw;
  } catch (const std::exception& e) {
    throw AssetError("texture \"" + path + "\": " + e.what());
  }
}
}  // namespace

ZUDAV_REGISTER(TextureAsset) { Assets::RegisterLoader(typeid(Texture), &LoadTexture); }

}  // namespace zudav
