#pragma once
// The look of the active scene: ambient light (tints materials that take it), fog and the skybox.
// A scene's "settings" block sets them when it becomes active: "ambientLight": [r, g, b, a],
// "skybox": "Materials/Sky.json", "fog": true, "fogColor": [r, g, b, a], "fogDensity": 0.02
// (exponential squared: a surface at distance d keeps exp(-(density * d)^2) of its colour).
#include <memory>

#include "Platform/Core/Math.h"
#include "Platform/Render/Material.h"

namespace zudav {

class Scene;

struct RenderSettings {
  Color ambientLight{1, 1, 1, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  std::shared_ptr<Material> skybox;

  // The settings of the running engine.
  static RenderSettings& Current();

  // Defaults, then the scene's own values; a bad value is logged and keeps its default.
  static RenderSettings Of(const Scene& scene);
};

}  // namespace zudav
