/*
 * Holds one description per registered component type and finds it by type or by name. Add makes
 * the entry, AddField and AddOperation fill it with callables around stored member pointers, and
 * the member lookups search a type first and then its bases. Lookups create no entry, so
 * registration has to run before them.
 */
#include "Platform/Serialization/Registry.h"

#include <map>
#include <memory>

namespace zudav {
namespace {
// Registrations run during static initialisation, in no fixed order between files, so the map is
// built on first use.
std::map<const ComponentType*, std::unique_ptr<TypeInfo>>& Types() {
  static std::map<const ComponentType*, std::unique_ptr<TypeInfo>> types;
  return types;
}
}  // namespace

// The test against `this` ends the chain at Component, which would otherwise be its own base.
const TypeInfo* TypeInfo::base() const {
  if (baseType) return Registry::Of(*baseType);
  const TypeInfo* root = Registry::Of(ComponentType::Of<Component>());
  return root == this ? nullptr : root;
}

// A type's own field hides a base's of the same name. The pointer leads into a vector, so adding
// fields later can invalidate it.
const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (auto& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& operationName) const {
  for (const TypeInfo* t = this; t; t = t->base())
    for (auto& o : t->operations)
      if (o.name == operationName) return &o;
  return nullptr;
}

const TypeInfo* Registry::Find(const std::string& typeName) {
  const ComponentType* type = ComponentType::Find(typeName);
  return type ? Of(*type) : nullptr;
}

const TypeInfo* Registry::Of(const ComponentType& type) {
  auto it = Types().find(&type);
  return it == Types().end() ? nullptr : it->second.get();
}

namespace detail {
#define ZUDAV_DEFINE_VALUE_CODEC(M)                           \
  template void ReadValue<M>(void*, const Json&, ReadContext&); \
  template Json WriteValue<M>(const void*);
ZUDAV_COMMON_VALUE_TYPES(ZUDAV_DEFINE_VALUE_CODEC)
#undef ZUDAV_DEFINE_VALUE_CODEC

void AddField(TypeInfo& info, const std::string& name, const MemberField& field) {
  FieldInfo f{name,
              [field](Component& c, const Json& j, ReadContext& ctx) { field.codec->read(field.locate(c, field.member), j, ctx); },
              [field](const Component& c) { return field.codec->write(field.locate(c, field.member)); }, nullptr};
  // Left empty for other values, which is how a path tells a reference from a plain value.
  if (field.codec->follow)
    f.follow = [field](const Component& c) { return field.codec->follow(field.locate(c, field.member)); };
  if (field.codec->isSet)
    f.isSet = [field](const Component& c) { return field.codec->isSet(field.locate(c, field.member)); };
  info.fields.push_back(std::move(f));
}

void AddOperation(TypeInfo& info, const std::string& name, bool takesArgument, const MemberCall& call) {
  info.operations.push_back(OperationInfo{name, takesArgument, [call](Component& c, const Json& arg, ReadContext& ctx) {
                                            call.call(c, call.function, arg, ctx);
                                          }});
}
}  // namespace detail

// A repeated call for a type returns the same entry with its fields kept.
TypeInfo& Registry::Add(const ComponentType& type, const std::string& name) {
  ComponentType::SetName(type, name);
  auto& slot = Types()[&type];
  if (!slot) {
    slot = std::make_unique<TypeInfo>();
    slot->type = &type;
  }
  return *slot;
}

}  // namespace zudav
