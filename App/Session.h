#pragma once
// One run of the game, whatever drives its frames: the engine with its facilities, the assets
// folder, the preference store, the first scene, the runner script, the watches and the JSON lines.
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "App/Bot/Bot.h"
#include "App/CommandLine.h"
#include "App/FrameTimes.h"
#include "App/JsonLines.h"
#include "App/ScriptPlayer.h"
#include "Platform/Core/Engine.h"

namespace zudav {

class Session {
 public:
  // Throws std::runtime_error with one clear line for a bad script, watch path or first scene.
  Session(const Options& options, std::FILE* out);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Engine& engine() { return *engine_; }
  const Options& options() const { return options_; }

  // One frame with this much real time: the script's set and call for it, the frame itself, then
  // the script's watches for it. Throws ScriptError when one of them fails.
  void Frame(float realDeltaTime);
  bool quitRequested() const;
  // The game closed itself (a won game, a hospital) with games left for the bot to play: the run
  // goes on with the game started again, as a person would, with these options.
  std::optional<Options> NextStart() const;
  // A person pressed a key, a button or the mouse: the bot, when it plays, hands over.
  void PersonActed();
  // Ends the run the way quitting does: the --watch values, the quit event (the preferences are
  // saved), and with --bench the frame-time line.
  void Finish();

 private:
  void InstallEvents();

  Options options_;
  JsonLines out_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ScriptPlayer> script_;
  std::unique_ptr<Bot> bot_;
  std::vector<PropertyPath> finalWatches_;
  FrameTimes times_;
  int logHook_ = 0;
  int quitHandler_ = 0;
  uint64_t frames_ = 0;
};

// The folder scenes and assets are read from when --assets is not given: an Assets folder beside
// the executable's folder (an installed copy), else the source tree's.
std::string DefaultAssetsRoot();

}  // namespace zudav
