/*
 * Draws the chance once in Start and uses it twice: there to pick the picture, and in Update,
 * after the delay has run down, to pick the matching ending.
 */
#include "Scripts/Menus/GameOverScript.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Image.h"

namespace zudav {

void GameOverScript::Start() {
  image = GetComponent<Image>();
  audioDevice = GetComponent<AudioSource>();
  delay = 5;
  // The draw spans 98 units, from 1 to 99, and only the last unit counts as rare: about 1 screen
  // in 98.
  chance = Random::Range(1.0f, 99.0f);
  // A continuous draw rounded half to even: pictures 0 and 4 come up half as often as the others.
  if (chance < kRareFrom) image->sprite = images[math::RoundToInt(Random::Range(0.0f, 4.0f))];
  else image->sprite = rare;
}

void GameOverScript::Update() {
  delay -= Time::deltaTime;
  if (delay > 0) return;
  if (chance < kRareFrom) {
    SceneManager::LoadScene(LoadScene);
    return;
  }
  // Repeated every frame while the delay falls from 0 to -5, so the special picture stays about 10
  // s in all.
  transform().SetLocalScale({5, 5, 1});
  image->color = {1, 0, 0, 1};
  if (!audioDevice->isPlaying()) audioDevice->Play();
  if (delay <= -5) Application::Quit();
}

ZUDAV_REGISTER(GameOverScript) {
  Register<GameOverScript>("GameOverScript")
      .Field("images", &GameOverScript::images)
      .Field("rare", &GameOverScript::rare)
      .Field("LoadScene", &GameOverScript::LoadScene);
}

}  // namespace zudav
