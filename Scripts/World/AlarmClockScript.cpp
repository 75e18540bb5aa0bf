/*
 * Two timers run side by side from the start: one leads to the ring, the other to the clock's
 * removal 5 s later.
 */
#include "Scripts/World/AlarmClockScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Characters/VelkoScript.h"

namespace zudav {
namespace {
constexpr float kAlarmPriority = 8;
}

void AlarmClockScript::Start() {
  // Replaces whatever value timeLeft was loaded with.
  timeLeft = 30;
  lifeSpan = 35;
}

void AlarmClockScript::Update() {
  // The ring comes on the frame after timeLeft drops below zero, and rang keeps later frames from
  // repeating it.
  if (timeLeft >= 0) timeLeft -= Time::deltaTime;
  else if (!rang) Alarm();
  if (lifeSpan >= 0) lifeSpan -= Time::deltaTime;
  else Destroy(gameObject());
}

void AlarmClockScript::Alarm() {
  // Set here rather than in Update, so calling the operation early also uses up the timed ring.
  rang = true;
  if (velko && velko->isActiveAndEnabled()) velko->Hear(transform().position(), kAlarmPriority);
  audioDevice->clip = ring;
  audioDevice->loop = false;
  audioDevice->Play();
}

ZUDAV_REGISTER(AlarmClockScript) {
  Register<AlarmClockScript>("AlarmClockScript")
      .Field("timeLeft", &AlarmClockScript::timeLeft)
      .Field("velko", &AlarmClockScript::velko)
      .Field("ring", &AlarmClockScript::ring).Required()
      .Field("audioDevice", &AlarmClockScript::audioDevice).Required()
      .Operation("Alarm", &AlarmClockScript::Alarm);
}

}  // namespace zudav
