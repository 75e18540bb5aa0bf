/*
 * Keeps one description of fields and operations per component type in a map shared by the whole
 * process. Registrations fill it through Add, and lookups by name resolve the type first and then
 * its entry. FindField and FindOperation search a type and then climb through base().
 */
#include "Platform/Serialization/Registry.h"

#include <map>
#include <memory>

namespace zudav {
namespace {
// Built on first use, because registrations run during static initialization.
std::map<const ComponentType*, std::unique_ptr<TypeInfo>>& Types() {
  static std::map<const ComponentType*, std::unique_ptr<TypeInfo>> types;
  return types;
}
}  // namespace

const TypeInfo* TypeInfo::base() const {
  if (baseType) return Registry::Of(*baseType);
  // Component itself gets null here, which ends the climb.
  const TypeInfo* root = Registry::Of(ComponentType::Of<Component>());
  return root == this ? nullptr : root;
}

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

TypeInfo& Registry::Add(const ComponentType& type, const std::string& name) {
  ComponentType::SetName(type, name);
  auto& slot = Types()[&type];
  // A repeated Add for one type extends the existing description.
  if (!slot) {
    slot = std::make_unique<TypeInfo>();
    slot->type = &type;
  }
  return *slot;
}

}  // namespace zudav
