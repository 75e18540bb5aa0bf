#pragma once
// The placed alarm clock: rings once a little over 30 s after it was put down, which the teacher
// hears from anywhere, and vanishes a little over 35 s after, cutting the ring off.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;
class VelkoScript;

class AlarmClockScript : public Component {
 public:
  float timeLeft = 0;
  Ref<VelkoScript> velko;  // set by whoever places the clock; none hears nothing
  std::shared_ptr<AudioClip> ring;
  Ref<AudioSource> audioDevice;

  void Start() override;
  void Update() override;
  void Alarm();

 private:
  float lifeSpan = 0;
  bool rang = false;
};

}  // namespace zudav
