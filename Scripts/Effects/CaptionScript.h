#pragma once
// The captions line at the bottom of the screen: while the "Captions" option is on, every clip with
// a caption (see Caption.h) that starts within hearing shows "speaker: words" for as long as it
// plays, the newest last. Beyond `maxLines` the oldest sound that no one says gives way; what is
// said keeps its line as long as it is heard. A clip that began before the script started (a voice
// playing as the scene comes up) is shown for what is left of it.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Scripts/Effects/Caption.h"

namespace zudav {

class AudioSource;
class SceneObject;
class Text;
struct SoundEvent;

class CaptionScript : public Component {
 public:
  Ref<Text> captionText;
  Ref<SceneObject> panel;     // shown behind the text while a caption shows
  float minimumHeard = 0.05f;  // quieter sounds, after volume and distance fading, get no caption
  int maxLines = 3;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Shown {
    Ref<AudioSource> source;
    bool oneShot = false;
    Caption caption;
    float remaining = 0;  // seconds of real time
    bool endless = false;  // a looping clip: shown as long as the source plays
  };

  void Heard(const SoundEvent& event);
  const std::optional<Caption>& CaptionOf(const std::string& clipPath);
  bool WithinRange(const AudioSource& source, float range) const;
  void Show();

  int listener = 0;
  std::vector<Shown> shown;
  std::unordered_map<std::string, std::optional<Caption>> known;  // by clip path, read once
};

}  // namespace zudav
