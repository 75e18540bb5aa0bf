/*
 * Keeps the index from names to component types and fills in what each type remembers about the
 * others. Index gives a new type its number, and Learn uses that number as a position in the
 * table, so that a later isInstance needs no dynamic_cast.
 */
#include "Platform/Core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace zudav {
namespace {
std::map<std::string, const ComponentType*>& ByName() {
  static std::map<std::string, const ComponentType*> index;
  return index;
}
}  // namespace

// A registered name is never taken over by a type merely looked up (SetName overrides).
void ComponentType::Index(ComponentType& type) {
  static size_t count = 0;
  type.index_ = count++;
  ByName().emplace(type.name, &type);
}

bool ComponentType::Learn(const Component& c) const {
  const size_t exact = c.type().index_;
  // With 2 entries and an index of 5 the table grows to 6; the new entries stay Unknown until
  // asked about.
  if (known_.size() <= exact) known_.resize(exact + 1, Known::Unknown);
  known_[exact] = test_(c) ? Known::Yes : Known::No;
  return known_[exact] == Known::Yes;
}

const ComponentType* ComponentType::Find(const std::string& name) {
  auto it = ByName().find(name);
  return it == ByName().end() ? nullptr : it->second;
}

std::string ComponentType::NameOf(const std::type_info& id) {
  for (const auto& [name, type] : ByName())
    if (type->id == id) return name;
  return detail::ReadableTypeName(id);
}

void ComponentType::SetName(const ComponentType& type, const std::string& name) {
  auto& index = ByName();
  auto it = index.find(type.name);
  // Two types can share a short name, and then the entry may belong to the other one, which must
  // keep it.
  if (it != index.end() && it->second == &type) index.erase(it);
  const_cast<ComponentType&>(type).name = name;
  index[name] = &type;
}

namespace detail {
std::string ReadableTypeName(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : info.name();
  std::free(demangled);
  const auto colon = name.rfind("::");
  // "zudav::AudioSource" has its last "::" at 5, so the name starts at 7: "AudioSource".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace detail

}  // namespace zudav
