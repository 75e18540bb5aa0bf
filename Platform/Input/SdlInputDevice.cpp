/*
 * Gathers SDL events between frames and reports them to the input feed once a frame. Handle queues
 * key, mouse button and finger changes in order, sums mouse and wheel motion, and keeps the list
 * of connected pads. Poll then hands all this over and empties it for the next frame. Pad buttons
 * pass through PadButton, which queues their key codes and counts how many pad inputs hold each
 * named button; sticks are not queued but read when Poll runs. Poll ends by bringing SDL's cursor
 * in line with the state held by Input.
 */
#include "Platform/Input/SdlInputDevice.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Screen.h"
#include "Platform/Input/Input.h"

namespace zudav {
namespace {
// SDL forms the codes of these keys from their scancodes with a high bit set, so none of them
// falls in the ASCII range that KeyOf handles first. Two SDL keys may share one code, as SDLK_MENU
// and SDLK_APPLICATION do.
constexpr std::pair<SDL_Keycode, KeyCode> kSpecialKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},           {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},           {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},           {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},           {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},           {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod}, {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},     {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals}, {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},         {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},         {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},              {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},          {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},   {SDLK_F2, KeyCode::F2},   {SDLK_F3, KeyCode::F3},   {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},   {SDLK_F6, KeyCode::F6},   {SDLK_F7, KeyCode::F7},   {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},   {SDLK_F10, KeyCode::F10}, {SDLK_F11, KeyCode::F11}, {SDLK_F12, KeyCode::F12},
    {SDLK_F13, KeyCode::F13}, {SDLK_F14, KeyCode::F14}, {SDLK_F15, KeyCode::F15}, {SDLK_F16, KeyCode::F16},
    {SDLK_F17, KeyCode::F17}, {SDLK_F18, KeyCode::F18}, {SDLK_F19, KeyCode::F19}, {SDLK_F20, KeyCode::F20},
    {SDLK_F21, KeyCode::F21}, {SDLK_F22, KeyCode::F22}, {SDLK_F23, KeyCode::F23}, {SDLK_F24, KeyCode::F24},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},   {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},  {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},       {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},      {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},           {SDLK_LGUI, KeyCode::LeftWindows},
    {SDLK_RGUI, KeyCode::RightWindows},      {SDLK_MODE, KeyCode::AltGr},
    {SDLK_HELP, KeyCode::Help},              {SDLK_PRINTSCREEN, KeyCode::Print},
    {SDLK_SYSREQ, KeyCode::SysReq},          {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_MENU, KeyCode::Menu},              {SDLK_APPLICATION, KeyCode::Menu},
    {SDLK_CLEAR, KeyCode::Clear},
};

// SDL counts mouse buttons from 1 (left, middle, right, then the extra ones); the table from 0
// (left, right, middle, ...).
int MouseButtonIndex(uint8_t sdlButton) {
  // Right and middle trade places: SDL's 2 is the middle button and becomes 2, while its 3 is the
  // right one and becomes 1.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return sdlButton - 1;  // X1 (4) is 3, X2 (5) is 4, then 5 and 6
  }
}

constexpr int kFire1 = int(InputButton::Fire1), kFire2 = int(InputButton::Fire2), kRun = int(InputButton::Run);
// Trigger travel past which a trigger counts as a pressed button.
constexpr Sint16 kTriggerPressed = 16000;
// Pseudo button numbers for the triggers, so that they take part in the named-button counting.
constexpr int kLeftTrigger = -2, kRightTrigger = -3;

// Several inputs may lead to the same named button, such as the left shoulder and the left trigger
// to Run, which is why PadButton counts holders instead of storing a flag. The plain numbers are
// those of ButtonNumberOf, so the two must change together.
int NamedButtonOf(int number) {
  switch (number) {
    case 0: return kFire1;           // A
    case 1: return kFire2;           // B
    case 4: return kRun;             // left shoulder
    case kLeftTrigger: return kRun;
    case kRightTrigger: return kFire1;
    default: return -1;
  }
}
}  // namespace

KeyCode SdlInputDevice::KeyOf(SDL_Keycode key) {
  // Printable keys share their codes with the table (ASCII, letters in lower case).
  if (key > 0 && key < 128) {
    const auto code = static_cast<KeyCode>(key);
    // KeyCodeName gives the decimal digits for a code the table lacks, so a name equal to the
    // number means there is no such key. If 96 had no entry, its name would be "96" and the result
    // None.
    return KeyCodeName(code) == std::to_string(key) ? KeyCode::None : code;
  }
  // Reached only for codes outside 1 to 127. The first match wins.
  for (const auto& [sdl, code] : kSpecialKeys)
    if (sdl == key) return code;
  return KeyCode::None;
}

// PadButton adds these numbers to JoystickButton0, so they decide which key code a button holds.
int SdlInputDevice::ButtonNumberOf(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 10;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 11;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 12;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 13;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 14;
    default: return -1;
  }
}

SdlInputDevice::SdlInputDevice() {
  // Pads are not opened here; each one is opened when its SDL_CONTROLLERDEVICEADDED event reaches
  // Handle.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Fingers are the touch layer's and the mouse is the mouse: neither is made from the other, or a
  // tap would hide the touch controls and a click would show them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

SdlInputDevice::~SdlInputDevice() {
  // The pads have to be closed while the controller subsystem is still up, so this comes before
  // SDL_QuitSubSystem.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (lockApplied_) SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputDevice::PadButton(const Pad& pad, int number, bool down) {
  // The triggers' negative pseudo numbers and the -1 of an unnumbered button skip the key codes.
  // Each pad has a block of 20 codes: button 3 on pad 2 holds JoystickButton0 + 3 and
  // Joystick1Button0 + 23. Pads past the eighth hold only the shared code.
  if (number >= 0 && number < 20) {
    keys_.push_back({static_cast<KeyCode>(int(KeyCode::JoystickButton0) + number), down});
    if (pad.number <= 8)
      keys_.push_back({static_cast<KeyCode>(int(KeyCode::Joystick1Button0) + (pad.number - 1) * 20 + number), down});
  }
  // With shoulder and trigger both down Run counts 2, and letting go of one leaves 1, so Run stays
  // held. The floor of 0 keeps a release without a counted press from cancelling a later press.
  if (const int named = NamedButtonOf(number); named >= 0) namedHeld_[named] = std::max(0, namedHeld_[named] + (down ? 1 : -1));
  // Start is Escape: it pauses the game and leaves a menu screen, as that key does.
  if (number == ButtonNumberOf(SDL_CONTROLLER_BUTTON_START)) keys_.push_back({KeyCode::Escape, down});
}

void SdlInputDevice::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key held down makes SDL send further key-down events; only the real changes are queued.
      if (e.key.repeat) break;
      if (const KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None) keys_.push_back({k, e.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger: the touch layer has it already
      // SDL button 8 becomes index 7 and is dropped, since the key codes cover indices 0 to 6.
      if (const int b = MouseButtonIndex(e.button.button); b >= 0 && b < kMouseButtonCount)
        keys_.push_back({MouseButtonKey(b), e.type == SDL_MOUSEBUTTONDOWN});
      break;
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Summed, because several motion events may arrive before the next Poll.
      mouseDx_ += float(e.motion.xrel);
      // Window points to drawn pixels, the origin moved to the bottom-left corner.
      int w = 1, h = 1;
      // If the window is no longer found, w and h stay at 1.
      if (SDL_Window* window = SDL_GetWindowFromID(e.motion.windowID)) SDL_GetWindowSize(window, &w, &h);
      // A window 800 by 600 points drawn at 1600 by 1200 pixels gives a scale of 2 both ways, so
      // the point (100, 100) becomes the pixel (200, 1000).
      const float sx = float(Screen::width) / float(std::max(w, 1)), sy = float(Screen::height) / float(std::max(h, 1));
      pointer_ = Vector2(e.motion.x * sx, Screen::height - e.motion.y * sy);
      // Only the latest position is kept; Poll sends it once, however many motions came in.
      pointerMoved_ = true;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already reported as itself
      // SDL gives fractions of the window, y from the top.
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Down
                               : e.type == SDL_FINGERUP ? TouchPhase::Up
                                                        : TouchPhase::Move;
      // On a screen 1000 pixels high, a y of 0.25 from the top becomes 750 from the bottom.
      touches_.push_back({static_cast<int64_t>(e.tfinger.fingerId), phase,
                          Vector2(e.tfinger.x * Screen::width, (1 - e.tfinger.y) * Screen::height)});
      break;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports its steps with the opposite sign, so negating them gives the same
      // direction as a normal one.
      wheel_ += float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event cdevice.which is a device index, while the removal event carries an
      // instance id. The map is therefore keyed by the id asked from the opened controller, which
      // the button and axis events carry too.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        // Takes the lowest free number: with pads 1 and 3 connected, a new one becomes 2. The
        // other pads keep theirs.
        int number = 1;
        while (std::any_of(pads_.begin(), pads_.end(), [&](auto& p) { return p.second.number == number; })) ++number;
        pads_[id] = Pad{c, number, {false, false}};
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        // Whatever the pad still holds is let go first, or its keys would stay down and its named
        // buttons would keep a count that nothing takes back. This reads the controller, so it
        // must come before the close.
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
          if (SDL_GameControllerGetButton(it->second.controller, SDL_GameControllerButton(b)))
            PadButton(it->second, ButtonNumberOf(SDL_GameControllerButton(b)), false);
        // The triggers are released from the stored flags, since they are not among SDL's buttons.
        for (int side = 0; side < 2; ++side)
          if (it->second.triggers[side]) PadButton(it->second, side == 0 ? kLeftTrigger : kRightTrigger, false);
        SDL_GameControllerClose(it->second.controller);
        pads_.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Events from a pad that was not opened, or is already removed, find no entry and are
      // ignored.
      if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
        PadButton(it->second, ButtonNumberOf(SDL_GameControllerButton(e.cbutton.button)), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (auto it = pads_.find(e.caxis.which); it != pads_.end()) {
        // Stick axes get -1 and are left alone here, because Stick reads them at poll time.
        const int side = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? 0
                         : e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? 1
                                                                            : -1;
        const bool pressed = e.caxis.value > kTriggerPressed;
        // An axis event comes with every small movement, but only crossing the threshold may
        // count. Values of 15000, 17000 and 20000 in turn make a single press; without this check
        // the named count would rise twice and one release would not clear it.
        if (side < 0 || it->second.triggers[side] == pressed) break;
        it->second.triggers[side] = pressed;
        PadButton(it->second, side == 0 ? kLeftTrigger : kRightTrigger, pressed);
      }
      break;
    default:
      break;
  }
}

float SdlInputDevice::Stick(SDL_GameControllerAxis axis) const {
  float strongest = 0;
  for (const auto& [id, pad] : pads_) {
    // The raw value runs from -32768 to 32767, so the lowest one lands just below -1 and is
    // clamped.
    const float v = std::clamp(SDL_GameControllerGetAxis(pad.controller, axis) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) > std::fabs(strongest)) strongest = v;
  }
  // With a dead zone of 0.2, a stick at 0.1 gives 0, one at 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and
  // -0.6 gives -0.5. Without any pad the strongest value is 0, which ends here as well.
  if (std::fabs(strongest) < kStickDeadZone) return 0;
  // Rescale past the dead zone so that the stick starts from 0 and still reaches 1.
  return std::copysign((std::fabs(strongest) - kStickDeadZone) / (1 - kStickDeadZone), strongest);
}

// Compares the wanted cursor state with what was last applied, so SDL is called only on a change.
// A locked cursor is hidden whatever cursorVisible says.
void SdlInputDevice::ApplyCursor() {
  const CursorLockMode mode = Input::lockState();
  const bool lock = mode == CursorLockMode::Locked, confine = mode == CursorLockMode::Confined;
  const bool visible = Input::cursorVisible() && !lock;
  if (lock != lockApplied_) {
    lockApplied_ = lock;
    SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
  }
  if (confine != confinedApplied_) {
    confinedApplied_ = confine;
    if (SDL_Window* w = SDL_GetMouseFocus()) SDL_SetWindowGrab(w, confine ? SDL_TRUE : SDL_FALSE);
  }
  if (visible != visibleApplied_) {
    visibleApplied_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }
}

// Sends each nonzero value, then a single 0 when the axis comes to rest: 0.3, 0, 0 makes two
// calls. Without that 0 the feed would keep the last value, and with a 0 every frame it would
// overwrite another device's axis.
void SdlInputDevice::Report(InputFeed& feed, InputAxis axis, float value) {
  float& last = reported_[static_cast<size_t>(axis)];
  if (value != 0 || last != 0) feed.SetAxis(axis, value);
  last = value;
}

void SdlInputDevice::Poll(InputFeed& feed) {
  const auto now = std::chrono::steady_clock::now();
  // Measured on a steady clock between polls, so the stick turns by real time and not by the
  // game's.
  const float realDt = std::chrono::duration<float>(now - lastPoll_).count();
  lastPoll_ = now;

  for (const auto& [key, down] : keys_) feed.SetKey(key, down);
  keys_.clear();
  for (const Finger& f : touches_) feed.Touch(f.id, f.phase, f.position);
  touches_.clear();
  // Sends a named button only when its held state changes, so an idle pad does not let go of a
  // button that another device holds.
  for (int b = 0; b < kInputButtonCount; ++b) {
    const bool held = namedHeld_[b] > 0;
    if (held != namedReported_[b]) feed.SetButton(static_cast<InputButton>(b), held);
    namedReported_[b] = held;
  }
  // The stick is a rate and is multiplied by time, while mouse motion is already a distance. The
  // cap limits a turn after a long stall: at full tilt one poll adds at most 0.75 * 0.25 = 0.1875.
  const float turn = Stick(SDL_CONTROLLER_AXIS_RIGHTX) * kStickTurnRate * std::min(realDt, 0.25f);
  Report(feed, InputAxis::MouseX, mouseDx_ * kMouseXPerPixel + turn);
  Report(feed, InputAxis::MouseScrollWheel, wheel_ * kWheelPerNotch);
  Report(feed, InputAxis::Forward, -Stick(SDL_CONTROLLER_AXIS_LEFTY));  // SDL's y points down
  Report(feed, InputAxis::Strafe, Stick(SDL_CONTROLLER_AXIS_LEFTX));
  // Both are sums since the last poll; if they were kept, the same motion would count again next
  // frame.
  mouseDx_ = wheel_ = 0;
  if (pointerMoved_) feed.SetPointer(pointer_);
  pointerMoved_ = false;
  // The lock state and visibility are looked at once a poll, so a change made during a frame
  // reaches SDL at the next one.
  ApplyCursor();
}

}  // namespace zudav
