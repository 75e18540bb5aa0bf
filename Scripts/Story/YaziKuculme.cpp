#include "Scripts/Story/YaziKuculme.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {

ZUDAV_REGISTER(YaziKuculme) { RegisterTextShrink<YaziKuculme>("YaziKuculme"); }

}  // namespace zudav
