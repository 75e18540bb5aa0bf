#pragma once
// The on-screen log console: the frame rate, the last key pressed, and the last error or exception
// written to the log, which sounds a warning and fades out 10 s after the latest one. It can also
// cap the frame rate when it starts.
#include <cstdint>
#include <string>

#include "Platform/Core/Component.h"
#include "Platform/Core/Log.h"

namespace zudav {

class AudioSource;
class Text;

class DebugScript : public Component {
 public:
  bool limitFramerate = false;
  int32_t framerate = 0;
  Ref<Text> fpsText;  // each text may be absent: that line is not shown
  float deltaTime = 0;  // smoothed frame time; the authored value is where the smoothing starts
  Ref<Text> keyText;
  Ref<Text> errorText;
  Ref<AudioSource> errorSource;  // may be absent; an inactive one stays silent

  // What of an error is drawn: a log line can be any length, the screen cannot. The log keeps it whole.
  static constexpr int kMaxErrorLines = 12;
  static constexpr size_t kMaxErrorLineBytes = 160;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void LogError(const std::string& logString, const std::string& stackTrace, LogType type);
  Routine LogDissappear();
  void SetErrorAlpha(float alpha);

  NotCopied<int> logHook;
  RoutineHandle fadeOut;
};

// `text` cut to `maxLines` lines of at most `maxLineBytes` bytes each (on UTF-8 boundaries); a cut
// is marked with "…".
std::string CapLines(const std::string& text, int maxLines, size_t maxLineBytes);

}  // namespace zudav
