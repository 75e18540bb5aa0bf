#include "App/WindowedDriver.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "App/Session.h"
#include "App/SystemLibraryLeaks.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Core/Application.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Input/SdlInputDevice.h"
#include "Platform/Render/GlDevice.h"
#include "Platform/Render/PngFile.h"
#include "Platform/Render/RenderWorld.h"
#include "Platform/Render/Window.h"

namespace zudav {

std::unique_ptr<FrameDriver> MakeWindowedDriver(const Options& options) { return std::make_unique<WindowedDriver>(options); }

WindowedDriver::WindowedDriver(const Options& options) : options_(options) {
  if (!options.screenshot.empty() && !options.frames) throw UsageError("--screenshot needs --frames N");
}

namespace {
using Clock = std::chrono::steady_clock;

// Waits out what is left of the frame when a target frame rate holds and vertical sync does not.
void Pace(Clock::time_point frameStart) {
  if (Application::vSyncCount > 0 || Application::targetFrameRate <= 0) return;
  const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / Application::targetFrameRate));
  std::this_thread::sleep_until(frameStart + length);
}
}  // namespace

void WindowedDriver::Run(Session& session) {
  WindowOptions windowOptions;
  if (options_.size) {
    windowOptions.width = options_.size->first;
    windowOptions.height = options_.size->second;
  }
  windowOptions.fullscreen = options_.fullscreen;
  std::unique_ptr<Window> window = Window::Open(windowOptions);
  const LeakCheckBeforeWindowCloses leakCheck;

  Engine& engine = session.engine();
  RenderWorld& render = engine.Get<RenderWorld>();
  auto device = std::make_unique<GlDevice>([&window] { window->Swap(); });
  GlDevice& gl = *device;
  render.UseDevice(std::move(device));
  // The device's OpenGL objects go before the window's context does, however the run ends (a
  // frame that throws, as a runner script's error does).
  struct DeviceRelease {
    RenderWorld& render;
    ~DeviceRelease() { render.UseDevice(nullptr); }
  } release{render};
  SdlInputDevice& input = engine.Get<InputSystem>().AddDevice<SdlInputDevice>();
  engine.Get<AudioMixer>().UseSoundCard();  // without one the mixer says so and runs silent

  auto last = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options_.dt));
  for (uint64_t done = 0; (!options_.frames || done < *options_.frames) && !session.quitRequested() && !StopSignalled();
       ++done) {
    const auto start = Clock::now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      window->Handle(event);
      input.Handle(event);
      if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONDOWN ||
          event.type == SDL_JOYBUTTONDOWN)
        session.PersonActed();
    }
    window->BeginFrame(!options_.bench);
    if (!options_.screenshot.empty() && done + 1 == *options_.frames) gl.CaptureNextFrame();
    // Timed, the game steps by --dt a frame, so that a replayed walk is the same at any speed.
    session.Frame(options_.bench ? options_.dt : std::chrono::duration<float>(start - last).count());
    last = start;
    if (!options_.bench) Pace(start);
  }
  if (!options_.screenshot.empty()) {
    const GlDevice::Capture& shot = gl.captured();
    SavePng(options_.screenshot, shot.width, shot.height, shot.rgba);
  }
  gl.PresentPending();
}

}  // namespace zudav
