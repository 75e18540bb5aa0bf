/*
 * Reads a material from its JSON file and registers that loader for the Material type. Keys left
 * out keep the defaults of the class, while an unknown key or a bad value refuses the whole
 * material. Errors gain context on the way out: the parameter's name first, then the material's
 * path.
 */
#include "Platform/Render/Material.h"

#include "Platform/Core/Assets.h"
#include "Platform/Serialization/AssetJson.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

float Material::GetFloat(const std::string& name) const {
  auto it = floats.find(name);
  // The same 0 comes back for a name never set and for one set to 0; looking up with find adds no
  // entry.
  return it == floats.end() ? 0.0f : it->second;
}

int Material::GetInt(const std::string& name) const {
  auto it = ints.find(name);
  return it == ints.end() ? 0 : it->second;
}

namespace {
template <class T>
void ReadNamed(std::map<std::string, T>& out, const Json& j, const char* what) {
  if (!j.is_object()) throw FieldError(std::string("\"") + what + "\" is an object of named numbers");
  AssetReadContext ctx;
  for (auto& [name, value] : j.items()) {
    try {
      Codec<T>::Read(out[name], value, ctx);
    } catch (const FieldError& e) {
      // With the path added by LoadMaterial, a message reads: material "M": floats
      // "_BlurStrength": and then the codec's reason.
      throw FieldError(std::string(what) + " \"" + name + "\": " + e.what());
    }
  }
}

std::shared_ptr<Asset> LoadMaterial(const std::string& path) {
  const Json j = ReadAssetJson("material", path);
  if (!j.is_object()) throw AssetError("material \"" + path + "\" is not a JSON object");
  auto material = std::make_shared<Material>();
  AssetReadContext ctx;
  try {
    for (auto& [key, value] : j.items()) {
      if (key == "shader") Codec<std::string>::Read(material->shader, value, ctx);
      else if (key == "texture") Codec<std::shared_ptr<Texture>>::Read(material->mainTexture, value, ctx);
      else if (key == "color") Codec<Color>::Read(material->color, value, ctx);
      else if (key == "ambient") Codec<bool>::Read(material->ambient, value, ctx);
      else if (key == "floats") ReadNamed(material->floats, value, "floats");
      else if (key == "ints") ReadNamed(material->ints, value, "ints");
      else throw FieldError("unknown key \"" + key + "\"");
    }
  } catch (const FieldError& e) {
    // Field errors know nothing of the file, so they leave here as an AssetError that names it.
    throw AssetError("material \"" + path + "\": " + e.what());
  }
  // Checked here rather than where the shader is built, so a run without a window refuses it too.
  if (!Assets::Exists("Shaders/" + material->shader + ".frag"))
    throw AssetError("material \"" + path + "\": no shader \"" + material->shader + "\" (Shaders/" + material->shader +
                     ".frag under " + Assets::root() + ")");
  return material;
}
}  // namespace

ZUDAV_REGISTER(MaterialAsset) { Assets::RegisterLoader(typeid(Material), &LoadMaterial); }

}  // namespace zudav
