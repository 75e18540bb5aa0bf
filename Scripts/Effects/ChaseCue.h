#pragma once
// Tells the player the teacher is near in the chase, before it is seen: within `range` units a
// heartbeat plays, louder and faster the nearer it is, and the view's vignette darkens on each
// beat. Nothing while the teacher cannot chase.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioSource;
class PostProcessLayer;
class SceneObject;
class VelkoScript;

class ChaseCue : public Component {
 public:
  Ref<VelkoScript> velko;
  Ref<SceneObject> player;
  Ref<AudioSource> heartbeat;  // its clip loops, one beat long
  Ref<PostProcessLayer> grading;
  float range = 60;          // where the cue begins
  float near = 10;           // where it is at its strongest
  float fasterBy = 0.6f;     // the beat's speed-up at its strongest
  float vignettePulse = 0.4f;

  // 0 out of range or while the teacher cannot chase, 1 at `near` or nearer.
  float closeness() const;

  void Start() override;
  void Update() override;

 private:
  float baseVignette_ = 0;
  float beat_ = 0;  // how far into the current beat, 0 to 1
};

}  // namespace zudav
