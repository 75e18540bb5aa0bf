// The object model's own entries in the registry: every component's `enabled`, the transform,
// and the calls that UI events bind on objects.
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {
namespace {

// Resolves object names while an event runs. A name that FindObject doesn't know makes the codec
// throw a FieldError, which Dispatch logs.
struct NameContext : ReadContext {
  SceneObject* ResolveObject(const std::string& key) override { return FindObject(key); }
};

// Runs the calls that belong to the object itself, not to a component. False means the operation
// is unknown and leaves the logging to Dispatch; a wrong argument throws instead. Destroy ignores
// its argument.
bool SetActiveCall(SceneObject& target, const std::string& op, const Json& arg) {
  if (op == "SetActive") {
    if (!arg.is_boolean()) throw FieldError("SceneObject.SetActive takes true or false");
    target.SetActive(arg.get<bool>());
    return true;
  }
  if (op == "Destroy") {
    Destroy(target);
    return true;
  }
  return false;
}

// Runs one bound call. Standard exceptions end here as a log line, so a failing call doesn't reach
// whoever raised the event.
void Dispatch(const EventList::Entry& entry, const Json& value) {
  // Splits at the first dot: "Transform.SetEnabled" gives "Transform" and "SetEnabled". Without a
  // dot the whole text is the type and the operation is empty.
  const auto dot = entry.call.find('.');
  const std::string typeName = entry.call.substr(0, dot);
  const std::string op = dot == std::string::npos ? "" : entry.call.substr(dot + 1);
  // An argument fixed in the entry wins over the event's own value. With a null arg an event value
  // of true reaches SetActive as true; with arg false the object is switched off whatever the
  // event sends.
  const Json& arg = entry.arg.is_null() ? value : entry.arg;
  SceneObject& target = *entry.target;
  try {
    if (typeName == "SceneObject") {
      if (!SetActiveCall(target, op, arg)) Log::Error("Unknown call " + entry.call);
      return;
    }
    // An unknown type leaves info null, and with it operation and c, so the one test below covers
    // an unknown type, an unknown operation and a target without the component.
    const TypeInfo* info = Registry::Find(typeName);
    const OperationInfo* operation = info ? info->FindOperation(op) : nullptr;
    Component* c = info ? target.GetComponent(*info->type) : nullptr;
    if (!operation || !c) {
      Log::Error("Event call " + entry.call + " finds nothing to call on \"" + target.name + "\"");
      return;
    }
    NameContext ctx;
    operation->invoke(*c, arg, ctx);
  } catch (const std::exception& e) {
    Log::Error("Event call " + entry.call + " on \"" + target.name + "\" failed: " + e.what());
  }
}

}  // namespace

// Checks each call against the registry while reading, so a misspelt type or operation fails here
// and not when the event is raised. Entries are added one by one: a throw leaves those before the
// bad one in out.
void Codec<EventList>::Read(EventList& out, const Json& j, ReadContext& ctx) {
  if (!j.is_array()) throw FieldError("expected an array of {target, call, arg}");
  out.entries.clear();
  for (auto& e : j) {
    if (!e.is_object() || !e.contains("target") || !e.contains("call") || !e["call"].is_string())
      throw FieldError("each call is {\"target\": id, \"call\": \"Type.Operation\", \"arg\": value}");
    EventList::Entry entry;
    Codec<Ref<SceneObject>>::Read(entry.target, e["target"], ctx);
    entry.call = e["call"].get<std::string>();
    // A missing arg becomes null, which Dispatch takes as "pass the event's value".
    entry.arg = e.value("arg", Json());
    const auto dot = entry.call.find('.');
    const std::string typeName = entry.call.substr(0, dot);
    const std::string op = dot == std::string::npos ? "" : entry.call.substr(dot + 1);
    if (typeName != "SceneObject") {
      const TypeInfo* info = Registry::Find(typeName);
      if (!info) throw FieldError("unknown component type in call \"" + entry.call + "\"");
      if (!info->FindOperation(op)) throw FieldError("unknown operation in call \"" + entry.call + "\"");
      // A null target is accepted by the reference codec, so there is a component to look for only
      // when a target is set.
      if (entry.target && !entry.target->GetComponent(*info->type))
        throw FieldError("call \"" + entry.call + "\": the target has no " + typeName);
    } else if (op != "SetActive" && op != "Destroy") {
      throw FieldError("unknown operation in call \"" + entry.call + "\"");
    }
    out.entries.push_back(std::move(entry));
  }
}

Json Codec<EventList>::Write(const EventList& v) {
  Json a = Json::array();
  // nlohmann turns a braced list of pairs that start with a string into an object, so each entry
  // becomes {"target", "call", "arg"}, with null for an empty target.
  for (auto& e : v.entries)
    a.push_back({{"target", e.target ? Json(e.target->name) : Json()}, {"call", e.call}, {"arg", e.arg}});
  return a;
}

ZUDAV_REGISTER(CoreTypes) {
  EventList::SetDispatcher(&Dispatch);
  TypeInfo& component = Registry::Add(ComponentType::Of<Component>(), "Component");
  component.fields.push_back(FieldInfo{
      "enabled",
      [](Component& c, const Json& j, ReadContext& ctx) {
        // The codec fills a local first, so a value that isn't a boolean throws before enabled is
        // touched.
        bool v = true;
        Codec<bool>::Read(v, j, ctx);
        c.enabled = v;
      },
      [](const Component& c) { return Json(static_cast<bool>(c.enabled)); }, nullptr});
  component.operations.push_back(OperationInfo{"SetEnabled", true, [](Component& c, const Json& j, ReadContext& ctx) {
                                                 bool v = true;
                                                 Codec<bool>::Read(v, j, ctx);
                                                 c.enabled = v;
                                               }});

  TypeInfo& transform = Registry::Add(ComponentType::Of<Transform>(), "Transform");
  // Builds a field from a getter and a setter, so that values pass through the Transform's own
  // methods. The casts hold because these fields are registered for Transform alone. The closing
  // nullptr is the follow function: a vector leads to no other component, so PropertyPath treats
  // further path parts as elements of its array.
  auto vectorField = [](const char* name, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&)) {
    return FieldInfo{name,
                     [set](Component& c, const Json& j, ReadContext& ctx) {
                       Vector3 v;
                       Codec<Vector3>::Read(v, j, ctx);
                       (static_cast<Transform&>(c).*set)(v);
                     },
                     [get](const Component& c) { return Codec<Vector3>::Write((static_cast<const Transform&>(c).*get)()); },
                     nullptr};
  };
  transform.fields.push_back(vectorField("position", &Transform::position, &Transform::SetPosition));
  transform.fields.push_back(vectorField("localPosition", &Transform::localPosition, &Transform::SetLocalPosition));
  transform.fields.push_back(vectorField("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles));
  transform.fields.push_back(vectorField("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles));
  transform.fields.push_back(vectorField("localScale", &Transform::localScale, &Transform::SetLocalScale));
}

}  // namespace zudav
