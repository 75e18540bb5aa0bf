// The seam for the window's frame driver: replace this file's body with one that opens the window,
// adds the SDL input device, uses the sound card and steps the session by real time.
#include "App/FrameDriver.h"

namespace zudav {

std::unique_ptr<FrameDriver> MakeWindowedDriver(const Options&) { return nullptr; }

}  // namespace zudav
