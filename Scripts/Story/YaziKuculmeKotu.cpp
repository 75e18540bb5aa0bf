#include "Scripts/Story/YaziKuculmeKotu.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {

ZUDAV_REGISTER(YaziKuculmeKotu) { RegisterTextShrink<YaziKuculmeKotu>("YaziKuculmeKotu"); }

}  // namespace zudav
