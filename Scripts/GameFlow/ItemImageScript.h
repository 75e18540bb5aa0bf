#pragma once
// The touch controls' item button: repeats the selected slot's picture, or shows its own
// "nothing" picture while that slot is empty.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class GameControllerScript;
class RawImage;
class Texture;

class ItemImageScript : public Component {
 public:
  Ref<RawImage> sprite;
  std::shared_ptr<Texture> noItemSprite;
  std::shared_ptr<Texture> blankSprite;  // the empty slot's picture, to recognise
  Ref<GameControllerScript> gs;          // may be absent

  void Update() override;
};

}  // namespace zudav
