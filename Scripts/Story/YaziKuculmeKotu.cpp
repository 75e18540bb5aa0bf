/*
 * Registers the bad ending's controller reference on top of what TextShrink registers for both.
 */
#include "Scripts/Story/YaziKuculmeKotu.h"

#include "Platform/Serialization/Registry.h"

namespace zudav {

ZUDAV_REGISTER(YaziKuculmeKotu) {
  Register<YaziKuculmeKotu>("YaziKuculmeKotu").Inherits<TextShrink>().Field("hastaneSahne", &YaziKuculmeKotu::hastaneSahne);
}

}  // namespace zudav
