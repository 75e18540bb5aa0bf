/*
 * Leaves fading copies of the object's sprite behind while isGhosting is on. Update counts time
 * and calls CreateGhost once ghostInterval has passed. Each ghost fades in a FadeAndDestroy
 * routine of its own, while ghosts_ keeps a reference to it so that OnDisable can remove the ones
 * still standing. Without a SpriteRenderer found in Start, no ghost is made.
 */
#include "Scripts/Effects/SingleScriptGhostEffect.h"

#include <algorithm>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

void SingleScriptGhostEffect::Start() { sourceSprite = GetComponent<SpriteRenderer>(); }

void SingleScriptGhostEffect::Update() {
  if (!isGhosting) return;
  timer += Time::deltaTime;
  if (timer >= ghostInterval) {
    CreateGhost();
    // The overshoot is dropped, so a frame makes at most one ghost: an interval of 0.1 s with 0.04
    // s frames gives one every 0.12 s.
    timer = 0;
  }
}

// Their fades stop with the effect, so the ghosts would otherwise stand for ever.
void SingleScriptGhostEffect::OnDisable() {
  for (auto& ghost : ghosts_.value)
    if (ghost) Destroy(*ghost);
  ghosts_.value.clear();
}

void SingleScriptGhostEffect::CreateGhost() {
  if (!sourceSprite) return;
  SceneObject& ghost = CreateObject("GhostSprite");
  ghost.transform().SetPosition(transform().position());
  ghost.transform().SetRotation(transform().rotation());
  ghost.transform().SetLocalScale(transform().localScale());
  auto& sr = ghost.AddComponent<SpriteRenderer>();
  sr.sprite = sourceSprite->sprite;
  sr.flipX = sourceSprite->flipX;
  sr.flipY = sourceSprite->flipY;
  sr.sortingLayer = sourceSprite->sortingLayer;
  // One below the source in the same layer, so the ghost is drawn behind it.
  sr.sortingOrder = sourceSprite->sortingOrder - 1;
  sr.color = ghostColor;
  auto& live = ghosts_.value;
  // References to ghosts already destroyed test false and are dropped here, which keeps the list
  // from growing with every ghost made.
  live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<SceneObject>& g) { return !g; }), live.end());
  live.emplace_back(&ghost);
  StartRoutine(FadeAndDestroy(Ref<SceneObject>(&ghost), Ref<SpriteRenderer>(&sr)));
}

Routine SingleScriptGhostEffect::FadeAndDestroy(Ref<SceneObject> obj, Ref<SpriteRenderer> sr) {
  const Color startColor = sr->color;
  float elapsedTime = 0;
  while (elapsedTime < ghostLifetime) {
    elapsedTime += Time::deltaTime;
    // The ghost may have been destroyed during the wait, so the renderer is tested again before
    // each write.
    if (!sr) co_return;
    sr->color = Color(startColor.x, startColor.y, startColor.z,
                      startColor.w * (1 - math::Clamp01(elapsedTime / ghostLifetime)));
    co_await NextFrame{};
  }
  if (obj) Destroy(*obj);
}

ZUDAV_REGISTER(SingleScriptGhostEffect) {
  Register<SingleScriptGhostEffect>("SingleScriptGhostEffect")
      .Field("ghostInterval", &SingleScriptGhostEffect::ghostInterval)
      .Field("ghostLifetime", &SingleScriptGhostEffect::ghostLifetime)
      .Field("ghostColor", &SingleScriptGhostEffect::ghostColor)
      .Field("isGhosting", &SingleScriptGhostEffect::isGhosting);
}

}  // namespace zudav
