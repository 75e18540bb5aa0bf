/*
 * Plays scripted pad commands through a virtual SDL joystick. The first command attaches and opens
 * the pad, later ones reuse it, and each sets one button or axis; an SDL refusal becomes a
 * PadError carrying SDL's own message.
 */
#include "App/VirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace zudav {

namespace {

SDL_Joystick* Pad() {
  static SDL_Joystick* pad = nullptr;
  if (pad) return pad;
  // Checked before attaching, so a run without SDL's controller subsystem gets a clear message.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) throw PadError("a virtual pad needs a window");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // Every button and axis of a standard pad, in SDL's order, so that SDL maps it as one.
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  // One bit per axis: with SDL's six axes this gives 0x3F.
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "Zudav virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0 || !(pad = SDL_JoystickOpen(index)))
    throw PadError(std::string("no virtual pad: ") + SDL_GetError());
  return pad;
}

}  // namespace

void ApplyToVirtualPad(const PadCommand& command) {
  SDL_Joystick* pad = Pad();
  // The clamp keeps the cast within Sint16: 1 becomes 32767, -1 becomes -32767, and 2 counts as 1.
  const int result =
      command.isButton ? SDL_JoystickSetVirtualButton(pad, command.index, command.down ? SDL_PRESSED : SDL_RELEASED)
                       : SDL_JoystickSetVirtualAxis(pad, command.index,
                                                    static_cast<Sint16>(std::clamp(command.value, -1.0f, 1.0f) * 32767));
  if (result != 0) throw PadError(std::string("virtual pad: ") + SDL_GetError());
}

}  // namespace zudav
