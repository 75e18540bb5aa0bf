/*
 * Each frame this copies the texture of the controller's selected slot onto one image, so no
 * inventory change has to notify it.
 */
#include "Scripts/GameFlow/ItemImageScript.h"

#include "Platform/Picture/Texture.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/RawImage.h"
#include "Scripts/GameFlow/GameControllerScript.h"

namespace zudav {

void ItemImageScript::Update() {
  if (!gs) {
    sprite->texture = noItemSprite;
    return;
  }
  const std::shared_ptr<Texture>& shown = gs->itemSlot[gs->itemSelected]->texture;
  // Compared by pointer, so a slot counts as empty for the very texture object in blankSprite, not
  // for a lookalike.
  sprite->texture = shown == blankSprite ? noItemSprite : shown;
}

ZUDAV_REGISTER(ItemImageScript) {
  Register<ItemImageScript>("ItemImageScript")
      .Field("sprite", &ItemImageScript::sprite).Required()
      .Field("noItemSprite", &ItemImageScript::noItemSprite)
      .Field("blankSprite", &ItemImageScript::blankSprite)
      .Field("gs", &ItemImageScript::gs);
}

}  // namespace zudav
