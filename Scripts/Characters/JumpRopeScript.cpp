/*
 * Runs the rope game as a repeating cycle: a delay, a swing of one second, then a judgement of the
 * camera's jump height at the moment of impact. Update keeps the two timers, Judge sets the delay
 * before the next swing, and enabling the component restarts the count from zero.
 */
#include "Scripts/Characters/JumpRopeScript.h"

#include <string>

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Characters/PlaytimeScript.h"
#include "Scripts/Player/CameraScript.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {

namespace {
// At the moment the rope hits the ground the jump must be higher than this.
constexpr float kClearHeight = 0.2f;
}  // namespace

void JumpRopeScript::OnEnable() {
  // Nothing is swinging yet, so the swing counts as judged; otherwise Update could judge a rope
  // that has not started.
  ropeHit = true;
  jumpStarted = false;
  jumps = 0;
  jumpDelay = 1;
  ShowCount();
  cs->jumpHeight = 0;
  if (AudioSource* voice = playtime->audioDevice.get()) voice->PlayOneShot(playtime->aud_ReadyGo);
}

void JumpRopeScript::Update() {
  if (jumpDelay > 0) {
    jumpDelay -= Time::deltaTime;
  } else if (!jumpStarted) {
    jumpStarted = true;
    ropePosition = 1;
    rope->SetTrigger("ActivateJumpRope");
    ropeHit = false;
  }
  if (ropePosition > 0) ropePosition -= Time::deltaTime;
  else if (!ropeHit) Judge();
}

void JumpRopeScript::Judge() {
  ropeHit = true;
  AudioSource* voice = playtime->audioDevice.get();  // none when Playtime lacks one (it says so)
  // A height of exactly 0.2 is still a miss. The next swing then lands about 3 s later, 2 of delay
  // and 1 of swing, against 1.5 s after a success.
  if (cs->jumpHeight <= kClearHeight) {
    jumps = 0;
    ShowCount();
    jumpDelay = 2;
    if (voice) voice->PlayOneShot(playtime->aud_Oops);
  } else {
    if (voice) voice->Stop();
    ++jumps;
    ShowCount();
    jumpDelay = 0.5f;
    if (jumps >= kJumpsToWin) {
      if (voice) {
        voice->Stop();
        voice->PlayOneShot(playtime->aud_Congrats);
      }
      ps->DeactivateJumpRope();
    }
  }
  // Lets Update start the next swing once the delay set above has run out.
  jumpStarted = false;
}

void JumpRopeScript::ShowCount() { jumpCount->text = std::to_string(jumps) + "/" + std::to_string(kJumpsToWin); }

ZUDAV_REGISTER(JumpRopeScript) {
  Register<JumpRopeScript>("JumpRopeScript")
      .Field("jumpCount", &JumpRopeScript::jumpCount).Required()
      .Field("rope", &JumpRopeScript::rope).Required()
      .Field("cs", &JumpRopeScript::cs).Required()
      .Field("ps", &JumpRopeScript::ps).Required()
      .Field("playtime", &JumpRopeScript::playtime).Required()
      .Field("jumps", &JumpRopeScript::jumps)
      .Field("jumpDelay", &JumpRopeScript::jumpDelay)
      .Field("ropePosition", &JumpRopeScript::ropePosition)
      .Field("ropeHit", &JumpRopeScript::ropeHit)
      .Field("jumpStarted", &JumpRopeScript::jumpStarted);
}

}  // namespace zudav
