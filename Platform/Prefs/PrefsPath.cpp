// "Prefs.<key>" for the runner's watch and set: a value of the current store, null when absent.
// Setting null deletes the key; a whole number is stored as an integer, another number as a float.
#include "Platform/Prefs/PrefValueJson.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/PropertyPath.h"

namespace zudav {
namespace {

Json ReadPref(const std::string& key) {
  const auto& values = Prefs::store().values();
  auto it = values.find(key);
  return it == values.end() ? Json(nullptr) : ToJson(it->second);
}

void WritePref(const std::string& key, const Json& value) {
  if (value.is_null()) return Prefs::DeleteKey(key);
  auto v = PrefValueFromJson(value);
  if (!v) throw PathError("a preference is a 32-bit integer, a float, a text or null");
  Prefs::store().Set(key, std::move(*v));
}

}  // namespace

ZUDAV_REGISTER(PrefsPath) { PropertyPath::AddRoot("Prefs", {ReadPref, WritePref}); }

}  // namespace zudav
