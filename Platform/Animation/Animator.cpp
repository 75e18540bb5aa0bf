/*
 * Runs each layer of a controller as its own state machine. Bind fills values_ and layers_ from
 * the controller, index for index with its lists, and the public calls that use them bind first,
 * so parameters can be set before the first Update. Update then advances each layer's time, takes
 * at most one transition in it and poses the object. The layers run in order and share the
 * parameter values, so a trigger spent by one layer is already unset for the layers after it.
 */
#include "Platform/Animation/Animator.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::Condition::Mode;

void Animator::Bind() const {
  // The pointer alone decides: assigning another controller resets parameters and layers, while
  // the lists of the bound one must keep their sizes, since the indices here follow them.
  if (bound_ == controller.get()) return;
  bound_ = controller.get();
  values_.clear();
  layers_.clear();
  if (!bound_) return;
  // A trigger starts unset whatever its default says.
  for (auto& p : bound_->parameters) values_.push_back(p.type == Type::Trigger ? 0.0f : p.defaultValue);
  for (auto& layer : bound_->layers) layers_.push_back(LayerState{layer.defaultState});
}

int Animator::Parameter(const std::string& parameterName, Type type) const {
  // Binding comes first because the index returned is used on values_. The type must match too:
  // asking for an Int parameter as a float warns and gives -1, just like an unknown name.
  Bind();
  const int index = bound_ ? bound_->FindParameter(parameterName) : -1;
  if (index >= 0 && bound_->parameters[index].type == type) return index;
  // In the order of ParameterType, whose value is the index.
  static const char* const kTypeNames[] = {"bool", "float", "int", "trigger"};
  Log::Warning("Animator on \"" + name() + "\" has no " + kTypeNames[static_cast<int>(type)] + " parameter \"" +
               parameterName + "\"");
  return -1;
}

bool Animator::GetBool(const std::string& n) const {
  const int i = Parameter(n, Type::Bool);
  return i >= 0 && values_[i] != 0;
}
float Animator::GetFloat(const std::string& n) const {
  const int i = Parameter(n, Type::Float);
  return i >= 0 ? values_[i] : 0.0f;
}
int Animator::GetInteger(const std::string& n) const {
  const int i = Parameter(n, Type::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetBool(const std::string& n, bool value) {
  if (const int i = Parameter(n, Type::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(const std::string& n, float value) {
  if (const int i = Parameter(n, Type::Float); i >= 0) values_[i] = value;
}
void Animator::SetInteger(const std::string& n, int value) {
  // Values are kept as floats, so whole numbers are exact only up to 16777216; 16777217 reads back
  // as 16777216.
  if (const int i = Parameter(n, Type::Int); i >= 0) values_[i] = static_cast<float>(value);
}
void Animator::SetTrigger(const std::string& n) {
  if (const int i = Parameter(n, Type::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(const std::string& n) {
  if (const int i = Parameter(n, Type::Trigger); i >= 0) values_[i] = 0;
}

float Animator::Normalized(const LayerState& layer, const AnimatorController::Layer& data) const {
  // length() falls back to 1 without a usable clip, so this never divides by zero. Time is not
  // wrapped: 3 seconds into a 2-second clip gives 1.5.
  return static_cast<float>(layer.time / data.states[layer.state].length());
}

void Animator::Enter(LayerState& layer, int state, double time) {
  layer.state = state;
  layer.time = time;
  // The record belongs to the clip being left and must not carry over to the new one.
  layer.stepped.clear();
}

void Animator::Pose(LayerState& layer, const AnimatorController::Layer& data) {
  const auto& clip = data.states[layer.state].clip;
  if (clip) clip->Sample(gameObject(), clip->LocalTime(layer.time), layer.stepped);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  Bind();
  bool found = false;
  for (size_t i = 0; bound_ && i < layers_.size(); ++i) {
    if (layer >= 0 && static_cast<size_t>(layer) != i) continue;
    const auto& data = bound_->layers[i];
    const int index = data.FindState(state);
    if (index < 0) continue;
    found = true;
    // From a fraction to seconds: 0.5 of a 4-second clip is 2.
    Enter(layers_[i], index, static_cast<double>(normalizedTime) * data.states[index].length());
    layers_[i].hold = true;
    Pose(layers_[i], data);
  }
  if (!found) Log::Warning("Animator on \"" + name() + "\" has no state \"" + state + "\"");
}

bool Animator::Ready(const AnimatorController::Transition& t, const LayerState& layer,
                     const AnimatorController::Layer& data) const {
  // A transition from any state is refused while its target is current, or it would restart that
  // state as long as its conditions hold. One that names its state may lead back to it and restart
  // it.
  if (t.from < 0 ? t.to == layer.state : t.from != layer.state) return false;
  // Since the fraction keeps growing over loops, an exit time that has been reached stays reached
  // until the state changes.
  if (t.exitTime >= 0 && Normalized(layer, data) < t.exitTime) return false;
  for (auto& c : t.conditions) {
    const float v = values_[c.parameter];
    const bool holds = c.mode == Mode::If          ? v != 0
                       : c.mode == Mode::Equals    ? v == c.value
                       : c.mode == Mode::NotEquals ? v != c.value
                       : c.mode == Mode::Greater   ? v > c.value
                                                   : v < c.value;
    if (!holds) return false;
  }
  return true;
}

void Animator::Update() {
  Bind();
  if (!bound_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    LayerState& layer = layers_[i];
    const auto& data = bound_->layers[i];
    // Only the advance is skipped: transitions are still checked, so a state just played can be
    // left in this same Update.
    if (layer.hold) layer.hold = false;
    else layer.time += static_cast<double>(Time::deltaTime) * speed * data.states[layer.state].speed;
    // List order is priority, as the first ready transition wins.
    for (auto& t : data.transitions) {
      if (!Ready(t, layer, data)) continue;
      // Must come before Enter, which replaces the state and time this pose needs.
      Pose(layer, data);  // the state it leaves shows where it got to, such as its last frame
      for (auto& c : t.conditions)  // the triggers it used are spent
        if (bound_->parameters[c.parameter].type == Type::Trigger) values_[c.parameter] = 0;
      // Time past the exit is dropped: leaving a 1-second clip at 1.03 starts the next state at 0,
      // not 0.03.
      Enter(layer, t.to, 0);
      break;
    }
    // After a transition this is the second pose of the frame, the new state's start laid over the
    // old state's end.
    Pose(layer, data);
  }
}

std::string Animator::GetCurrentStateName(int layer) const {
  Bind();
  if (!bound_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return "";
  return bound_->layers[layer].states[layers_[layer].state].name;
}

float Animator::GetCurrentNormalizedTime(int layer) const {
  Bind();
  if (!bound_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0;
  return Normalized(layers_[layer], bound_->layers[layer]);
}

ZUDAV_REGISTER(Animator) {
  Register<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace zudav
