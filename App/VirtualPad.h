#pragma once
// A gamepad that exists only inside SDL, for runner scripts in a window: machines without a pad to
// plug in (nor a way to fake one to the system) still play through SDL's own pad events, so the
// game's pad input answers exactly as it does to a real one. Attached at its first command.
#include <stdexcept>

namespace zudav {

struct PadCommand {
  bool isButton = true;
  int index = 0;     // SDL's game controller button or axis
  bool down = false;  // a button's
  float value = 0;    // an axis's, -1 to 1
};

struct PadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws PadError without a window (SDL's pads are not started headless) or when SDL refuses.
void ApplyToVirtualPad(const PadCommand& command);

}  // namespace zudav
