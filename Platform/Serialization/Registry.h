#pragma once
// The field and operation registry: one description per component type that serves scene files,
// template copies, the runner's watch/set/call and the calls bound to UI events.
#include <cstring>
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

// A pointer to a member (data or function) of any type, kept as bytes, so that one plain callable
// serves every field and operation and the registrations instantiate no callable object each.
class MemberSlot {
 public:
  template <class P>
  explicit MemberSlot(P pointer) {
    static_assert(std::is_member_pointer_v<P> && sizeof(P) <= sizeof(bytes_));
    std::memcpy(bytes_, &pointer, sizeof pointer);
  }
  template <class P>
  P Get() const {
    P pointer;
    std::memcpy(&pointer, bytes_, sizeof pointer);
    return pointer;
  }

 private:
  alignas(void*) unsigned char bytes_[2 * sizeof(void*)];
};

// How a value of one C++ type is read, written and, for references, followed: one table of plain
// functions per value type, shared by every field of that type.
struct ValueCodec {
  void (*read)(void* value, const Json& j, ReadContext& ctx);
  Json (*write)(const void* value);
  Component* (*follow)(const void* value);  // component references only
  bool (*isSet)(const void* value);         // references only
};

template <class M>
void ReadValue(void* value, const Json& j, ReadContext& ctx) {
  Codec<M>::Read(*static_cast<M*>(value), j, ctx);
}
template <class M>
Json WriteValue(const void* value) {
  return Codec<M>::Write(*static_cast<const M*>(value));
}
template <class M>
Component* FollowValue(const void* value) {
  return static_cast<const M*>(value)->get();
}
template <class M>
bool ValueIsSet(const void* value) {
  return static_cast<bool>(*static_cast<const M*>(value));
}
template <class M>
constexpr ValueCodec MakeValueCodec() {
  ValueCodec codec{&ReadValue<M>, &WriteValue<M>, nullptr, nullptr};
  if constexpr (IsComponentRef<M>::value) codec.follow = &FollowValue<M>;
  if constexpr (IsReference<M>::value) codec.isSet = &ValueIsSet<M>;
  return codec;
}
template <class M>
inline constexpr ValueCodec kValueCodec = MakeValueCodec<M>();

// The value types most fields have are read and written by code built once, in Registry.cpp.
#define ZUDAV_COMMON_VALUE_TYPES(X) \
  X(bool) X(int) X(float) X(std::string) X(Vector2) X(Vector3) X(Vector4) X(Quaternion) X(Ref<SceneObject>) \
  X(std::vector<Ref<SceneObject>>)
#define ZUDAV_DECLARE_VALUE_CODEC(M)                                         \
  extern template void ReadValue<M>(void*, const Json&, ReadContext&);       \
  extern template Json WriteValue<M>(const void*);
ZUDAV_COMMON_VALUE_TYPES(ZUDAV_DECLARE_VALUE_CODEC)
#undef ZUDAV_DECLARE_VALUE_CODEC

// A data member of a component: where it is found in one, and how its value is read and written.
struct MemberField {
  const ValueCodec* codec;
  void* (*locate)(const Component& c, const MemberSlot& member);
  MemberSlot member;
};
template <class T, class M>
void* LocateMember(const Component& c, const MemberSlot& member) {
  return const_cast<M*>(&(static_cast<const T&>(c).*member.Get<M T::*>()));
}
void AddField(TypeInfo& info, const std::string& name, const MemberField& field);

// A member function of a component called with the operation's argument read for it, if it takes one.
struct MemberCall {
  void (*call)(Component& c, const MemberSlot& function, const Json& arg, ReadContext& ctx);
  MemberSlot function;
};
template <class T, class R>
void CallMember(Component& c, const MemberSlot& function, const Json&, ReadContext&) {
  (static_cast<T&>(c).*function.Get<R (T::*)()>())();
}
template <class T, class R, class A>
void CallMemberWith(Component& c, const MemberSlot& function, const Json& arg, ReadContext& ctx) {
  (static_cast<T&>(c).*function.Get<R (T::*)(A)>())(ReadArgument<A>(arg, ctx));
}
void AddOperation(TypeInfo& info, const std::string& name, bool takesArgument, const MemberCall& call);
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
    detail::AddField(info_, name,
                     detail::MemberField{&detail::kValueCodec<M>, &detail::LocateMember<T, M>, detail::MemberSlot(member)});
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
    detail::AddOperation(info_, name, false, detail::MemberCall{&detail::CallMember<T, R>, detail::MemberSlot(fn)});
    return *this;
  }
  template <class R, class A>
  TypeRegistration& Operation(const std::string& name, R (T::*fn)(A)) {
    detail::AddOperation(info_, name, true,
                         detail::MemberCall{&detail::CallMemberWith<T, R, A>, detail::MemberSlot(fn)});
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
