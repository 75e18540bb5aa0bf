/*
 * Changes only the alpha of a text: hidden at the start, then run from 1 to 0 by a routine for
 * each FadeOut call.
 */
#include "Scripts/Story/TextFadeOut.h"

#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"

namespace zudav {

void TextFadeOut::Start() {
  if (!text) text = GetComponent<Text>();
  originalColor = text->color;
  SetAlpha(0);
}

void TextFadeOut::FadeOut() { StartRoutine(Fade()); }

// Starts fully opaque whatever the authored alpha was.
Routine TextFadeOut::Fade() {
  SetAlpha(1);
  float elapsed = 0;
  while (elapsed < fadeDuration) {
    elapsed += Time::deltaTime;
    // With a duration of 2, alpha is 0.75 after 0.5 s; the clamp stops a long last frame from
    // going below 0.
    SetAlpha(1 - math::Clamp01(elapsed / fadeDuration));
    co_await NextFrame{};
  }
  // Hides the text even when the duration is 0 and the loop never runs.
  SetAlpha(0);
}

void TextFadeOut::SetAlpha(float alpha) { text->color = Color(originalColor.x, originalColor.y, originalColor.z, alpha); }

ZUDAV_REGISTER(TextFadeOut) {
  Register<TextFadeOut>("TextFadeOut")
      .Field("text", &TextFadeOut::text)
      .Field("fadeDuration", &TextFadeOut::fadeDuration)
      .Operation("FadeOut", &TextFadeOut::FadeOut);
}

}  // namespace zudav
