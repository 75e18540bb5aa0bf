/*
 * Forwards the static preference calls to the store owned by the current engine's PrefsSystem, and
 * decides when that store is written. Changes are noticed by comparing the store's revision with
 * the one last saved, so setters need not announce them. Saves come from the end of a frame, the
 * quit handler or an explicit call.
 */
#include "Platform/Prefs/Prefs.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Engine.h"

namespace zudav {

PrefsSystem::PrefsSystem()
    : store_(std::make_unique<PrefsStore>()), quitHandler_(Application::AddQuitHandler([this] {
        if (store_->revision() != savedRevision_) SaveNow();
      })) {}

// The handler captures this object, so it must not outlive it.
PrefsSystem::~PrefsSystem() { Application::RemoveQuitHandler(quitHandler_); }

void PrefsSystem::Use(std::unique_ptr<PrefsStore> store) {
  store_ = std::move(store);
  // What the new store already holds counts as saved; the full timer lets its first change be
  // written at the end of that frame.
  savedRevision_ = store_->revision();
  sinceSave_ = kSaveEvery;
}

void PrefsSystem::SaveNow() {
  store_->Save();
  savedRevision_ = store_->revision();
  sinceSave_ = 0;
}

void PrefsSystem::EndFrame(float realDt) {
  sinceSave_ += realDt;
  // After a save, a change 0.1 s later waits until 0.25 s have built up.
  if (store_->revision() != savedRevision_ && sinceSave_ >= kSaveEvery) SaveNow();
}

PrefsStore& Prefs::store() { return Engine::Current().Get<PrefsSystem>().store(); }
void Prefs::Use(std::unique_ptr<PrefsStore> store) { Engine::Current().Get<PrefsSystem>().Use(std::move(store)); }
void Prefs::Save() { Engine::Current().Get<PrefsSystem>().SaveNow(); }

bool Prefs::HasKey(const std::string& key) { return store().HasKey(key); }
int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) { return store().GetInt(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) { return store().GetFloat(key, defaultValue); }
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return store().GetString(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int32_t value) { store().SetInt(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { store().SetFloat(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { store().SetString(key, value); }
void Prefs::DeleteKey(const std::string& key) { store().DeleteKey(key); }
void Prefs::DeleteAll() { store().DeleteAll(); }

}  // namespace zudav
