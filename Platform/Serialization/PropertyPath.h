#pragma once
// A path to a value of the running game, for the runner's watch, set and call:
//   [ObjectName/]ComponentType.field[.field…]   a registered field; without an object name, the first
//                                                such component of the loaded scenes. A reference field
//                                                is followed into the component it names; a further
//                                                part of a plain value picks a member or an array element.
//   ObjectName.active, ObjectName.position       the object's own flag and world position
//   Time.timeScale, Scene.name, Prefs.<key>, Scene.count.<ComponentType> (its active, enabled components)
// For a call, the path ends at an operation: [ObjectName/]ComponentType[.field…].Operation.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Serialization/Json.h"
#include "Platform/Serialization/Registry.h"

namespace zudav {

struct PathError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class PropertyPath {
 public:
  // What can be known without a scene is checked here: the form, the type and its first field or
  // operation. Throws PathError.
  static PropertyPath Value(const std::string& text);
  static PropertyPath Call(const std::string& text);

  // The value now, or null when what the path names does not exist at the moment.
  Json Read() const;
  // Throws PathError when the target is absent, read-only, or the value does not fit.
  void Write(const Json& value) const;
  // Throws PathError when the target is absent or the argument does not fit the operation.
  void Invoke(const Json& argument) const;

  const std::string& text() const { return text_; }

  // A root answered by a facility outside the object model ("Prefs" for Prefs.<key>); `rest` is the
  // path after the root's name and its dot. A root without `write` is read-only.
  struct Root {
    std::function<Json(const std::string& rest)> read;
    std::function<void(const std::string& rest, const Json& value)> write;
  };
  static void AddRoot(const std::string& name, Root root);

 private:
  enum class Kind { Component, ObjectActive, ObjectPosition, TimeScale, SceneName, SceneCount, Added };
  PropertyPath() = default;
  static PropertyPath Parse(const std::string& text, bool call);
  Component* Target() const;
  Component& RequiredTarget() const;
  const FieldInfo& FieldOf(const TypeInfo& info, size_t part) const;
  // The component a reference field names, with its type's description; null when it is empty.
  Component* Follow(const Component& from, const FieldInfo& field, size_t part, const TypeInfo*& info) const;
  // The piece of a field's plain value that the parts after the field's name pick.
  Json& PartOf(Json& value, size_t fieldPart) const;
  [[noreturn]] void Fail(const std::string& message) const;

  std::string text_;
  Kind kind_ = Kind::Component;
  std::string object_;             // the object's name, or empty for the first component of the type
  const TypeInfo* type_ = nullptr;  // Component, SceneCount
  std::vector<std::string> parts_;  // Component: fields (and the operation, for a call)
  const Root* added_ = nullptr;     // Added
  std::string rest_;               // Added
};

}  // namespace zudav
