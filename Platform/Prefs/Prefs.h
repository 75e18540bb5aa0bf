#pragma once
// The game's view of the preference store: the current engine's store (in memory unless the
// application gave it a file). A change is saved at the end of its frame, and further changes
// within a quarter of a second of real time after a save wait for it to pass, so a slider dragged
// across writes a few times a second; what is unsaved is saved when the application quits.
#include <memory>
#include <string>

#include "Platform/Core/Subsystem.h"
#include "Platform/Prefs/PrefsStore.h"

namespace zudav {

class PrefsSystem : public Subsystem {
 public:
  PrefsSystem();
  ~PrefsSystem() override;
  static constexpr float kSaveEvery = 0.25f;  // real seconds

  PrefsStore& store() { return *store_; }
  void Use(std::unique_ptr<PrefsStore> store);
  void SaveNow();

  void EndFrame(float realDt) override;

 private:
  std::unique_ptr<PrefsStore> store_;
  uint64_t savedRevision_ = 0;
  float sinceSave_ = kSaveEvery;
  int quitHandler_;
};

struct Prefs {
  static bool HasKey(const std::string& key);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int32_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();  // at once

  static PrefsStore& store();
  static void Use(std::unique_ptr<PrefsStore> store);
};

}  // namespace zudav
