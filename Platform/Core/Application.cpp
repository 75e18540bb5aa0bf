/*
 * Keeps the application state of the process: the quit flags, the quit handlers and the function
 * that opens web addresses. Quit first marks that quitting has begun, then runs the handlers, and
 * last sets the request that quitRequested reports. An address must pass IsWebAddress before it
 * goes to the installed opener or, with none installed, to the platform's own.
 */
#include "Platform/Core/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <map>
#include <thread>

#include "Platform/Core/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace zudav {
namespace {
struct AppState {
  bool quitRequested = false;
  bool quitting = false;
  std::map<int, std::function<void()>> quitHandlers;
  int nextId = 1;
  std::function<void(const std::string&)> opener;
};
AppState& State() {
  static AppState state;
  return state;
}

#ifdef __EMSCRIPTEN__
// In a browser the address opens in a new tab, apart from the game's page.
void StartOpener(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}
#else
void StartOpener(const std::string& url) {
  pid_t pid;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
    Log::Warning("Could not start xdg-open for " + url);
    return;
  }
  // xdg-open returns soon after handing the address over; reap it so that no zombie stays behind.
  std::thread([pid] {
    int status;
    waitpid(pid, &status, 0);
  }).detach();
}
#endif
}  // namespace

void Application::Quit() {
  AppState& s = State();
  // A handler that calls Quit again returns here, so the handlers run one round.
  if (s.quitting) return;
  s.quitting = true;
  // A copy, so that handlers may add or remove handlers during the loop; one removed midway still
  // runs in this round.
  auto handlers = s.quitHandlers;
  for (auto& [id, h] : handlers) h();
  s.quitRequested = true;
}

bool Application::quitRequested() { return State().quitRequested; }
bool Application::isQuitting() { return State().quitting; }

int Application::AddQuitHandler(std::function<void()> handler) {
  // Ids count up and the map is sorted by them, so handlers run in the order they were added.
  int id = State().nextId++;
  State().quitHandlers[id] = std::move(handler);
  return id;
}
void Application::RemoveQuitHandler(int id) { State().quitHandlers.erase(id); }

bool Application::IsWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return scheme && clean && url.size() > (lower[4] == 's' ? 8u : 7u);
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Refused to open a non-web address: " + url);
    return false;
  }
  if (State().opener) State().opener(url);
  else StartOpener(url);
  return true;
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }

void Application::Reset() {
  // Drops the handlers and the opener and starts ids at 1 again, so ids handed out earlier must
  // not be used afterwards. isHeadless keeps its value.
  State() = AppState{};
  targetFrameRate = -1;
  vSyncCount = 1;
  showLogConsole = false;
  debugMode = false;
}

}  // namespace zudav
