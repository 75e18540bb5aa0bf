/*
 * Sets up an engine for one test, drives it frame by frame and records what it does. The
 * constructor resets the shared state and hooks up handlers that fill the lists of scenes, sounds
 * and log lines; the destructor takes the log hook off and restores the asset root. Input calls
 * are queued for the coming frame, and Step then runs the scripts around each engine step.
 */
#include "support/TestWorld.h"

#include <cmath>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Platform/Core/Application.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/SceneFile.h"

namespace zudav::test {

// The asset root is saved before anything can change it, and the random source is seeded before
// the engine is built. The log hook comes last, so lines logged during construction are not
// recorded.
TestWorld::TestWorld(uint64_t seed) : assetsRoot_(Assets::root()) {
  Application::Reset();
  Random::Seed(seed);
  engine_ = std::make_unique<Engine>();
  UseSceneFiles(*engine_);
  input_ = &engine_->Get<InputSystem>().AddDevice<ScriptedInputDevice>();
  engine_->AddSceneActivatedHandler([this](Scene& s) { loadedScenes_.push_back(s.name()); });
  engine_->Get<AudioMixer>().AddSoundListener([this](const SoundEvent& e) { sounds_.push_back(e); });
  Log::SetEchoToStderr(false);
  hook_ = Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
    log_.push_back({type, message});
  });
}

// The engine goes first, while the hook still catches what it logs. The hook must then be removed,
// since it captures this world.
TestWorld::~TestWorld() {
  engine_.reset();
  Log::RemoveHook(hook_);
  Log::SetEchoToStderr(true);
  if (Assets::root() != assetsRoot_) {
    Assets::SetRoot(assetsRoot_);
    ClearTemplates();
  }
}

void TestWorld::LoadJson(const std::string& sceneText, const std::string& sceneName) {
  engine_->ActivateScene(ReadScene(sceneName, sceneText, sceneName + ".json"));
}

// An unreadable file throws, so the test stops instead of running on without its scene.
void TestWorld::LoadFile(const std::string& path, const std::string& sceneName) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << file.rdbuf();
  engine_->ActivateScene(ReadScene(sceneName, text.str(), path));
}

void TestWorld::UseAssets(const std::string& directory) {
  Assets::SetRoot(directory);
  ClearTemplates();
}

// Rounding keeps a quotient such as 29.99999 from losing a frame: half a second at 1/60 is 30.
int FramesIn(float seconds, float dt) { return static_cast<int>(std::lround(seconds / dt)); }

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    try {
      // Scripts are given the number of the frame about to run. If one throws here, the engine
      // skips that frame; the test fails but the loop goes on.
      for (auto& s : scripts_) s->BeforeFrame(Time::frameCount + 1);
      engine_->Step(dt);
      for (auto& s : scripts_) s->AfterFrame();
    } catch (const ScriptError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

void TestWorld::Seed(uint64_t seed) { Random::Seed(seed); }

// Calls made between two steps all land in the same frame.
void TestWorld::Queue(InputCommand command) { input_->At(Time::frameCount + 1, command); }

void TestWorld::Key(KeyCode key, bool down) { Queue(KeyCommand{key, down}); }

namespace {
// Reports an unknown name as a test failure and returns false, so that the caller queues nothing.
template <class T>
bool Known(const std::optional<T>& found, const char* kind, const std::string& name) {
  if (!found) ADD_FAILURE() << "no input " << kind << " named " << name;
  return found.has_value();
}
}  // namespace

void TestWorld::Button(const std::string& name, bool down) {
  const auto button = FindInputButton(name);
  if (Known(button, "button", name)) Queue(ButtonCommand{*button, down});
}

void TestWorld::Axis(const std::string& name, float value) {
  const auto axis = FindInputAxis(name);
  if (Known(axis, "axis", name)) Queue(AxisCommand{*axis, value});
}

void TestWorld::Pointer(float x, float y) { Queue(PointerCommand{{x, y}}); }
void TestWorld::Touch(int64_t finger, TouchPhase phase, float x, float y) { Queue(TouchCommand{finger, phase, {x, y}}); }

void TestWorld::Script(const std::string& lines) {
  try {
    auto watch = [this](const std::string& path, const Json& value) { watched_.push_back({Time::frameCount, path, value}); };
    // A parse error is thrown before the player is added, so a bad script leaves no player behind.
    scripts_.push_back(std::make_unique<ScriptPlayer>(ParseRunnerScript(lines, "script"), "script", *input_, watch));
  } catch (const ScriptError& e) {
    ADD_FAILURE() << e.what();
  }
}

SceneObject& TestWorld::Object(const std::string& name) {
  SceneObject* o = FindObject(name);
  if (!o) {
    ADD_FAILURE() << "no active object named " << name;
    // A recorded failure does not stop the test, and there is no object to return a reference to,
    // hence the throw.
    throw std::runtime_error("missing object " + name);
  }
  return *o;
}

PrefsStore& TestWorld::prefs() { return Prefs::store(); }

int TestWorld::CountLog(LogType type) const {
  int n = 0;
  for (auto& l : log_) n += l.type == type;
  return n;
}

}  // namespace zudav::test
