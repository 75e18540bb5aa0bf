#pragma once
// How a surface or an image pass looks: a shader (a pair of GLSL files under Shaders/), a main
// texture and colour, whether the scene's ambient light tints it, and named parameters that the
// shader reads as uniforms of the same names (an image pass's ints as macros: see GlDevice). File: {"shader": "Unlit", "texture": "Textures/Wall.png",
// "color": [1, 1, 1, 1], "ambient": true, "floats": {"_BlurStrength": 0.02}, "ints": {"_Samples": 10}}.
#include <map>
#include <memory>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Picture/Texture.h"

namespace zudav {

class Material : public Asset {
 public:
  std::string shader = "Unlit";
  std::shared_ptr<Texture> mainTexture;
  Color color{1, 1, 1, 1};
  bool ambient = true;
  std::map<std::string, float> floats;
  std::map<std::string, int> ints;

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  float GetFloat(const std::string& name) const;  // 0 when never set
  void SetInt(const std::string& name, int value) { ints[name] = value; }
  int GetInt(const std::string& name) const;  // 0 when never set
  void SetColor(const Color& value) { color = value; }
};

}  // namespace zudav
