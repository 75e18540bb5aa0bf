/*
 * One routine, started with the component, scales the text, waits, then hands control back to the
 * player. Derived classes supply only the hospital controller that leads to the cursor.
 */
#include "Scripts/Story/TextShrink.h"

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Player/CursorControllerScript.h"
#include "Scripts/Story/HospitalTalk.h"

namespace zudav {

void TextShrink::Start() { StartRoutine(YaziTransformKuculme()); }

Routine TextShrink::YaziTransformKuculme() {
  sure = 1;
  gecenSure = 0;
  baslangicBoyutu = yaziTransform->localScale();
  hedefBoyut = Vector3(1);
  while (gecenSure < sure) {
    gecenSure += Time::deltaTime;
    const float t = math::Clamp01(gecenSure / sure);
    // Linear from the authored scale: starting at 3, after 0.25 s it is 3 + (1 - 3) * 0.25 = 2.5.
    yaziTransform->SetLocalScale(baslangicBoyutu + (hedefBoyut - baslangicBoyutu) * t);
    co_await NextFrame{};
  }
  yaziTransform->SetLocalScale(Vector3(1));
  co_await WaitSeconds(1);
  if (buton) buton->gameObject().SetActive(true);
  // The base hospital() returns null, so the cursor is freed only where a derived class supplies a
  // controller that has its cursor reference set.
  if (HospitalTalk* scene = hospital(); scene && scene->cursorController) scene->cursorController->UnlockCursor();
}

// Registered for the fields both text shrinks share.
ZUDAV_REGISTER(TextShrink) {
  Register<TextShrink>("TextShrink").Field("yaziTransform", &TextShrink::yaziTransform).Required().Field("buton", &TextShrink::buton);
}

}  // namespace zudav
