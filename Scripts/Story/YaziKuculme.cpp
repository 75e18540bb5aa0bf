/*
 * Adds the controller reference, through which the base frees the cursor, to TextShrink's
 * registration.
 */
#include "Scripts/Story/YaziKuculme.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(YaziKuculme) {
  Register<YaziKuculme>("YaziKuculme").Inherits<TextShrink>().Field("hastaneSahne", &YaziKuculme::hastaneSahne);
}

}  // namespace zudav
