/*
 * Ties each object to its handle and keeps the per-thread chain of open CopyScopes, of which only
 * the innermost is consulted.
 */
#include "Platform/Core/Object.h"

namespace zudav {
namespace {
thread_local const CopyScope::HandleMap* g_copyMap = nullptr;
}

Object::Object() : handle_(std::make_shared<ObjectHandle>()) { handle_->target = this; }

Object::Object(const Object& other) {
  if (auto* replacement = CopyScope::Replacement(other.handle_.get())) {
    handle_ = *replacement;
  } else {
    handle_ = std::make_shared<ObjectHandle>();
  }
  handle_->target = this;
}

Object::~Object() { handle_->target = nullptr; }

// Holds a pointer to the map, not a copy, so the map must outlive the scope, and scopes must close
// in reverse order of opening.
CopyScope::CopyScope(const HandleMap& map) : previous_(g_copyMap) { g_copyMap = &map; }
CopyScope::~CopyScope() { g_copyMap = previous_; }

const std::shared_ptr<ObjectHandle>* CopyScope::Replacement(const ObjectHandle* original) {
  if (!g_copyMap) return nullptr;
  auto it = g_copyMap->find(original);
  return it == g_copyMap->end() ? nullptr : &it->second;
}

}  // namespace zudav
