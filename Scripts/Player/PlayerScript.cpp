/*
 * Turns and moves the player from input each frame and keeps its stamina, its guilt and the states
 * that take over its movement. Update turns before it moves, because PlayerMove takes its
 * directions from the new facing. The trigger callbacks and the rope methods set the states that
 * PlayerMove reads. Coroutines run beside this for what lasts longer: the boots, the HUD kept off
 * after a loss, and the black screen before another scene loads.
 */
#include "Scripts/Player/PlayerScript.h"

#include <algorithm>

#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Navigation/NavAgent.h"
#include "Platform/Physics/CharacterController.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Characters/PlaytimeScript.h"
#include "Scripts/Characters/SightRay.h"
#include "Scripts/Characters/SweepScript.h"
#include "Scripts/GameFlow/GameControllerScript.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Menus/Settings.h"
#include "Scripts/World/DoorScript.h"

namespace zudav {

namespace {
// Once the application quits there is no input manager, and nothing is held.
bool Held(InputAction action) {
  InputManager* input = InputManager::Instance();
  return input && input->GetActionKey(action);
}
}  // namespace

// The height the player starts at becomes its fixed height. Values loaded from the scene for
// height, stamina, principalBugFixer, flipaturn and mouseSensitivity are overwritten here.
void PlayerScript::Start() {
  ReadSettings();
  height = transform().position().y;
  stamina = maxStamina;
  playerRotation = transform().rotation();
  principalBugFixer = 1;
  flipaturn = 1;
}

void PlayerScript::ReadSettings() {
  sensitivityActive = settings::IsOn(settings::kAnalogMove);
  mouseSensitivity = settings::Get(settings::kMouseSensitivity);
}

void PlayerScript::Update() {
  const Vector3 p = transform().position();
  // Undoes any rise or drop left by the last move, so the player stays on one level.
  transform().SetPosition({p.x, height, p.z});
  MouseMove();
  PlayerMove();
  StaminaCheck();
  GuiltCheck();
  if (glm::length(cc->velocity()) > 0) gc->LockMouse();
  // The rope cancels the player's own step, so this distance is reached when something else
  // carries it, such as the sweeper, whose branch comes first in PlayerMove.
  if (jumpRope && math::Distance(transform().position(), frozenPosition) >= 1) DeactivateJumpRope();
  // One timer serves both states. Contact sets it back to 1 in OnTriggerStay, so a state whose
  // exit callback never comes still ends about a second after the last contact.
  if (sweepingFailsave > 0) {
    sweepingFailsave -= Time::deltaTime;
  } else {
    sweeping = false;
    hugging = false;
  }
}

void PlayerScript::MouseMove() {
  Vector3 angles = math::EulerAngles(playerRotation);
  // The roll is set to fliparoo first and the angles are read back, so that the turn below is
  // added to angles that belong to that roll.
  playerRotation = math::Euler(angles.x, angles.y, fliparoo);
  angles = math::EulerAngles(playerRotation);
  // A freed cursor (the debug panel) is the player's to point with, not to turn with.
  const float turn = Input::lockState() == CursorLockMode::Locked ? Input::GetAxis("Mouse X") : 0.0f;
  // A time scale of 0 stops the turning, and a flipaturn of -1 reverses it.
  angles.y += turn * mouseSensitivity * Time::timeScale * flipaturn;
  playerRotation = math::Euler(angles);
  transform().SetRotation(playerRotation);
}

void PlayerScript::PlayerMove() {
  Vector3 forward(0), side(0);
  // The later key of each pair wins: with forward and backward both held the player goes backward,
  // and with left and right both held it goes right.
  if (Held(InputAction::MoveForward)) forward = transform().forward();
  if (Held(InputAction::MoveBackward)) forward = -transform().forward();
  if (Held(InputAction::MoveLeft)) side = -transform().right();
  if (Held(InputAction::MoveRight)) side = transform().right();
  Vector3 direction = forward + side;
  // Analog sticks and touch pads move by their deflection on top of the movement keys.
  if (sensitivityActive)
    direction += transform().forward() * Input::GetAxis("Forward") + transform().right() * Input::GetAxis("Strafe");

  if (stamina > 0 && Held(InputAction::Run)) {
    // Running ignores how far a stick is pushed. Walking in analog mode scales with it: half a
    // push gives half speed, and two keys together, of length 1.41, are cut to 1.
    sensitivity = 1;
    playerSpeed = runSpeed;
    // Running brings guilt only up to 0.1, and only when no more than that is left, so it cannot
    // displace a longer offence. Being swept or hugged along is not counted as running.
    if (glm::length(cc->velocity()) > 0.1f && !hugging && !sweeping && guilt <= 0.1f) {
      guilt = 0.1f;
      guiltType = "running";
    }
  } else {
    playerSpeed = walkSpeed;
    sensitivity = sensitivityActive ? std::min(glm::length(direction), 1.0f) : 1.0f;
  }
  playerSpeed *= Time::deltaTime;
  const float length = glm::length(direction);
  // With no input the length is 0, and dividing by it would give NaN.
  const Vector3 unit = length > 0.00001f ? direction / length : Vector3(0);
  moveDirection = unit * playerSpeed * sensitivity;

  // The first match wins: the sweeper goes before the robot's hold, and both go before the rope.
  // Boots switch off the first two but not the rope.
  if (sweeping && !bootsActive) {
    // Pushed along with the sweeper, keeping 30 % of its own step.
    moveDirection = gottaSweep->velocity() * Time::deltaTime + moveDirection * 0.3f;
  } else if (hugging && !bootsActive) {
    // Held 3 units ahead of the robot on each axis its facing leans along, carried 1.2 times as fast.
    const Transform& robot = firstPrizeTransform->transform();
    const Vector3 p = robot.position(), f = robot.forward();
    // Rounding picks the axes: a facing of (0.7, 0.7) in x and z gives 3 units on both, while
    // (0.3, 0.95) gives 3 units on z alone.
    const Vector3 target(p.x + math::RoundToInt(f.x) * 3.0f, height, p.z + math::RoundToInt(f.z) * 3.0f);
    // The gap to the target is not scaled by the frame time, so the move asks to close it at once.
    // A principalBugFixer of 0 cancels the whole pull.
    moveDirection = (firstPrize->velocity() * 1.2f * Time::deltaTime + (target - transform().position())) *
                    static_cast<float>(principalBugFixer);
  } else if (jumpRope) {
    moveDirection = Vector3(0);
  }
  cc->Move(moveDirection);
}

// Holding Run while standing still counts as rest and refills. Once stamina is empty it stays so
// while Run is held and the player still moves; letting go or stopping starts the refill.
void PlayerScript::StaminaCheck() {
  const bool running = Held(InputAction::Run) && glm::length(cc->velocity()) > 0.1f;
  if (running) {
    if (stamina > 0) stamina -= staminaRate * Time::deltaTime;
  } else if (stamina < maxStamina) {
    stamina += staminaRate * Time::deltaTime;
  }
  stamina = std::clamp(stamina, 0.0f, maxStamina);
  // The bar takes a percentage: 30 left of 120 shows as 25.
  staminaBar->SetValue(stamina / maxStamina * 100);
}

// The longer guilt wins, and an equal one renews it. With 2 seconds left, a call with 1 changes
// neither the time nor the type.
void PlayerScript::ResetGuilt(std::string type, float amount) {
  if (amount >= guilt) {
    guilt = amount;
    guiltType = std::move(type);
  }
}

void PlayerScript::GuiltCheck() {
  // The last step can end slightly below 0, and guiltType keeps its old text, so the type means
  // something only while guilt is above 0.
  if (guilt > 0) guilt -= Time::deltaTime;
}

void PlayerScript::ActivateJumpRope() {
  jumpRopeScreen->SetActive(true);
  jumpRope = true;
  // Update measures from here to tell when the player has been carried off the rope.
  frozenPosition = transform().position();
}

void PlayerScript::DeactivateJumpRope() {
  jumpRopeScreen->SetActive(false);
  jumpRope = false;
}

void PlayerScript::ActivateBoots() {
  bootsActive = true;
  StartRoutine(BootTimer());
}

// Counts down 15 seconds of game time, so a time scale of 0 holds the boots' remaining time.
Routine PlayerScript::BootTimer() {
  float time = 15;
  while (time > 0) {
    time -= Time::deltaTime;
    co_await NextFrame{};
  }
  bootsActive = false;
}

// Switches both off again at the end of each frame, which overrides whatever turned them on during
// it. If gameOver is cleared the loop ends, but the HUD is not switched back on here.
Routine PlayerScript::KeepTheHudOff() {
  while (gameOver) {
    hud->enabled = false;
    jumpRopeScreen->SetActive(false);
    co_await EndOfFrame{};
  }
}

// Waits two seconds of unscaled time; with the time scale at 0, deltaTime would add nothing and
// the wait would never end.
Routine PlayerScript::SahneBekleme() {
  BlackScreen->SetActive(true);
  // The game controller sets the time scale back to 1 in its frame step, so time is held still here
  // until the scene changes: nothing may move, nor the teacher catch the player, behind the black screen.
  for (float waited = 0; waited < 2; waited += Time::unscaledDeltaTime) {
    co_await EndOfFrame{};
    Time::timeScale = 0;
  }
  SceneManager::LoadScene(Random::Range(0, 2) == 0 ? "ArabaKazasıKötüSon" : "ArabaKazasıNormal");
}

void PlayerScript::OnTriggerEnter(Collider& other) {
  const std::string& name = other.gameObject().name;
  // Debug mode ignores this contact and the one with "Araba", but the jump rope still starts in
  // it.
  if (name == "Velko" && !gc->debugMode) {
    gameOver = true;
    RenderSettings::Current().skybox = blackSky;
    StartRoutine(KeepTheHudOff());
  } else if (name == "Playtime" && !jumpRope && playtime->playCool <= 0) {
    ActivateJumpRope();
  } else if (name == "Araba" && !gc->debugMode) {
    // Stops time at once, since the coroutine sets the scale only after its first wait for the end
    // of a frame.
    Time::timeScale = 0;
    StartRoutine(SahneBekleme());
  }
}

// Renews the hold for as long as contact lasts. A robot slowed to 5 or less no longer renews it,
// so Update lets the player go when the timer runs out.
void PlayerScript::OnTriggerStay(Collider& other) {
  const std::string& name = other.gameObject().name;
  if (name == "Gotta Sweep") {
    if (!SweepScript::Pushes(other.gameObject())) return;  // waiting in its closet, it is only in the way
    sweeping = true;
    sweepingFailsave = 1;
  } else if (name == "1st Prize" && glm::length(firstPrize->velocity()) > 5 &&
             NothingSolidBetween(gameObject(), other.gameObject())) {  // its volume reaches through a wall
    hugging = true;
    sweepingFailsave = 1;
  }
}

void PlayerScript::OnTriggerExit(Collider& other) {
  const std::string& name = other.gameObject().name;
  if (name == "Office Trigger") {
    // Leaving the office while the detention lock runs makes the player guilty for the rest of it.
    if (door->lockTime >= guilt) {
      // With 10 seconds of lock left, a guilt of 4 becomes 10, while a guilt of 12 stays with its
      // own type.
      guilt = door->lockTime;
      guiltType = "escape";
    }
  } else if (name == "Gotta Sweep") {
    // Leaving ends the state at once instead of waiting for the timer in Update.
    sweeping = false;
  } else if (name == "1st Prize") {
    hugging = false;
  }
}

// The references marked Required are used above without a null test, so a new one used that way
// needs the mark too.
ZUDAV_REGISTER(PlayerScript) {
  Register<PlayerScript>("PlayerScript")
      .Field("gc", &PlayerScript::gc).Required()
      .Field("door", &PlayerScript::door).Required()
      .Field("playtime", &PlayerScript::playtime).Required()
      .Field("gameOver", &PlayerScript::gameOver)
      .Field("jumpRope", &PlayerScript::jumpRope)
      .Field("sweeping", &PlayerScript::sweeping)
      .Field("hugging", &PlayerScript::hugging)
      .Field("bootsActive", &PlayerScript::bootsActive)
      .Field("principalBugFixer", &PlayerScript::principalBugFixer)
      .Field("sweepingFailsave", &PlayerScript::sweepingFailsave)
      .Field("fliparoo", &PlayerScript::fliparoo)
      .Field("flipaturn", &PlayerScript::flipaturn)
      .Field("frozenPosition", &PlayerScript::frozenPosition)
      .Field("mouseSensitivity", &PlayerScript::mouseSensitivity)
      .Field("walkSpeed", &PlayerScript::walkSpeed)
      .Field("runSpeed", &PlayerScript::runSpeed)
      .Field("maxStamina", &PlayerScript::maxStamina)
      .Field("guilt", &PlayerScript::guilt)
      .Field("stamina", &PlayerScript::stamina)
      .Field("cc", &PlayerScript::cc).Required()
      .Field("gottaSweep", &PlayerScript::gottaSweep).Required()
      .Field("firstPrize", &PlayerScript::firstPrize).Required()
      .Field("firstPrizeTransform", &PlayerScript::firstPrizeTransform).Required()
      .Field("staminaBar", &PlayerScript::staminaBar).Required()
      .Field("guiltType", &PlayerScript::guiltType)
      .Field("jumpRopeScreen", &PlayerScript::jumpRopeScreen).Required()
      .Field("height", &PlayerScript::height)
      .Field("blackSky", &PlayerScript::blackSky)
      .Field("hud", &PlayerScript::hud).Required()
      .Field("BlackScreen", &PlayerScript::BlackScreen).Required()
      .Operation("GuiltCheck", &PlayerScript::GuiltCheck)
      .Operation("ActivateJumpRope", &PlayerScript::ActivateJumpRope)
      .Operation("DeactivateJumpRope", &PlayerScript::DeactivateJumpRope)
      .Operation("ActivateBoots", &PlayerScript::ActivateBoots);
}

}  // namespace zudav
