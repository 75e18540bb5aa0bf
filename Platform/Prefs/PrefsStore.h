#pragma once
// The preference store: integers, floats and texts by key. This base keeps them in memory only (a
// test's store); PrefsFile keeps them in a file.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace zudav {

using PrefValue = std::variant<int32_t, float, std::string>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  // An absent key, or one holding another kind of value, reads as the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const { return Get(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue = 0) const { return Get(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const { return Get(key, defaultValue); }
  void SetInt(const std::string& key, int32_t value) { Set(key, value); }
  // A float that is not finite is refused with a warning and the key keeps its value: the file
  // could not hold it, and the next start would have to throw the whole file away.
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  void Set(const std::string& key, PrefValue value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the store to persistent storage; the in-memory store has none.
  virtual void Save() {}
  // Keeps the stored file as it is now beside it before a damaged value is dropped from it, and
  // says where, as a warning goes on ("the file was copied to NAME and "); the in-memory store keeps
  // nothing.
  virtual std::string CopyAside() { return ""; }

  const std::map<std::string, PrefValue>& values() const { return values_; }
  // Counts the changes to the values; setting a key to the value it holds is none.
  uint64_t revision() const { return revision_; }

 protected:
  std::map<std::string, PrefValue> values_;

 private:
  uint64_t revision_ = 0;

  template <class T>
  T Get(const std::string& key, const T& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
  }
};

}  // namespace zudav
