#include "App/WindowedDriver.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "App/Session.h"
#include "App/SystemLibraryLeaks.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/SdlInputDevice.h"
#include "Platform/Render/GlDevice.h"
#include "Platform/Render/PngFile.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Render/Window.h"

namespace zudav {

std::unique_ptr<FrameDriver> MakeWindowedDriver(const Options& options) { return std::make_unique<WindowedDriver>(options); }

WindowedDriver::WindowedDriver(const Options& options) : options_(options) {
  // The picture is of the last frame, which needs a known count; Run also reads `*options_.frames`
  // unchecked whenever a screenshot is wanted.
  if (!options.screenshot.empty() && !options.frames) throw UsageError("--screenshot needs --frames N");
}

namespace {
using Clock = std::chrono::steady_clock;

// Waits out what is left of the frame when a target frame rate holds and vertical sync does not.
void Pace(Clock::time_point frameStart) {
  // A browser paces the frames itself.
  if (kFramesOutliveCall || Application::vSyncCount > 0 || Application::targetFrameRate <= 0) return;
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Application::targetFrameRate));
  std::this_thread::sleep_until(frameStart + length);
}

// One session's window and what draws and listens in it, with the frame and the ending. It lives
// on the heap, as a browser runs the frames after Run has returned. The device goes first (the
// destructor), then the leak check, while the window is still open, then the window.
struct WindowRun {
  WindowRun(const Options& options, Session& session)
      : options(options), session(session), window(Window::Open(WindowOptionsOf(options))),
        render(session.engine().Get<RenderWorld>()),
        input(session.engine().Get<InputSystem>().AddDevice<SdlInputDevice>()) {
    session.engine().Get<AudioMixer>().UseSoundCard();  // without one the mixer says so and runs silent
    last = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.dt));
    // Last: from here on the destructor is what takes the device away again.
    auto device = std::make_unique<GlDevice>([this] { window->Swap(); });
    gl = device.get();
    render.UseDevice(std::move(device));
  }
  // The device's OpenGL objects go before the window's context does, however the run ends (a
  // frame that throws, as a runner script's error does).
  ~WindowRun() { render.UseDevice(nullptr); }

  static WindowOptions WindowOptionsOf(const Options& options) {
    WindowOptions windowOptions;
    if (options.size) {
      windowOptions.width = options.size->first;
      windowOptions.height = options.size->second;
    }
    windowOptions.fullscreen = options.fullscreen;
    return windowOptions;
  }

  // False once the frames are done.
  bool Frame() {
    if ((options.frames && done >= *options.frames) || session.quitRequested() || StopSignalled()) return false;
    const auto start = Clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      window->Handle(event);
      input.Handle(event);
      if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONDOWN ||
          event.type == SDL_JOYBUTTONDOWN)
        session.PersonActed();
    }
    window->BeginFrame(!options.bench);
    if (!options.screenshot.empty() && done + 1 == *options.frames) gl->CaptureNextFrame();
    // Timed, the game steps by --dt a frame, so that a replayed walk is the same at any speed.
    session.Frame(options.bench ? options.dt : std::chrono::duration<float>(start - last).count());
    last = start;
    if (!options.bench) Pace(start);
    ++done;
    return true;
  }

  void Finish() {
    if (!options.screenshot.empty()) {
      const GlDevice::Capture& shot = gl->captured();
      SavePng(options.screenshot, shot.width, shot.height, shot.rgba);
    }
    gl->PresentPending();
  }

  const Options options;
  Session& session;
  std::unique_ptr<Window> window;
  const LeakCheckBeforeWindowCloses leakCheck;
  RenderWorld& render;
  GlDevice* gl = nullptr;
  SdlInputDevice& input;
  Clock::time_point last;
  uint64_t done = 0;
};
}  // namespace

void WindowedDriver::Run(Session& session) {
  auto run = std::make_unique<WindowRun>(options_, session);
  WindowRun& frames = *run;
  RunFrames([&frames] { return frames.Frame(); }, [&frames] { frames.Finish(); });
  if (kFramesOutliveCall) run.release();  // the browser runs the frames from here on, for the page's life
}

}  // namespace zudav
