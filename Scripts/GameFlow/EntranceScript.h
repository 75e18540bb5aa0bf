#pragma once
// One of the four entrance walls, lowered at the chase phase and raised at the finale.
#include <memory>

#include "Platform/Core/Component.h"

namespace zudav {

class GameControllerScript;
class Material;
class MeshRenderer;

class EntranceScript : public Component {
 public:
  Ref<GameControllerScript> gc;
  std::shared_ptr<Material> map;
  Ref<MeshRenderer> wall;

  void Lower();
  void Raise();
};

}  // namespace zudav
