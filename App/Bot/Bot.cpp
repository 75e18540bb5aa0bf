#include "App/Bot/Bot.h"

#include "App/Bot/SchoolPlay.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "Platform/Core/Application.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/GameFlow/ExitTriggerScript.h"
#include "Scripts/Menus/StartButton.h"
#include "Scripts/Player/PlayerScript.h"

namespace zudav {
namespace {
constexpr double kReadSeconds = 1.0;  // a screen is looked at this long before the bot acts on it
constexpr float kSmallestButton = 8;  // pixels
constexpr double kFirstMinute = 60;   // of the run: a soak compares the memory then with the end's

// The resident memory of this process, in kilobytes, or -1 where /proc does not tell.
long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}
}  // namespace

Bot::Bot(BotOptions options, ScriptedInputDevice& device, JsonLines& out)
    : options_(std::move(options)), input_(device, options_.touch), out_(out) {
  firstMinuteReported_ = static_cast<double>(options_.framesBefore) * options_.frameSeconds >= kFirstMinute;
}

Bot::~Bot() = default;

void Bot::HandBack() {
  if (handedBack_) return;
  handedBack_ = true;
  input_.ReleaseAll();
  if (options_.events) out_.Event(Time::frameCount, "bot", {{"decision", "hand back"}});
}

void Bot::ReportMemory(uint64_t frame) {
  const double seconds = static_cast<double>(options_.framesBefore + frame) * options_.frameSeconds;
  out_.Write(ShortFloats(JsonLine{{"memory", {{"seconds", static_cast<float>(seconds)}, {"games", played_}, {"rss_kb", ResidentKilobytes()}}}}));
}

void Bot::BeforeFrame(uint64_t frame) {
  if (!firstMinuteReported_ && static_cast<double>(options_.framesBefore + frame) * options_.frameSeconds >= kFirstMinute) {
    firstMinuteReported_ = true;
    ReportMemory(frame);
  }
  if (handedBack_) {
    input_.Send(frame);
    return;
  }
  const std::string& scene = SceneManager::activeSceneName();
  if (scene != scene_) {
    scene_ = scene;
    sceneSince_ = Time::realtimeSinceStartup;
    menuStep_ = 0;
    input_.ReleaseAll();
  }
  if (school_ && !school_->Step()) {
    // The school is gone: the game has ended one way or another.
    school_.reset();
    EndGame(!record_.outcome.empty() ? record_.outcome
            : scene == winScene_     ? "won"
            : scene.rfind("ArabaKazas", 0) == 0 ? "car"  // the car leads to a hospital
                                     : scene);
  } else if (!school_ && FindObjectOfType<PlayerScript>()) {
    auto decision = [this](const std::string& what, const JsonLine& details) {
      if (!options_.events) return;
      JsonLine fields = details;
      fields["decision"] = what;
      out_.Event(Time::frameCount, "bot", fields);
    };
    record_ = BotRecord{};
    record_.mode = options_.mode;
    record_.seed = options_.seed + played_;  // each game of a run on the next seed
    school_ = std::make_unique<SchoolPlay>(options_.careful, record_.seed, input_, record_, decision);
    gameRunning_ = true;
    school_->Step();
  } else if (!school_) {
    Menus();
  }
  if (school_) {
    if (auto* exit = FindObjectOfType<ExitTriggerScript>()) winScene_ = exit->ResultsScene;
    auto* player = FindObjectOfType<PlayerScript>();
    if (player && player->gameOver && record_.outcome.empty()) {
      record_.outcome = "caught";
      record_.firstCatch = record_.seconds;
    }
  }
  input_.Send(frame);
}

void Bot::Menus() {
  if (Time::realtimeSinceStartup - sceneSince_ < kReadSeconds) return;
  // A screen with the mode buttons: point at the chosen one, press, release.
  for (StartButton* button : FindObjectsOfType<StartButton>()) {
    const bool endless = button->currentMode == StartButton::Mode::Endless;
    if (endless != (options_.mode == "endless") || !button->gameObject().activeInHierarchy()) continue;
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect) continue;
    if (menuStep_ == 0) input_.Point(rect->screenRect().center());
    else if (menuStep_ == 1) input_.Tap(KeyCode::Mouse0);
    ++menuStep_;
    return;
  }
  // A screen whose way on is a button (the hospital's, back to the menu): click it. A button too
  // small to see is the menus' stand-in for keyboard focus.
  for (Button* button : FindObjectsOfType<Button>()) {
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect || !button->IsInteractable() || std::min(rect->screenRect().size.x, rect->screenRect().size.y) < kSmallestButton) continue;
    if (menuStep_ % 60 == 0) input_.Point(rect->screenRect().center());
    else if (menuStep_ % 60 == 1) input_.Tap(KeyCode::Mouse0);
    ++menuStep_;
    return;
  }
  // Any other screen moves on with a key (the warning) or by itself (results); tap now and then.
  if (menuStep_++ % 60 == 0) input_.Tap(KeyCode::Space);
}

void Bot::EndGame(const std::string& outcome) {
  if (!gameRunning_) return;
  gameRunning_ = false;
  record_.outcome = outcome;
  out_.Write(record_.ToJson());
  ++played_;
  // Otherwise the result screen leads back to the menu, where the next game starts.
  if (options_.games && played_ >= options_.games) Application::Quit();
}

void Bot::Finish() {
  if (gameRunning_) {
    school_.reset();
    if (record_.outcome.empty()) record_.outcome = "time up";
    EndGame(record_.outcome);
  }
  ReportMemory(Time::frameCount);
}

}  // namespace zudav
