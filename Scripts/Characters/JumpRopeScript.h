#pragma once
// The jump-rope screen: the rope swings again and again, and each time it hits the ground the
// player's jump must be in the air; 31 in a row set the player free, a miss starts the count again.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class Animator;
class CameraScript;
class PlayerScript;
class PlaytimeScript;
class Text;

class JumpRopeScript : public Component {
 public:
  static constexpr int kJumpsToWin = 31;

  Ref<Text> jumpCount;  // "n/31"
  Ref<Animator> rope;   // trigger "ActivateJumpRope" starts one swing, reaching the ground 1 s later
  Ref<CameraScript> cs;
  Ref<PlayerScript> ps;
  Ref<PlaytimeScript> playtime;
  int jumps = 0;
  float jumpDelay = 0;     // until the next swing starts
  float ropePosition = 0;  // until the swinging rope hits the ground
  bool ropeHit = false;    // the current swing has been judged
  bool jumpStarted = false;

  void OnEnable() override;
  void Update() override;

 private:
  void ShowCount();
  void Judge();
};

}  // namespace zudav
