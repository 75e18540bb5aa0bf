#pragma once
// What the engine knows of a component type without asking the serializer: how to make one, how
// to copy one, and which hooks it overrides.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Platform/Core/Component.h"

namespace zudav {

struct ComponentType {
  std::string name;
  std::type_index id = typeid(void);
  uint32_t hooks = 0;
  // Plain functions rather than std::function: every file that names a component type makes its
  // ComponentType, and a callable object per type would cost much of the build.
  std::unique_ptr<Component> (*create)() = nullptr;  // null for abstract types
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;

  // This type or one derived from it. The answer is kept for each exact type met: a failing
  // dynamic_cast walks the whole class tree, and the frame asks this of thousands of components.
  bool isInstance(const Component& c) const {
    const size_t exact = c.type().index_;
    return exact < known_.size() && known_[exact] != Known::Unknown ? known_[exact] == Known::Yes : Learn(c);
  }

  template <class T>
  static const ComponentType& Of();
  static const ComponentType* Find(const std::string& name);
  // The name Of<T>().name has, without making T's ComponentType: the registered one, else T's own.
  static std::string NameOf(const std::type_info& id);
  static void SetName(const ComponentType& type, const std::string& name);

 private:
  enum class Known : unsigned char { Unknown, No, Yes };
  static void Index(ComponentType& type);
  bool Learn(const Component& c) const;

  size_t index_ = 0;  // dense, in the order the types are first used
  bool (*test_)(const Component&) = nullptr;
  mutable std::vector<Known> known_;  // by exact type's index
};

// `c` as a T when it is one; component types are told apart by isInstance, other bases by dynamic_cast.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) return ComponentType::Of<std::remove_cv_t<T>>().isInstance(*c) ? static_cast<T*>(c) : nullptr;
  else return dynamic_cast<T*>(c);
}

namespace detail {
template <class T>
uint32_t HooksOf() {
  uint32_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  return hooks;
}
std::string ReadableTypeName(const std::type_info& info);
// Whether `c` is a T or derives from one: the one type test every lookup by type comes down to.
template <class T>
bool IsA(const Component& c) {
  return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>);
  static const ComponentType& type = [] () -> const ComponentType& {
    static ComponentType t;
    t.name = detail::ReadableTypeName(typeid(T));
    t.id = typeid(T);
    t.hooks = detail::HooksOf<T>();
    t.test_ = &detail::IsA<T>;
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
