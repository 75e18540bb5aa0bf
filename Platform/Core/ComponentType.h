/*
 * Builds one descriptor for each component class, the first time Of is called for it, and returns
 * the same one afterwards. The hook mask is worked out at compile time from the class itself, and
 * the finished descriptor is put in the name index.
 */
#pragma once
// What the engine knows of a component type without asking the serializer: how to make one, how
// to copy one, and which hooks it overrides.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Platform/Core/Component.h"

namespace zudav {

struct ComponentType {
  std::string name;
  std::type_index id = typeid(void);
  uint32_t hooks = 0;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  // Empty for abstract or non-copyable types. The argument must really be of this type, as the
  // cast inside is unchecked.
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  bool (*isInstance)(const Component&) = nullptr;  // this type or one derived from it

  template <class T>
  static const ComponentType& Of();
  static const ComponentType* Find(const std::string& name);
  static void SetName(const ComponentType& type, const std::string& name);

 private:
  static void Index(const ComponentType& type);
};

namespace detail {
template <class T>
uint32_t HooksOf() {
  uint32_t hooks = 0;
  // An inherited, untouched Update keeps the type void (Component::*)(). If Door overrides it,
  // &Door::Update is void (Door::*)() and the bit is set; an override in a base between the two
  // counts as well.
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  return hooks;
}
std::string ReadableTypeName(const std::type_info& info);
}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>);
  static const ComponentType& type = [] () -> const ComponentType& {
    // Static, because the name index and the components keep pointers to it.
    static ComponentType t;
    t.name = detail::ReadableTypeName(typeid(T));
    t.id = typeid(T);
    t.hooks = detail::HooksOf<T>();
    if constexpr (std::is_same_v<T, Component>) t.isInstance = [](const Component&) { return true; };
    else t.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (!std::is_abstract_v<T>) {
      if constexpr (std::is_default_constructible_v<T>) t.create = [] { return std::unique_ptr<Component>(new T()); };
      if constexpr (std::is_copy_constructible_v<T>)
        t.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    Index(t);
    return t;
  }();
  return type;
}

}  // namespace zudav
