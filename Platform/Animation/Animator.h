#pragma once
// Plays an AnimatorController on its object: one current state per layer, whose clip poses the
// object tree, and transitions taken on parameters and exit times. It advances in Update by the
// scaled frame time × `speed` (game time: a time scale of 0 holds every pose).
#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/AnimatorController.h"
#include "Platform/Core/Component.h"

namespace zudav {

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;

  // Unknown parameters are reported as warnings and read as false / 0.
  bool GetBool(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  // A trigger stays set until a transition uses it up, or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Jumps to `state` and poses it at once at `normalizedTime` (0 start, 1 end of its clip); the next
  // Update holds that pose instead of advancing. Layer -1: every layer that has the state.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);

  std::string GetCurrentStateName(int layer = 0) const;  // empty without a controller
  bool IsInState(const std::string& state, int layer = 0) const { return GetCurrentStateName(layer) == state; }
  // Time in the current state as a fraction of its clip (1.5: halfway through the second loop).
  float GetCurrentNormalizedTime(int layer = 0) const;

  void Update() override;

 private:
  struct LayerState {
    int state = 0;
    double time = 0;  // seconds in the state, before its speed
    bool hold = false;
    std::vector<int> stepped;  // the clip's stepped keys written last
  };
  // Parameters and layers follow the controller; a new controller starts from its defaults.
  void Bind() const;
  int Parameter(const std::string& name, AnimatorController::ParameterType type) const;
  bool Ready(const AnimatorController::Transition& t, const LayerState& layer, const AnimatorController::Layer& data) const;
  void Enter(LayerState& layer, int state, double time);
  void Pose(LayerState& layer, const AnimatorController::Layer& data);
  float Normalized(const LayerState& layer, const AnimatorController::Layer& data) const;

  mutable const AnimatorController* bound_ = nullptr;
  mutable std::vector<float> values_;  // per parameter; bools and triggers as 0 or 1
  mutable std::vector<LayerState> layers_;
};

}  // namespace zudav
