#pragma once
// Crafters: a mostly invisible figure sent about by its trigger volume. Once the player holds 14
// notebooks, a second of looking at it makes it charge; touching the player it sends them and the
// teacher to far-off points and leaves the game.
#include <memory>

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

namespace zudav {

class AudioClip;
class AudioSource;
class CharacterController;
class GameControllerScript;
class NavAgent;
class Renderer;
class SceneObject;
class Sprite;
class SpriteRenderer;

class CraftersScript : public Component {
 public:
  bool angry = false;
  bool gettingAngry = false;  // the player looked at the shown figure at the last physics step
  float anger = 0;            // seconds of looking, less the seconds of not looking
  Ref<SceneObject> player;
  Ref<CharacterController> cc;  // the player's
  Ref<SceneObject> velkoTeleportPoint;
  Ref<SceneObject> playerTeleportPoint;  // its height is not used
  Ref<NavAgent> velkoAgent;
  Ref<SceneObject> sprite;  // the figure, hidden at the start
  Ref<GameControllerScript> gc;
  Ref<Renderer> craftersRenderer;
  Ref<SpriteRenderer> spriteImage;
  std::shared_ptr<Sprite> angrySprite;
  std::shared_ptr<AudioClip> aud_Intro;
  std::shared_ptr<AudioClip> aud_Loop;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  // Sends it to `location` unless it is angry; a flight shows the figure for 3 s.
  void GiveLocation(Vector3 location, bool flee);

 private:
  float forceShowTime = 0;
  Ref<NavAgent> agent;
  Ref<AudioSource> audioDevice;
};

}  // namespace zudav
