/*
 * Builds a controller from JSON, turning names into list indices and reporting bad input as an
 * AssetError that starts with the label. Order matters: parameters are read before layers because
 * conditions look them up, and within a layer the states come before the default and the
 * transitions that name them. The registered loader reads the file and hands it to FromJson, which
 * can also be called directly with JSON.
 */
#include "Platform/Animation/AnimatorController.h"

#include <map>

#include "Platform/Serialization/AssetJson.h"

namespace zudav {

// Returns the first match. ReadLayer also calls this while the list is still growing, to find
// repeated names.
int AnimatorController::Layer::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

namespace {

using Controller = AnimatorController;

// Holds the label for messages and a reference to the controller being filled, which must outlive
// it. Conditions are resolved against the parameters already stored there.
struct Reader {
  std::string label;
  Controller& controller;

  [[noreturn]] void Fail(const std::string& what) const { throw AssetError(label + ": " + what); }

  void ReadParameters(const Json& j) {
    if (!j.is_object()) Fail("\"parameters\" maps each name to its default (true, 0.5, 3 or \"trigger\")");
    for (auto& [name, value] : j.items()) {
      Controller::Parameter p{name};
      if (value.is_boolean()) {
        p.type = Controller::ParameterType::Bool;
        p.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
      } else if (value.is_number_integer()) {
        p.type = Controller::ParameterType::Int;
        p.defaultValue = FileFloat(value);
      } else if (value.is_number()) {
        p.type = Controller::ParameterType::Float;
        p.defaultValue = FileFloat(value);
      } else if (value == "trigger") {
        // defaultValue stays 0, meaning not set.
        p.type = Controller::ParameterType::Trigger;
      } else {
        Fail("parameter \"" + name + "\" has no usable default");
      }
      controller.parameters.push_back(p);
    }
  }

  Controller::Condition ReadCondition(const Json& j) const {
    if (!j.is_object() || !j.contains("param") || !j["param"].is_string())
      Fail("each condition names its \"param\"");
    const std::string name = j["param"].get<std::string>();
    Controller::Condition c;
    c.parameter = controller.FindParameter(name);
    if (c.parameter < 0) Fail("condition on unknown parameter \"" + name + "\"");
    const auto type = controller.parameters[c.parameter].type;
    static const std::map<std::string, Controller::Condition::Mode> kModes = {
        {"equals", Controller::Condition::Mode::Equals},
        {"notEquals", Controller::Condition::Mode::NotEquals},
        {"greater", Controller::Condition::Mode::Greater},
        {"less", Controller::Condition::Mode::Less}};
    // Comparisons are counted so that a second one is an error instead of quietly replacing the
    // first. {"param": "count", "greater": 2, "less": 5} counts 2 and fails; a range is written as
    // two conditions.
    int modes = 0;
    for (auto& [key, mode] : kModes) {
      if (!j.contains(key)) continue;
      ++modes;
      const Json& v = j[key];
      // A bool parameter may be compared with a number, so "equals": 1 means the same as true, but
      // true is refused for an Int or Float.
      if (!(v.is_number() || (v.is_boolean() && type == Controller::ParameterType::Bool)))
        Fail("condition on \"" + name + "\": \"" + key + "\" needs a value of the parameter's type");
      c.mode = mode;
      c.value = v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : FileFloat(v);
    }
    // A trigger's condition keeps the mode If it was made with, which tests for a value other than
    // 0.
    if (type == Controller::ParameterType::Trigger ? modes != 0 : modes != 1)
      Fail("condition on \"" + name + "\": a trigger takes no comparison, other parameters exactly one");
    // Exactly one comparison is present by now, so what fails here is "greater" or "less".
    if (type == Controller::ParameterType::Bool && c.mode != Controller::Condition::Mode::Equals &&
        c.mode != Controller::Condition::Mode::NotEquals)
      Fail("condition on \"" + name + "\": a bool is compared with \"equals\" or \"notEquals\"");
    return c;
  }

  // `role` is the JSON key being read, "from" or "to", and serves only the messages.
  int StateIndex(const Controller::Layer& layer, const Json& j, const char* role) const {
    if (!j.is_string()) Fail(std::string("a transition's \"") + role + "\" is a state name");
    const int index = layer.FindState(j.get<std::string>());
    if (index < 0) Fail(std::string("transition ") + role + " unknown state \"" + j.get<std::string>() + "\"");
    return index;
  }

  Controller::Layer ReadLayer(const Json& j, const std::string& defaultName) const {
    // A "name" of the wrong type, or a layer that is not an object, throws the JSON library's own
    // exception, which FromJson turns into an AssetError.
    Controller::Layer layer{j.value("name", defaultName)};
    // At least one state is required, which also makes the initial defaultState of 0 a valid
    // index.
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty()) Fail("a layer needs \"states\"");
    for (const Json& s : j["states"]) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) Fail("each state has a \"name\"");
      Controller::State state{s["name"].get<std::string>()};
      // Lookups stop at the first match, so a second state of the same name could never be reached
      // by name.
      if (layer.FindState(state.name) >= 0) Fail("two states are named \"" + state.name + "\"");
      if (s.contains("clip")) {
        const Json& clip = s["clip"];
        // A string is a path to load; anything else is parsed in place, under a label extended
        // with the state so that errors point to it.
        state.clip = clip.is_string() ? Assets::Load<AnimationClip>(clip.get<std::string>())
                                      : AnimationClip::FromJson(clip, label + ", state \"" + state.name + "\"");
      }
      if (s.contains("speed")) {
        if (!s["speed"].is_number()) Fail("state \"" + state.name + "\": \"speed\" is a number");
        state.speed = FileFloat(s["speed"]);
      }
      layer.states.push_back(std::move(state));
    }
    if (j.contains("default")) {
      // A "default" that is not a string gets -1 and so fails like an unknown name. Without the
      // key, the first state is the default.
      layer.defaultState = j["default"].is_string() ? layer.FindState(j["default"].get<std::string>()) : -1;
      if (layer.defaultState < 0) Fail("\"default\" names none of the states");
    }
    for (const Json& t : j.value("transitions", Json::array())) {
      if (!t.is_object() || !t.contains("from") || !t.contains("to")) Fail("each transition has \"from\" and \"to\"");
      Controller::Transition transition;
      // "any" is reserved here: a state with that name can be a transition's target but not its
      // named source.
      transition.from = t["from"] == "any" ? -1 : StateIndex(layer, t["from"], "from");
      transition.to = StateIndex(layer, t["to"], "to");
      for (const Json& c : t.value("conditions", Json::array())) transition.conditions.push_back(ReadCondition(c));
      if (t.contains("exitTime")) {
        // Negative values are refused because below 0 stands for no exit time in Transition;
        // leaving the key out is the way to have none.
        if (!t["exitTime"].is_number() || FileFloat(t["exitTime"]) < 0) Fail("\"exitTime\" is a fraction, 0 or more");
        transition.exitTime = FileFloat(t["exitTime"]);
      }
      // With neither, the transition would be ready at once whenever its source state is current.
      if (transition.conditions.empty() && transition.exitTime < 0)
        Fail("a transition without conditions needs an \"exitTime\"");
      layer.transitions.push_back(std::move(transition));
    }
    return layer;
  }
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& j, const std::string& label) {
  auto controller = std::make_shared<AnimatorController>();
  Reader reader{label, *controller};
  if (!j.is_object()) reader.Fail("an animator controller is a JSON object");
  try {
    if (j.contains("parameters")) reader.ReadParameters(j["parameters"]);
    if (j.contains("layers")) {
      // An empty list is refused, so a controller returned from here has at least one layer.
      if (!j["layers"].is_array() || j["layers"].empty()) reader.Fail("\"layers\" is a list of layers");
      for (const Json& layer : j["layers"]) controller->layers.push_back(reader.ReadLayer(layer, "Layer"));
    } else {
      // Without "layers" the root object is itself the single layer, its "states" and
      // "transitions" sitting beside "parameters".
      controller->layers.push_back(reader.ReadLayer(j, "Base Layer"));
    }
  } catch (const Json::exception& e) {
    // Library errors, such as a value of an unexpected type, leave with the label like the others.
    // Errors raised by Fail are not of the caught type and pass through unchanged.
    reader.Fail(e.what());
  }
  return controller;
}

ZUDAV_REGISTER(AnimatorControllerAsset) {
  // The path goes into the label, so each message names the file it is about.
  Assets::RegisterLoader(typeid(AnimatorController), [](const std::string& path) {
    return AnimatorController::FromJson(ReadAssetJson("animator", path), "animator \"" + path + "\"");
  });
}

}  // namespace zudav
