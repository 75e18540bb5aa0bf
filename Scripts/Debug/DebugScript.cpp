#include "Scripts/Debug/DebugScript.h"

#include <cmath>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Serialization/Registry.h"
#include "Platform/UI/Text.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {
namespace {
constexpr float kErrorShownSeconds = 10;
constexpr float kErrorFadeSeconds = 1;
constexpr double kMostFramesShown = 1e9;
constexpr const char* kCut = "\xE2\x80\xA6";  // …

// The longest prefix of `line` within `bytes` that does not split a UTF-8 sequence.
size_t Utf8Prefix(const std::string& line, size_t bytes) {
  if (line.size() <= bytes) return line.size();
  while (bytes > 0 && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80) --bytes;
  return bytes;
}
}  // namespace

std::string CapLines(const std::string& text, int maxLines, size_t maxLineBytes) {
  std::string out;
  size_t begin = 0;
  for (int line = 0; begin < text.size(); ++line) {
    if (line == maxLines) return out + kCut;
    size_t end = text.find('\n', begin);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    const std::string whole = text.substr(begin, end - begin);
    const size_t kept = Utf8Prefix(whole, maxLineBytes);
    out += whole.substr(0, kept);
    if (kept < whole.size()) out += kCut;
    if (!last) out += '\n';
    begin = end + 1;
  }
  return out;
}

void DebugScript::OnEnable() {
  logHook.value = Log::AddHook([this](const std::string& message, const std::string& trace, LogType type) {
    LogError(message, trace, type);
  });
}

void DebugScript::OnDisable() {
  Log::RemoveHook(logHook.value);
  logHook.value = 0;
}

// The cap is the options' own: stored where the options keep it and applied the same way.
void DebugScript::Start() {
  if (!limitFramerate) return;
  Prefs::SetInt(settings::kFrameRateCap.key, framerate);
  settings::Apply();
}

void DebugScript::Update() {
  if (Time::deltaTime != 0) {
    deltaTime += (Time::deltaTime - deltaTime) * 0.1f;
    // Rounded up, less a hair: the smoothing stops a few float steps short of a steady frame time,
    // and a steady 60 frames a second must not read 61. An authored start at or below 0 passes
    // through values no rate can be shown for; the text waits for a sensible one.
    const double fps = std::ceil(1.0 / deltaTime - 1e-3);
    if (fpsText && fps >= 1 && fps < kMostFramesShown)
      fpsText->text = std::to_string(static_cast<long long>(fps)) + " :FPS";
  }
  // The table is long and a key goes down on few frames.
  if (!Input::anyKeyDown()) return;
  for (const KeyCodeEntry& entry : AllKeyCodes()) {
    if (!Input::GetKeyDown(entry.code)) continue;
    if (keyText) keyText->text = KeyCodeName(entry.code) + " :Input";
    break;
  }
}

void DebugScript::LogError(const std::string& logString, const std::string& stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  if (errorText) {
    errorText->text = CapLines(logString + "\n" + stackTrace + "\n", kMaxErrorLines, kMaxErrorLineBytes);
    SetErrorAlpha(1);
  }
  if (errorSource && errorSource->isActiveAndEnabled() && !errorSource->isPlaying()) errorSource->Play();
  if (fadeOut) StopRoutine(fadeOut);
  fadeOut = StartRoutine(LogDissappear());
}

Routine DebugScript::LogDissappear() {
  co_await WaitSeconds(kErrorShownSeconds);
  SetErrorAlpha(1);
  float elapsed = 0;
  while (elapsed < kErrorFadeSeconds) {
    elapsed += Time::deltaTime;
    SetErrorAlpha(1 - math::Clamp01(elapsed / kErrorFadeSeconds));
    co_await NextFrame{};
  }
  SetErrorAlpha(0);
  fadeOut = {};
}

void DebugScript::SetErrorAlpha(float alpha) {
  if (errorText) errorText->color.w = alpha;
}

ZUDAV_REGISTER(DebugScript) {
  Register<DebugScript>("DebugScript")
      .Field("limitFramerate", &DebugScript::limitFramerate)
      .Field("framerate", &DebugScript::framerate)
      .Field("fpsText", &DebugScript::fpsText)
      .Field("deltaTime", &DebugScript::deltaTime)
      .Field("keyText", &DebugScript::keyText)
      .Field("errorText", &DebugScript::errorText)
      .Field("errorSource", &DebugScript::errorSource);
}

}  // namespace zudav
