/*
 * Parses a text path into a kind plus names and registry descriptions, then looks its target up
 * afresh on each read, write or call. No scene object is kept, so a parsed path stays usable while
 * scenes come and go. A component path is walked part by part: a reference field moves the walk to
 * the component behind it, and at a plain value the remaining parts pick inside its JSON. An
 * absent target makes Read return null, while Write and Invoke throw a PathError that starts with
 * the path's text.
 */
#include "Platform/Serialization/PropertyPath.h"

#include <charconv>
#include <map>

#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/SceneFile.h"

namespace zudav {
namespace {

// Built on first use, so a root can be added from another file's static initialisation. Map
// entries keep their address, so the Root pointer a parsed path holds stays valid as more roots
// are added.
std::map<std::string, PropertyPath::Root>& AddedRoots() {
  static std::map<std::string, PropertyPath::Root> roots;
  return roots;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The first loaded object that passes `match`, preferring one that is active: a scene may keep an
// inactive template of what it also runs.
template <class Match>
SceneObject* FirstObject(Match match) {
  SceneObject* inactive = nullptr;
  SceneObject* active = nullptr;
  Engine::Current().ForEachObject([&](SceneObject& o) {
    if (!match(o)) return false;
    if (o.activeInHierarchy()) active = &o;
    else if (!inactive) inactive = &o;
    return active != nullptr;
  });
  return active ? active : inactive;
}

SceneObject* ObjectNamed(const std::string& name) {
  return FirstObject([&](const SceneObject& o) { return o.name == name; });
}

// Values set and arguments passed from a path name objects by name, templates by prefab path.
struct NameContext : ReadContext {
  SceneObject* ResolveObject(const std::string& key) override {
    if (key.size() > 5 && key.ends_with(".json")) return &LoadTemplate(key);
    return ObjectNamed(key);
  }
};

// A member of an object value or an element of an array value.
Json* Part(Json& value, const std::string& part) {
  if (value.is_object()) return value.contains(part) ? &value[part] : nullptr;
  if (!value.is_array()) return nullptr;
  // The whole part has to be a decimal index in range: for an array of three, "2" gives the last
  // element, while "3", "-1" and "1x" give null.
  size_t index = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
  if (error != std::errc() || end != part.data() + part.size() || index >= value.size()) return nullptr;
  return &value[index];
}

}  // namespace

// Add a root before parsing a path that uses it: Parse would otherwise look for a component type
// of that name.
void PropertyPath::AddRoot(const std::string& name, Root root) { AddedRoots()[name] = std::move(root); }

PropertyPath PropertyPath::Value(const std::string& text) { return Parse(text, false); }
PropertyPath PropertyPath::Call(const std::string& text) { return Parse(text, true); }

void PropertyPath::Fail(const std::string& message) const { throw PathError(text_ + ": " + message); }

// The forms are tried in order: fixed names, added roots, component types, then an object's own
// property, so an earlier form hides a later one. Only the first part after the type is checked
// here, since later ones depend on which component a reference holds at the time.
PropertyPath PropertyPath::Parse(const std::string& text, bool call) {
  PropertyPath p;
  p.text_ = text;
  if (text.empty()) throw PathError("an empty path");
  const std::string head = text.substr(0, text.find('.'));
  if (!call) {
    if (text == "Time.timeScale") return p.kind_ = Kind::TimeScale, p;
    if (text == "Scene.name") return p.kind_ = Kind::SceneName, p;
    if (text.starts_with("Scene.count.")) {
      p.kind_ = Kind::SceneCount;
      p.type_ = Registry::Find(text.substr(12));
      if (!p.type_) p.Fail("no component type \"" + text.substr(12) + "\"");
      return p;
    }
    if (auto it = AddedRoots().find(head); it != AddedRoots().end() && head.size() + 1 < text.size()) {
      p.kind_ = Kind::Added;
      p.added_ = &it->second;
      p.rest_ = text.substr(head.size() + 1);
      return p;
    }
  }
  // The last slash splits, so an object's name may itself hold slashes: "Hall/Left/Door.open" is
  // object "Hall/Left", type "Door", field "open".
  const size_t slash = text.rfind('/');
  if (slash != std::string::npos) {
    p.object_ = text.substr(0, slash);
    if (p.object_.empty()) p.Fail("no object name before \"/\"");
  }
  std::vector<std::string> segments = Split(text.substr(slash == std::string::npos ? 0 : slash + 1), '.');
  p.type_ = segments.size() >= 2 ? Registry::Find(segments[0]) : nullptr;
  if (!p.type_) {
    // The property is cut from the end, so the object's name may hold dots: "Lamp.2.active" has 13
    // characters, and taking off 6 and the dot leaves "Lamp.2".
    for (const char* property : {"active", "position"}) {
      if (call || slash != std::string::npos || !text.ends_with(std::string(".") + property)) continue;
      p.object_ = text.substr(0, text.size() - std::string(property).size() - 1);
      p.kind_ = property[0] == 'a' ? Kind::ObjectActive : Kind::ObjectPosition;
      return p;
    }
    p.Fail(segments.size() < 2 ? "expected ComponentType." + std::string(call ? "Operation" : "field")
                               : "no component type \"" + segments[0] + "\"");
  }
  // Finding a type took at least two segments, so parts_ is not empty from here on; parts_[0] and
  // parts_.back() rely on it.
  p.parts_.assign(segments.begin() + 1, segments.end());
  for (const std::string& part : p.parts_)
    if (part.empty()) p.Fail("an empty name between dots");
  if (call && p.parts_.size() == 1) {
    if (!p.type_->FindOperation(p.parts_[0])) p.Fail(p.type_->name() + " has no operation \"" + p.parts_[0] + "\"");
  } else if (!p.type_->FindField(p.parts_[0])) {
    p.Fail(p.type_->name() + " has no field \"" + p.parts_[0] + "\"");
  }
  return p;
}

// With a name, the object is chosen first and its components are looked at afterwards, so a
// namesake that does have the component is not tried.
Component* PropertyPath::Target() const {
  SceneObject* object = object_.empty()
                            ? FirstObject([&](const SceneObject& o) { return o.GetComponent(*type_->type) != nullptr; })
                            : ObjectNamed(object_);
  return object ? object->GetComponent(*type_->type) : nullptr;
}

Component& PropertyPath::RequiredTarget() const {
  Component* c = Target();
  if (!c) Fail(object_.empty() ? "no " + type_->name() + " is loaded" : "no " + type_->name() + " on an object named \"" + object_ + "\"");
  return *c;
}

const FieldInfo& PropertyPath::FieldOf(const TypeInfo& info, size_t part) const {
  const FieldInfo* field = info.FindField(parts_[part]);
  if (!field) Fail(info.name() + " has no field \"" + parts_[part] + "\"");
  return *field;
}

// On success `info` becomes the description of the component reached, where the next part is
// looked up; on an empty reference it is left as it was.
Component* PropertyPath::Follow(const Component& from, const FieldInfo& field, size_t part, const TypeInfo*& info) const {
  Component* next = field.follow(from);
  if (next && !(info = Registry::Of(next->type()))) Fail("the component behind \"" + parts_[part] + "\" is not registered");
  return next;
}

// The result points into `value`, which must outlive it. With parts "items", "2", "name" and
// `fieldPart` 0, it takes element 2 of the field's value and then its member "name".
Json& PropertyPath::PartOf(Json& value, size_t fieldPart) const {
  Json* part = &value;
  for (size_t j = fieldPart + 1; j < parts_.size(); ++j)
    if (!(part = Part(*part, parts_[j]))) Fail("the value of \"" + parts_[fieldPart] + "\" has no part \"" + parts_[j] + "\"");
  return *part;
}

Json PropertyPath::Read() const {
  switch (kind_) {
    case Kind::TimeScale: return Time::timeScale;
    case Kind::SceneName: return Engine::Current().activeScene().name();
    case Kind::SceneCount: {
      int count = 0;
      Engine::Current().ForEachObject([&](SceneObject& o) {
        for (auto& c : o.components()) count += type_->type->isInstance(*c) && c->isActiveAndEnabled();
        return false;
      });
      return count;
    }
    case Kind::Added: return added_->read(rest_);
    case Kind::ObjectActive:
    case Kind::ObjectPosition: {
      SceneObject* o = ObjectNamed(object_);
      if (!o) return nullptr;
      if (kind_ == Kind::ObjectActive) return o->activeSelf();
      const Vector3 p = o->transform().position();
      return Json::array({p.x, p.y, p.z});
    }
    case Kind::Component: break;
  }
  Component* c = Target();
  const TypeInfo* info = type_;
  // An empty reference sets `c` to null, which ends the loop and gives null; a part that the type
  // reached does not have still throws.
  for (size_t i = 0; c && i < parts_.size(); ++i) {
    const FieldInfo& field = FieldOf(*info, i);
    if (i + 1 == parts_.size()) return field.write(*c);
    if (!field.follow) {
      Json value = field.write(*c);
      return PartOf(value, i);
    }
    c = Follow(*c, field, i, info);
  }
  return nullptr;
}

void PropertyPath::Write(const Json& value) const {
  NameContext names;
  switch (kind_) {
    // The range test is a negation so that NaN, which fails both comparisons, is refused too.
    case Kind::TimeScale:
      // Beyond 100 a frame's game time outruns any fixed-step budget; that is as far as engines allow.
      if (!value.is_number() || !(value.get<double>() >= 0 && value.get<double>() <= 100))
        Fail("the time scale is a number from 0 to 100");
      Time::timeScale = value.get<float>();
      return;
    case Kind::SceneName:
    case Kind::SceneCount: Fail("read-only");
    case Kind::Added:
      if (!added_->write) Fail("read-only");
      try {
        added_->write(rest_, value);
      } catch (const std::exception& e) {
        Fail(e.what());
      }
      return;
    case Kind::ObjectActive:
    case Kind::ObjectPosition: {
      SceneObject* o = ObjectNamed(object_);
      if (!o) Fail("no object named \"" + object_ + "\"");
      try {
        if (kind_ == Kind::ObjectActive) {
          bool active = false;
          Codec<bool>::Read(active, value, names);
          o->SetActive(active);
        } else {
          Vector3 p;
          Codec<Vector3>::Read(p, value, names);
          o->transform().SetPosition(p);
        }
      } catch (const FieldError& e) {
        Fail(e.what());
      }
      return;
    }
    case Kind::Component: break;
  }
  Component* c = &RequiredTarget();
  const TypeInfo* info = type_;
  // No end test is needed: each pass moves on, returns or throws, and the last part cannot move
  // on. A reference in last place is therefore assigned, not followed.
  for (size_t i = 0;; ++i) {
    const FieldInfo& field = FieldOf(*info, i);
    const bool last = i + 1 == parts_.size();
    if (!last && field.follow) {
      if (!(c = Follow(*c, field, i, info))) Fail("the reference \"" + parts_[i] + "\" is empty");
      continue;
    }
    // The names are from the component's side: `read` takes JSON in and `write` gives it out, so a
    // field without `read` cannot be set.
    if (!field.read) Fail("\"" + parts_[i] + "\" is read-only");
    // The loader refuses a scene without it, so the component tests it nowhere.
    if (last && field.required && value.is_null()) Fail(info->name() + " cannot work without \"" + parts_[i] + "\"; it stays as it is");
    // A part of a plain value: change that part of the whole value and write the whole back.
    Json whole = value;
    // With a field whose JSON is [1, 2, 3], part "1" and value 5, the whole becomes [1, 5, 3].
    // PartOf fails on a missing part, so nothing new can be added this way.
    if (!last) {
      whole = field.write(*c);
      PartOf(whole, i) = value;
    }
    try {
      field.read(*c, whole, names);
    } catch (const std::exception& e) {
      Fail(e.what());
    }
    return;
  }
}

void PropertyPath::Invoke(const Json& argument) const {
  Component* c = &RequiredTarget();
  const TypeInfo* info = type_;
  for (size_t i = 0; i + 1 < parts_.size(); ++i) {
    const FieldInfo& field = FieldOf(*info, i);
    if (!field.follow) Fail("\"" + parts_[i] + "\" is not a reference field of " + info->name());
    if (!(c = Follow(*c, field, i, info))) Fail("the reference \"" + parts_[i] + "\" is empty");
  }
  // Parse checked the operation only when it was the sole part; behind a reference its type is
  // known only now.
  const OperationInfo* operation = info->FindOperation(parts_.back());
  if (!operation) Fail(info->name() + " has no operation \"" + parts_.back() + "\"");
  if (!operation->takesArgument && !argument.is_null()) Fail(parts_.back() + " takes no argument");
  NameContext names;
  try {
    operation->invoke(*c, argument, names);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

}  // namespace zudav
