/*
 * Draws a fresh offset each frame and adds it to the fixed initialPosition, so the jitter does not
 * build up into a drift. OnEnable puts the element on its anchor, dropping any authored offset;
 * without a RectTransform it warns and Update does nothing.
 */
#include "Scripts/Effects/ShakingScript.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/RectTransform.h"

namespace zudav {

void ShakingScript::OnEnable() {
  rectTransform = GetComponent<RectTransform>();
  if (!rectTransform) {
    Log::Warning("ShakingScript on \"" + gameObject().name + "\" needs a RectTransform to shake");
    return;
  }
  rectTransform->SetAnchoredPosition(Vector2(0));
  initialPosition = Vector2(0);
}

void ShakingScript::Update() {
  if (!rectTransform) return;
  const float x = Random::Range(-Intensity, Intensity);
  const float y = Random::Range(-Intensity, Intensity);
  rectTransform->SetAnchoredPosition(initialPosition + Vector2(x, y));
}

ZUDAV_REGISTER(ShakingScript) { Register<ShakingScript>("ShakingScript").Field("Intensity", &ShakingScript::Intensity); }

}  // namespace zudav
