#pragma once
// How a field's value is read from and written to JSON, by the field's C++ type. A facility with
// its own value types (curves, enums) adds a Codec specialisation next to the type.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Core/EventList.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Serialization/Json.h"

namespace zudav {

struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a value may refer to while it is read: objects by id (a scene file) or by name (the runner),
// and templates by prefab path.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  virtual SceneObject* ResolveObject(const std::string& key) = 0;
};

template <class T, class Enable = void>
struct Codec;

template <>
struct Codec<bool> {
  static void Read(bool& out, const Json& j, ReadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false");
    out = j.get<bool>();
  }
  static Json Write(const bool& v) { return v; }
};

// Numbers read from files stay within ±1,000,000: positions, sizes and their products then fit
// what physics and navigation can hold, far beyond any level of ours.
inline constexpr double kLargestFileNumber = 1e6;

// A number of a file as a float; a FieldError unless it is a number within ±kLargestFileNumber.
inline float FileFloat(const Json& j) {
  if (!j.is_number()) throw FieldError("expected a number");
  const double v = j.get<double>();
  if (!(std::abs(v) <= kLargestFileNumber)) throw FieldError("expected a number from -1000000 to 1000000");
  return static_cast<float>(v);
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const Json& j, ReadContext&) {
    if (!j.is_number()) throw FieldError("expected a number");
    if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) throw FieldError("expected a whole number");
      // Compared in the JSON value's own type, so a value that does not fit is refused, never wrapped.
      const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<uint64_t>()) : std::in_range<T>(j.get<int64_t>());
      if (!fits)
        throw FieldError("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                         std::to_string(std::numeric_limits<T>::max()));
      out = j.get<T>();
    } else {
      out = static_cast<T>(FileFloat(j));
    }
  }
  static Json Write(const T& v) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& out, const Json& j, ReadContext& ctx) {
    int value = 0;
    Codec<int>::Read(value, j, ctx);
    out = static_cast<T>(value);
  }
  static Json Write(const T& v) { return static_cast<int>(v); }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& out, const Json& j, ReadContext&) {
    if (!j.is_string()) throw FieldError("expected a text");
    out = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
};

// An enum written by name: `names` in the order of its values; `expected` tells a bad value's error.
template <class E, size_t N>
E ReadEnumName(const Json& j, const std::array<std::string_view, N>& names, const char* expected) {
  for (size_t i = 0; i < N; ++i)
    if (j.is_string() && j.get<std::string>() == names[i]) return static_cast<E>(i);
  throw FieldError(expected);
}

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(V& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array() || j.size() != N) throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number()) throw FieldError("expected an array of " + std::to_string(N) + " numbers");
      try {
        Codec<float>::Read(out[i], j[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
  }
  static Json Write(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
};

// Rotations are written as Euler degrees [x, y, z].
template <>
struct Codec<Quaternion> {
  static void Read(Quaternion& out, const Json& j, ReadContext& ctx) {
    Vector3 e;
    Codec<Vector3>::Read(e, j, ctx);
    out = math::Euler(e);
  }
  static Json Write(const Quaternion& q) { return Codec<Vector3>::Write(math::EulerAngles(q)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected an array");
    std::vector<T> values(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        Codec<T>::Read(values[i], j[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
    out = std::move(values);
  }
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const T& x : v) a.push_back(Codec<T>::Write(x));
    return a;
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Read(std::array<T, N>& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array() || j.size() != N) throw FieldError("expected an array of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) Codec<T>::Read(out[i], j[i], ctx);
  }
  static Json Write(const std::array<T, N>& v) {
    Json a = Json::array();
    for (const T& x : v) a.push_back(Codec<T>::Write(x));
    return a;
  }
};

// An object reference is the referenced object's id (or a prefab path, for a template).
template <>
struct Codec<Ref<SceneObject>> {
  static void Read(Ref<SceneObject>& out, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) throw FieldError("expected an object id");
    SceneObject* o = ctx.ResolveObject(j.get<std::string>());
    if (!o) throw FieldError("no object with id \"" + j.get<std::string>() + "\"");
    out = o;
  }
  static Json Write(const Ref<SceneObject>& r) { return r ? Json(r->name) : Json(nullptr); }
};

namespace detail {
// The component of the object that j names (null for null) that is one of isInstance's type; a
// FieldError naming that type when the object has none. Out of line, so a reference field costs
// its component type nothing but the test.
Component* ReadComponentOf(const Json& j, ReadContext& ctx, bool (*isInstance)(const Component&),
                           const std::type_info& type);
}  // namespace detail

// A component reference names the object; the reference is that object's component of the type.
template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(Ref<T>& out, const Json& j, ReadContext& ctx) {
    out = static_cast<T*>(detail::ReadComponentOf(j, ctx, &detail::IsA<T>, typeid(T)));
  }
  static Json Write(const Ref<T>& r) { return r ? Json(r->name()) : Json(nullptr); }
};

// An asset is its path under the assets folder.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(std::shared_ptr<T>& out, const Json& j, ReadContext&) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) throw FieldError("expected an asset path");
    try {
      out = Assets::Load<T>(j.get<std::string>());
    } catch (const std::exception& e) {
      throw FieldError(e.what());
    }
  }
  static Json Write(const std::shared_ptr<T>& a) { return a ? Json(a->path) : Json(nullptr); }
};

template <>
struct Codec<EventList> {
  static void Read(EventList& out, const Json& j, ReadContext& ctx);
  static Json Write(const EventList& v);
};

}  // namespace zudav
