/*
 * Registers the sprite and the fill fraction on top of the fields inherited from Graphic.
 */
#include "Platform/UI/Image.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(Image) {
  Register<Image>("Image").Inherits<Graphic>().Field("sprite", &Image::sprite).Field("fillAmount", &Image::fillAmount);
}

}  // namespace zudav
