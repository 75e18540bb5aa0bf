#pragma once
// Every scene object and component is an Object: it owns a small shared handle that outlives it, so
// a Ref<T> to something freed reads as absent instead of dangling.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace zudav {

class Object;

struct ObjectHandle {
  Object* target = nullptr;
};

class Object {
 public:
  Object();
  // Copying (used by Instantiate) takes the handle prepared for the copy, if any; see CopyScope.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

 private:
  std::shared_ptr<ObjectHandle> handle_;
};

// While a CopyScope is open, copied Refs that point at a handle of the map point at its
// replacement instead, and copied Objects adopt the replacement of their source's handle.
class CopyScope {
 public:
  using HandleMap = std::unordered_map<const ObjectHandle*, std::shared_ptr<ObjectHandle>>;
  explicit CopyScope(const HandleMap& map);
  ~CopyScope();
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;

  static const std::shared_ptr<ObjectHandle>* Replacement(const ObjectHandle* original);

 private:
  const HandleMap* previous_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.handle_) {}
  Ref(const Ref& other) : handle_(Remapped(other.handle_)) {}
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref& other) {
    handle_ = Remapped(other.handle_);
    return *this;
  }
  Ref& operator=(Ref&&) noexcept = default;

  T* get() const { return handle_ && handle_->target ? static_cast<T*>(handle_->target) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  // A checked down-cast: absent when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  template <class U>
  friend class Ref;
  static std::shared_ptr<ObjectHandle> Remapped(const std::shared_ptr<ObjectHandle>& h) {
    if (h) {
      if (auto* replacement = CopyScope::Replacement(h.get())) return *replacement;
    }
    return h;
  }
  std::shared_ptr<ObjectHandle> handle_;
};

// Members that belong to one live instance (device handles, caches) and must not travel with a copy.
template <class T>
struct NotCopied {
  T value{};
  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace zudav
