#pragma once
// The sweeper: waits at home, and every two or three minutes drives out to four hallway targets and
// back, sweeping along whatever it meets on the way.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Navigation/StandingStill.h"

namespace zudav {

class AILocationSelectorScript;
class AudioClip;
class AudioSource;
class NavAgent;
class SceneObject;

class SweepScript : public Component {
 public:
  Ref<SceneObject> wanderTarget;
  Ref<AILocationSelectorScript> wanderer;
  float coolDown = 0;  // a new target only once this has run out
  float waitTime = 0;  // until the next outing
  int wanders = 0;     // targets chosen in this outing
  bool active = false;  // on an outing
  std::shared_ptr<AudioClip> aud_Sweep;
  std::shared_ptr<AudioClip> aud_Intro;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // Out on an outing or on its way home. Standing idle in its closet it pushes nobody.
  bool Sweeping() const;
  // Whether `sweeper` (an object named "Gotta Sweep") pushes what it meets: one that is the sweeper
  // only while it sweeps.
  static bool Pushes(const SceneObject& sweeper);

 private:
  void Wander();
  void GoHome();

  // Blocked, it keeps pushing while it still moves; only on the spot this long is it stuck for good
  // (twitching there, its agent would report a speed all the while).
  static constexpr float kStuckSeconds = 10;

  Vector3 origin{0};
  StandingStill still;  // looked at once a frame
  float stillFor = 0;   // seconds it has stood still without a break
  Ref<NavAgent> agent;
  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
