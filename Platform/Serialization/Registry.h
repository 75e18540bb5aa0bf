#pragma once
// The field and operation registry: one description per component type that serves scene files,
// template copies, the runner's watch/set/call and the calls bound to UI events.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/ComponentType.h"
#include "Platform/Serialization/Codec.h"

namespace zudav {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, ReadContext&)> read;
  std::function<Json(const Component&)> write;
  // Set for component reference fields only: the component referred to (null when absent), so that
  // a path can follow it.
  std::function<Component*(const Component&)> follow;
  // Set for reference fields (objects, components, assets): whether the field holds one.
  std::function<bool(const Component&)> isSet;
  // The component cannot work without it: a scene entry that leaves it unset or null is refused.
  bool required = false;
};

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  std::function<void(Component&, const Json& arg, ReadContext& ctx)> invoke;
};

struct TypeInfo {
  const ComponentType* type = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // Fields and operations of the base type apply too; every type ends at Component's.
  const ComponentType* baseType = nullptr;
  const TypeInfo* base() const;

  const std::string& name() const { return type->name; }
  const FieldInfo* FindField(const std::string& name) const;
  const OperationInfo* FindOperation(const std::string& name) const;
};

class Registry {
 public:
  static const TypeInfo* Find(const std::string& typeName);
  static const TypeInfo* Of(const ComponentType& type);
  static TypeInfo& Add(const ComponentType& type, const std::string& name);
};

namespace detail {
template <class M>
struct IsComponentRef : std::false_type {};
template <class T>
struct IsComponentRef<Ref<T>> : std::bool_constant<std::is_base_of_v<Component, T>> {};

template <class M>
struct IsReference : IsComponentRef<M> {};
template <>
struct IsReference<Ref<SceneObject>> : std::true_type {};
template <class T>
struct IsReference<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<Asset, T>> {};

template <class A>
using ArgType = std::remove_cv_t<std::remove_reference_t<A>>;

template <class A>
ArgType<A> ReadArgument(const Json& j, ReadContext& ctx) {
  using V = ArgType<A>;
  if constexpr (std::is_pointer_v<V>) {  // an object or component argument, by id or name
    using P = std::remove_pointer_t<V>;
    Ref<P> r;
    Codec<Ref<P>>::Read(r, j, ctx);
    return r.get();
  } else {
    V v{};
    Codec<V>::Read(v, j, ctx);
    return v;
  }
}

// The field accessors are types of their own rather than lambdas, so that every field of one
// component with the same type shares one instantiation: lambdas would make one per field, and
// the registrations would cost most of the build.
template <class T, class M>
struct ReadMember {
  M T::*member;
  void operator()(Component& c, const Json& j, ReadContext& ctx) const { Codec<M>::Read(static_cast<T&>(c).*member, j, ctx); }
};
template <class T, class M>
struct WriteMember {
  M T::*member;
  Json operator()(const Component& c) const { return Codec<M>::Write(static_cast<const T&>(c).*member); }
};
template <class T, class M>
struct FollowMember {
  M T::*member;
  Component* operator()(const Component& c) const { return (static_cast<const T&>(c).*member).get(); }
};
template <class T, class M>
struct MemberIsSet {
  M T::*member;
  bool operator()(const Component& c) const { return static_cast<bool>(static_cast<const T&>(c).*member); }
};
}  // namespace detail

// Fluent registration of one component type:
//   Register<DoorScript>("DoorScript").Field("openTime", &DoorScript::openTime).Operation("OpenDoor", &DoorScript::OpenDoor);
// A reference the component cannot work without is marked where it is registered, so the loader
// refuses a scene that leaves it out rather than the component failing later:
//   .Field("player", &GameControllerScript::player).Required()
template <class T>
class TypeRegistration {
 public:
  explicit TypeRegistration(const std::string& name) : info_(Registry::Add(ComponentType::Of<T>(), name)) {}

  template <class Base>
  TypeRegistration& Inherits() {
    info_.baseType = &ComponentType::Of<Base>();
    return *this;
  }

  template <class M>
  TypeRegistration& Field(const std::string& name, M T::*member) {
    FieldInfo field{name, detail::ReadMember<T, M>{member}, detail::WriteMember<T, M>{member}, nullptr};
    if constexpr (detail::IsComponentRef<M>::value) field.follow = detail::FollowMember<T, M>{member};
    if constexpr (detail::IsReference<M>::value) field.isSet = detail::MemberIsSet<T, M>{member};
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // Marks the field registered last as one the component cannot work without.
  TypeRegistration& Required() {
    if (info_.fields.empty() || !info_.fields.back().isSet)
      throw std::logic_error(info_.name() + ": Required() follows a reference field");
    info_.fields.back().required = true;
    return *this;
  }

  // A value read and written through the component's own functions (when setting it must act).
  template <class V>
  TypeRegistration& Property(const std::string& name, V (T::*getter)() const, void (T::*setter)(V)) {
    using Plain = detail::ArgType<V>;
    info_.fields.push_back(FieldInfo{name,
                                     [setter](Component& c, const Json& j, ReadContext& ctx) {
                                       Plain v{};
                                       Codec<Plain>::Read(v, j, ctx);
                                       (static_cast<T&>(c).*setter)(v);
                                     },
                                     [getter](const Component& c) { return Codec<Plain>::Write((static_cast<const T&>(c).*getter)()); },
                                     nullptr});
    return *this;
  }

  template <class R>
  TypeRegistration& Operation(const std::string& name, R (T::*fn)()) {
    info_.operations.push_back(
        OperationInfo{name, false, [fn](Component& c, const Json&, ReadContext&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class R, class A>
  TypeRegistration& Operation(const std::string& name, R (T::*fn)(A)) {
    info_.operations.push_back(OperationInfo{name, true, [fn](Component& c, const Json& j, ReadContext& ctx) {
                                               (static_cast<T&>(c).*fn)(detail::ReadArgument<A>(j, ctx));
                                             }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeRegistration<T> Register(const std::string& name) {
  return TypeRegistration<T>(name);
}

}  // namespace zudav

// Runs a registration once at start-up: ZUDAV_REGISTER(DoorScript) { Register<DoorScript>("DoorScript")...; }
#define ZUDAV_REGISTER_CONCAT2(a, b) a##b
#define ZUDAV_REGISTER_CONCAT(a, b) ZUDAV_REGISTER_CONCAT2(a, b)
#define ZUDAV_REGISTER(Tag)                                                                  \
  static void ZUDAV_REGISTER_CONCAT(ZudavRegister_, Tag)();                                  \
  [[maybe_unused]] static const bool ZUDAV_REGISTER_CONCAT(zudavRegistered_, Tag) =          \
      (ZUDAV_REGISTER_CONCAT(ZudavRegister_, Tag)(), true);                                  \
  static void ZUDAV_REGISTER_CONCAT(ZudavRegister_, Tag)()
