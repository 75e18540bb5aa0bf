/*
 * Loads sprites from either a texture path or a JSON description, and converts their pixel
 * rectangle to texture coordinates. Both routes start from Of, which covers the whole texture, so
 * a JSON file overrides just the values it names before the result is checked.
 */
#include "Platform/Picture/Sprite.h"

#include "Platform/Serialization/AssetJson.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  // The size has to be read before the pointer is moved away on the next line.
  sprite->rect = Vector4(0, 0, texture->width, texture->height);
  sprite->texture = std::move(texture);
  return sprite;
}

Vector4 Sprite::uvRect() const {
  const float w = float(texture->width), h = float(texture->height);
  // Rows count downwards but v runs upwards, hence the flip. In a 200x100 texture, rect (50, 20,
  // 100, 30) gives u 0.25 to 0.75 and v 0.5 to 0.8.
  return {rect.x / w, 1 - (rect.y + rect.w) / h, (rect.x + rect.z) / w, 1 - rect.y / h};
}

namespace {
std::shared_ptr<Asset> LoadSprite(const std::string& path) {
  if (!path.ends_with(".json")) return Sprite::Of(Assets::Load<Texture>(path));
  const Json j = ReadAssetJson("sprite", path);
  if (!j.is_object() || !j.contains("texture") || !j["texture"].is_string())
    throw AssetError("sprite \"" + path + "\" needs a \"texture\" path");
  auto sprite = Sprite::Of(Assets::Load<Texture>(j["texture"].get<std::string>()));
  AssetReadContext ctx;
  try {
    if (j.contains("rect")) Codec<Vector4>::Read(sprite->rect, j["rect"], ctx);
    if (j.contains("pivot")) Codec<Vector2>::Read(sprite->pivot, j["pivot"], ctx);
    if (j.contains("pixelsPerUnit")) Codec<float>::Read(sprite->pixelsPerUnit, j["pixelsPerUnit"], ctx);
  } catch (const FieldError& e) {
    throw AssetError("sprite \"" + path + "\": " + e.what());
  }
  const Vector4& r = sprite->rect;
  if (r.x < 0 || r.y < 0 || r.z <= 0 || r.w <= 0 || r.x + r.z > sprite->texture->width ||
      r.y + r.w > sprite->texture->height)
    throw AssetError("sprite \"" + path + "\": its rect lies outside the texture");
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(sprite->pixelsPerUnit > 0)) throw AssetError("sprite \"" + path + "\": pixelsPerUnit must be above 0");
  return sprite;
}
}  // namespace

ZUDAV_REGISTER(SpriteAsset) { Assets::RegisterLoader(typeid(Sprite), &LoadSprite); }

}  // namespace zudav
