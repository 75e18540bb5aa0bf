#include "Platform/Core/CrashReport.h"

#ifdef __EMSCRIPTEN__
namespace zudav {
// A browser has no fatal signals: a failing page ends with the error on its console.
void ReportCrashesTo(int, const std::string&) {}
}  // namespace zudav
#else

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace zudav {
namespace {

struct FatalSignal {
  int number;
  const char* name;
};
constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"}};

int g_fd = -1;
// Made before any crash: the handler must not allocate or format.
char g_notice[4096];
size_t g_noticeLength = 0;
// A stack overflow leaves no stack to run the handler on.
alignas(16) char g_handlerStack[64 * 1024];

void WriteAll(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}
void WriteAll(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

void OnFatalSignal(int number) {
  const char* name = "a fatal signal";
  for (const FatalSignal& s : kFatalSignals)
    if (s.number == number) name = s.name;
  WriteAll(g_fd, "\nfatal signal ");
  WriteAll(g_fd, name);
  WriteAll(g_fd, ", backtrace:\n");
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), g_fd);
  WriteAll(STDERR_FILENO, "zudav: crashed (");
  WriteAll(STDERR_FILENO, name);
  WriteAll(STDERR_FILENO, g_notice, g_noticeLength);
  // The handler was reset on entry: the signal, blocked until this returns, then ends the process
  // as it would have without us (a fault that is not raised again by the return is raised here).
  raise(number);
}

}  // namespace

void ReportCrashesTo(int fd, const std::string& path) {
  // A copy of its own, so that whoever opened `fd` may close it.
  if (g_fd >= 0) ::close(g_fd);
  g_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  const std::string notice = "); the backtrace is in " + path + "\n";
  g_noticeLength = std::min(notice.size(), sizeof g_notice);
  std::memcpy(g_notice, notice.data(), g_noticeLength);
  // backtrace() loads its unwinder on first use, which a signal handler must not do.
  void* warmUp[1];
  backtrace(warmUp, 1);

  stack_t stack{};
  stack.ss_sp = g_handlerStack;
  stack.ss_size = sizeof g_handlerStack;
  sigaltstack(&stack, nullptr);
  for (const FatalSignal& s : kFatalSignals) {
    struct sigaction current {};
    if (sigaction(s.number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = OnFatalSignal;
    sigemptyset(&handler.sa_mask);
    handler.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigaction(s.number, &handler, nullptr);
  }
}

}  // namespace zudav

#endif
