/*
 * Each frame takes up a new fullscreen refusal, if there is one, by setting a deadline, then shows
 * the notice while the real-time clock is short of it. A refusal at 20 s with shownFor at 6 keeps
 * it up until 26 s.
 */
#include "Scripts/Menus/WindowModeNotice.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Time.h"
#include "Platform/Serialization/Registry.h"
#include "Scripts/Menus/Settings.h"

namespace zudav {
namespace {

// Outlives the scenes, so a scene loaded meanwhile goes on saying it.
struct NoticeTime : Subsystem {
  // The start below 0 keeps the notice hidden until a first refusal.
  float shownUntil = -1;  // Time::realtimeSinceStartup
};

}  // namespace

void WindowModeNotice::Update() {
  NoticeTime& time = Engine::Current().Get<NoticeTime>();
  if (settings::TakeFullscreenRefusal()) time.shownUntil = Time::realtimeSinceStartup + shownFor;
  const bool shown = Time::realtimeSinceStartup < time.shownUntil;
  if (notice->activeSelf() != shown) notice->SetActive(shown);
}

ZUDAV_REGISTER(WindowModeNotice) {
  Register<WindowModeNotice>("WindowModeNotice")
      .Field("notice", &WindowModeNotice::notice).Required()
      .Field("shownFor", &WindowModeNotice::shownFor);
}

}  // namespace zudav
