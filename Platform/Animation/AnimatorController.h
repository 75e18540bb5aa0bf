#pragma once
// What an Animator plays, read from a JSON asset:
//   {"parameters": {"disappointed": false, "ActivateJumpRope": "trigger", "blend": 0.0, "count": 0},
//    "default": "Idle",
//    "states": [{"name": "Idle", "clip": "Animations/Idle.json"},
//               {"name": "Sad", "clip": {…an inline clip…}, "speed": 1}],
//    "transitions": [{"from": "Idle", "to": "Sad", "conditions": [{"param": "disappointed", "equals": true}]},
//                    {"from": "any", "to": "Swing", "conditions": [{"param": "ActivateJumpRope"}]},
//                    {"from": "Swing", "to": "Idle", "exitTime": 1}]}
// Parameters take their type from their default: a bool, a float (written with a point), a whole
// number, or "trigger". Conditions: {"param": p} for a trigger, else one of "equals", "notEquals",
// "greater", "less" with a value. A transition with an exit time waits until the state has played
// that fraction of its clip; one without conditions needs an exit time. Several layers go under
// "layers": [{"name": …, "default": …, "states": …, "transitions": …}], each playing on its own.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/AnimationClip.h"

namespace zudav {

class AnimatorController : public Asset {
 public:
  enum class ParameterType { Bool, Float, Int, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers as 0 or 1
  };
  struct Condition {
    enum class Mode { If, Equals, NotEquals, Greater, Less };  // If: a trigger is set
    int parameter = 0;
    Mode mode = Mode::If;
    float value = 0;
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<Condition> conditions;
    float exitTime = -1;  // normalized; below 0: none
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be absent: a state that poses nothing
    float speed = 1;
    float length() const { return clip && clip->length > 0 ? clip->length : 1.0f; }
  };
  struct Layer {
    std::string name;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int FindState(const std::string& name) const;  // -1 when absent
  };

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  int FindParameter(const std::string& name) const;  // -1 when absent
  // Throws AssetError naming `label`.
  static std::shared_ptr<AnimatorController> FromJson(const Json& j, const std::string& label);
};

}  // namespace zudav
