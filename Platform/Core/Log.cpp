/*
 * Sends each log message to stderr while echo is on, then to the hooks in the order they were
 * added, with a call trace for errors and exceptions. The level functions all go through Write,
 * which shares one process-wide state with the hook and echo setters. The build target decides
 * where the trace comes from.
 */
#include "Platform/Core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <execinfo.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace zudav {
namespace {
struct LogState {
  std::map<int, Log::Hook> hooks;
  int nextId = 1;
  bool echo = true;
  bool inHook = false;
};
LogState& State() {
  static LogState state;
  return state;
}

#ifdef __EMSCRIPTEN__
// The browser's own trace of the calls, which names the wasm functions.
std::string StackTrace() {
  // Without a buffer the call returns the size needed, ending zero included; the second call
  // counts that zero too, hence the - 1.
  const int size = emscripten_get_callstack(EM_LOG_C_STACK, nullptr, 0);
  std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) out.resize(static_cast<size_t>(std::max(0, emscripten_get_callstack(EM_LOG_C_STACK, out.data(), size) - 1)));
  return out;
}
#else
std::string StackTrace() {
  void* frames[32];
  int n = backtrace(frames, 32);
  // One malloc'd block holds all the strings, so a single free releases it; on failure it is null
  // and the trace stays empty.
  char** symbols = backtrace_symbols(frames, n);
  std::string out;
  for (int i = 2; i < n && symbols; ++i) {  // skip Write and StackTrace themselves
    out += symbols[i];
    out += '\n';
  }
  std::free(symbols);
  return out;
}
#endif
}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Info: return "info";
    case LogType::Warning: return "warning";
    case LogType::Error: return "error";
    case LogType::Exception: return "exception";
  }
  return "info";
}

void Log::Write(LogType type, const std::string& message) {
  LogState& s = State();
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
  // The echo comes first, so a message logged inside a hook can still reach stderr, but no hook
  // sees it.
  if (s.inHook) return;  // a hook that logs must not recurse into itself
  const std::string trace = (type == LogType::Error || type == LogType::Exception) ? StackTrace() : std::string();
  s.inHook = true;
  // With the copy, a hook removed midway is still called for this message, and one added waits for
  // the next.
  auto hooks = s.hooks;  // a hook may remove itself
  for (auto& [id, hook] : hooks) hook(message, trace, type);
  s.inHook = false;
}

void Log::Info(const std::string& message) { Write(LogType::Info, message); }
void Log::Warning(const std::string& message) { Write(LogType::Warning, message); }
void Log::Error(const std::string& message) { Write(LogType::Error, message); }
void Log::Exception(const std::string& message) { Write(LogType::Exception, message); }

int Log::AddHook(Hook hook) {
  int id = State().nextId++;
  State().hooks[id] = std::move(hook);
  return id;
}
void Log::RemoveHook(int id) { State().hooks.erase(id); }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace zudav
