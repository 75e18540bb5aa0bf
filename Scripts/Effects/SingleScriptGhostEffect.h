#pragma once
// While `isGhosting` is on, leaves a trail of tinted copies of its sprite that fade where they
// were made. Ghosts still fading when the effect is switched off or goes away go with it.
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"

namespace zudav {

class SceneObject;
class SpriteRenderer;

class SingleScriptGhostEffect : public Component {
 public:
  float ghostInterval = 0.05f;
  float ghostLifetime = 0.4f;
  Color ghostColor{0.5f, 0.8f, 1, 0.6f};  // tint and starting opacity
  bool isGhosting = false;                 // set by the scene or an animation

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void CreateGhost();
  Routine FadeAndDestroy(Ref<SceneObject> obj, Ref<SpriteRenderer> sr);

  Ref<SpriteRenderer> sourceSprite;
  float timer = 0;
  NotCopied<std::vector<Ref<SceneObject>>> ghosts_;
};

}  // namespace zudav
