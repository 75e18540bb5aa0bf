/*
 * Forwards the static preference calls to the store held by the current engine's PrefsSystem. The
 * system is looked up on each call, so a store handed over with Use serves the very next one.
 * Changes stay in the store until Save runs, either on request or from the quit handler.
 */
#include "Platform/Prefs/Prefs.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Engine.h"

namespace zudav {

// The handler reads store_ when it runs, so at quit it saves whichever store is then in use, not
// necessarily the one made here.
PrefsSystem::PrefsSystem()
    : store_(std::make_unique<PrefsStore>()), quitHandler_(Application::AddQuitHandler([this] { store_->Save(); })) {}

// The handler captured this, so it must be gone before the system is.
PrefsSystem::~PrefsSystem() { Application::RemoveQuitHandler(quitHandler_); }

PrefsStore& Prefs::store() { return Engine::Current().Get<PrefsSystem>().store(); }
void Prefs::Use(std::unique_ptr<PrefsStore> store) { Engine::Current().Get<PrefsSystem>().Use(std::move(store)); }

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
void Prefs::Save() { store().Save(); }

}  // namespace zudav
