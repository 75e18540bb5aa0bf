#pragma once
#include <functional>
#include <string>

namespace zudav {

enum class LogType { Info, Warning, Error, Exception };
const char* LogTypeName(LogType type);

// The platform log. Each message goes to stderr (unless quieted) and to every hook.
struct Log {
  using Hook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Exception(const std::string& message);
  static void Write(LogType type, const std::string& message);

  static int AddHook(Hook hook);
  static void RemoveHook(int id);
  static void SetEchoToStderr(bool echo);
};

}  // namespace zudav
