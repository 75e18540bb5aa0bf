/*
 * Registers the texture on top of the fields inherited from Graphic.
 */
#include "Platform/UI/RawImage.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(RawImage) { Register<RawImage>("RawImage").Inherits<Graphic>().Field("texture", &RawImage::texture); }

}  // namespace zudav
