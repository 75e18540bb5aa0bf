#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include "Platform/Core/Application.h"
#include "Platform/Core/Random.h"
#include "Platform/Serialization/SceneFile.h"

namespace zudav::test {

TestWorld::TestWorld(uint64_t seed) {
  Application::Reset();
  Random::Seed(seed);
  engine_ = std::make_unique<Engine>();
  UseSceneFiles(*engine_);
  Log::SetEchoToStderr(false);
  hook_ = Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
    log_.push_back({type, message});
  });
}

TestWorld::~TestWorld() {
  engine_.reset();
  Log::RemoveHook(hook_);
  Log::SetEchoToStderr(true);
}

void TestWorld::LoadJson(const std::string& sceneText, const std::string& sceneName) {
  engine_->ActivateScene(ReadScene(sceneName, sceneText, sceneName + ".json"));
}

void TestWorld::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

SceneObject& TestWorld::Object(const std::string& name) {
  SceneObject* o = FindObject(name);
  if (!o) {
    ADD_FAILURE() << "no active object named " << name;
    throw std::runtime_error("missing object " + name);
  }
  return *o;
}

int TestWorld::CountLog(LogType type) const {
  int n = 0;
  for (auto& l : log_) n += l.type == type;
  return n;
}

}  // namespace zudav::test
