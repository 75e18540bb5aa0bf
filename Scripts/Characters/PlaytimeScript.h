#pragma once
// Playtime: roams the hallways at `walkSpeed`, runs calling (at `runSpeed`) at a player it sees within 80 units, and holds a
// player it touches in the jump-rope game (the player's side starts it). After each game it leaves
// the player alone for 15 s.
#include <array>
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Navigation/StandingStill.h"

namespace zudav {

class AILocationSelectorScript;
class Animator;
class AudioClip;
class AudioSource;
class NavAgent;
class PlayerScript;
class SceneObject;

class PlaytimeScript : public Component {
 public:
  bool playerSeen = false;  // chasing the player
  int audVal = 0;
  Ref<Animator> animator;  // bool "disappointed"
  Ref<SceneObject> player;
  Ref<PlayerScript> ps;
  Ref<SceneObject> wanderTarget;
  Ref<AILocationSelectorScript> wanderer;
  float walkSpeed = 15;  // roaming
  float runSpeed = 20;   // after a player it sees
  float coolDown = 0;
  float playCool = 0;  // until it may play again; held at 15 during a game
  bool playerSpotted = false;
  bool jumpRopeStarted = false;
  std::array<std::shared_ptr<AudioClip>, 2> aud_Random{};
  std::shared_ptr<AudioClip> aud_Oops;
  std::shared_ptr<AudioClip> aud_LetsPlay;
  std::shared_ptr<AudioClip> aud_Congrats;
  std::shared_ptr<AudioClip> aud_ReadyGo;
  std::shared_ptr<AudioClip> aud_Sad;
  Ref<AudioSource> audioDevice;  // its own voice, which the jump-rope screen speaks through too

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // The rope was cut.
  void Disappoint();

 private:
  void Wander();
  void TargetPlayer();

  Ref<NavAgent> agent;
  StandingStill still;  // looked at once a frame, so a walk is never mistaken for a stop between two steps
  bool standingStill = false;
};

}  // namespace zudav
