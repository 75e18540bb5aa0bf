/*
 * Sets up one run of the game from Options, steps it frame by frame and reports on it. The
 * constructor prepares the process-wide state, builds the engine with its scripted input, script
 * and bot, and loads the scene last. Frame then wraps each engine step with the script and bot,
 * NextStart works out whether a bot's run goes on in a fresh session, and Finish writes the
 * closing output. Application, Screen, Assets, Prefs and Random are shared by the whole process,
 * so a new session sets them again.
 */
#include "App/Session.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Prefs/Prefs.h"
#include "Platform/Prefs/PrefsFile.h"
#include "Platform/Presence/Presence.h"
#include "Platform/Serialization/SceneFile.h"

namespace zudav {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::error_code ec;
  // On Linux a directory can be opened as a stream and fails only on reading, so it is turned away
  // first. A path that doesn't exist passes this test and fails at the open below.
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) throw UsageError("--script " + path + " is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("--script " + path + " cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<PrefsStore> OpenPrefs(const std::string& requested) {
  const std::string path = requested.empty() ? DefaultPrefsPath() : requested;
  if (path.empty()) {
    Log::Warning("Neither XDG_CONFIG_HOME nor HOME is set; the preferences are kept for this run only");
    return std::make_unique<PrefsStore>();
  }
  return std::make_unique<PrefsFile>(path);
}

}  // namespace

// Looks beside the folder that holds the executable: /usr/bin/zudav leads to /usr/Assets. It must
// contain Scenes, so an unrelated folder of the same name isn't taken. If the link can't be read
// or the folder isn't there, the path fixed at build time is used.
std::string DefaultAssetsRoot() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = executable.parent_path().parent_path() / "Assets";
    if (fs::is_directory(installed / "Scenes", ec)) return installed.string();
  }
  return ZUDAV_ASSETS_DIR;
}

Session::Session(const Options& options, std::FILE* out) : options_(options), out_(out) {
  // Runner can create several sessions in one process. The reset comes before the flags below so
  // that it can't undo them.
  Application::Reset();
  Application::isHeadless = options.headless;
  Application::showLogConsole = options.console;
  Application::debugMode = options.debug;
  Random::Seed(options.seed ? *options.seed : std::random_device{}());
  if (options.size) {
    Screen::width = options.size->first;
    Screen::height = options.size->second;
  }
  Assets::SetRoot(options.assets.empty() ? DefaultAssetsRoot() : options.assets);
  ClearTemplates();

  // Parsed now, so a malformed path fails before the first frame, but read only in Finish.
  for (const std::string& watch : options.watches) {
    try {
      finalWatches_.push_back(PropertyPath::Value(watch));
    } catch (const PathError& e) {
      throw UsageError(std::string("--watch ") + e.what());
    }
  }
  engine_ = std::make_unique<Engine>();
  UseSceneFiles(*engine_);
  auto& input = engine_->Get<InputSystem>().AddDevice<ScriptedInputDevice>();
  if (!options.script.empty()) {
    auto watch = [this](const std::string& path, const Json& value) { out_.Watch(Time::frameCount, path, value); };
    script_ = std::make_unique<ScriptPlayer>(ParseRunnerScript(ReadFile(options.script), options.script), options.script,
                                             input, watch);
  }
  if (options.autoplay) {
    BotOptions bot;
    bot.mode = options.mode;
    bot.careful = options.carefulBot;
    bot.touch = options.touchBot;
    bot.seed = options.seed.value_or(0);
    bot.events = options.events;
    // Without --games a headless bot plays one game; in a window it gets 0, meaning no end.
    bot.games = options.games.value_or(options.headless ? 1 : 0);
    bot.frameSeconds = options.dt;
    bot.framesBefore = options.framesBefore;
    bot_ = std::make_unique<Bot>(bot, input, out_);
  }
  Prefs::Use(OpenPrefs(options.prefs));
  // A headless run reports the addresses the game opens instead of starting a browser.
  if (options.headless) Application::SetUrlOpener([](const std::string&) {});
  // Comes after the silent opener above, which it replaces with one that reports, and before the
  // scene loads, so that events from the first scene are written too.
  if (options.events) InstallEvents();
  engine_->LoadSceneNow(options.scene);
}

// The log hook and quit handler capture this and are registered outside the session, so they are
// removed before its members go. The engine is torn down after that, and what it logs on the way
// no longer reaches out_.
Session::~Session() {
  if (logHook_) Log::RemoveHook(logHook_);
  if (quitHandler_) Application::RemoveQuitHandler(quitHandler_);
  Application::SetUrlOpener(nullptr);
  engine_.reset();
}

void Session::InstallEvents() {
  logHook_ = Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
    out_.Event(Time::frameCount, "log", {{"level", LogTypeName(type)}, {"message", message}});
  });
  engine_->AddSceneActivatedHandler([this](Scene& scene) { out_.Event(Time::frameCount, "scene", {{"name", scene.name()}}); });
  engine_->Get<AudioMixer>().AddSoundListener([this](const SoundEvent& e) {
    out_.Event(Time::frameCount, "sound",
               {{"object", e.object}, {"clip", e.clip}, {"oneshot", e.oneShot}, {"volume", e.volume}});
  });
  quitHandler_ = Application::AddQuitHandler([this] { out_.Event(Time::frameCount, "quit"); });
  Presence::AddListener([this](const std::string& details, const std::string& state) {
    out_.Event(Time::frameCount, "presence", {{"details", details}, {"state", state}});
  });
  if (options_.headless)
    Application::SetUrlOpener([this](const std::string& url) { out_.Event(Time::frameCount, "url", {{"url", url}}); });
}

// The script and bot are given frameCount + 1, the number of the frame about to run. Only the
// engine's step is timed, so their work doesn't count towards --bench.
void Session::Frame(float realDeltaTime) {
  if (script_) script_->BeforeFrame(Time::frameCount + 1);
  if (bot_) bot_->BeforeFrame(Time::frameCount + 1);
  ++frames_;
  const auto start = std::chrono::steady_clock::now();
  engine_->Step(realDeltaTime);
  // Kept only when asked for: a run of millions of frames would otherwise grow by every one.
  if (options_.bench) times_.Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  if (script_) script_->AfterFrame();
}

bool Session::quitRequested() const { return Application::quitRequested(); }

std::optional<Options> Session::NextStart() const {
  // Ask before Finish, which calls Application::Quit itself; this test is meant for a quit during
  // the frames.
  if (!bot_ || !bot_->gamesLeft() || !Application::quitRequested()) return std::nullopt;
  Options next = options_;
  next.framesBefore += frames_;
  if (next.frames) {
    // With --frames 1000 and 400 played, the next session gets 600 and framesBefore grows by 400.
    // Returning when nothing is left also keeps the unsigned subtraction from wrapping.
    if (*next.frames <= frames_) return std::nullopt;
    *next.frames -= frames_;
  }
  next.games = bot_->gamesLeft();
  // Moves on by the games played, so the next session doesn't repeat the same seed: 7 with 2 games
  // played gives 9.
  next.seed = options_.seed.value_or(0) + bot_->gamesPlayed();
  next.scene = "Warning";
  return next;
}

void Session::PersonActed() {
  if (bot_) bot_->HandBack();
}

// The final watches are read first, while the engine is still alive and before Quit is called. A
// path that can't be read throws, and the steps after it are skipped.
void Session::Finish() {
  for (const PropertyPath& watch : finalWatches_) {
    try {
      out_.Watch(Time::frameCount, watch.text(), watch.Read());
    } catch (const PathError& e) {
      throw UsageError(std::string("--watch ") + e.what());
    }
  }
  if (bot_) bot_->Finish();
  Application::Quit();
  if (options_.bench) out_.Write(JsonLine{{"bench", times_.Summary()}});
}

}  // namespace zudav
