/*
 * Checks that SDL events leave the input device as engine keys and axes. The static lookup tables
 * are checked on their own; the other test builds SDL events by hand, passes them to Handle and
 * reads the result through Poll, with Feed recording what it is told. Handle has to come before
 * Poll, because a poll reports what was gathered since the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Input/SdlInputDevice.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(SdlInput, KeysAndPadButtonsMapToTheTable) {
  struct Key {
    SDL_Keycode sdl;
    KeyCode code;
  };
  // The last row is a key that has no engine code, so it must give None.
  for (const Key& k : {Key{SDLK_a, KeyCode::A}, Key{SDLK_1, KeyCode::Alpha1}, Key{SDLK_ESCAPE, KeyCode::Escape},
                       Key{SDLK_SPACE, KeyCode::Space}, Key{SDLK_LSHIFT, KeyCode::LeftShift},
                       Key{SDLK_LCTRL, KeyCode::LeftControl}, Key{SDLK_LALT, KeyCode::LeftAlt},
                       Key{SDLK_UP, KeyCode::UpArrow}, Key{SDLK_KP_ENTER, KeyCode::KeypadEnter},
                       Key{SDLK_F15, KeyCode::F15}, Key{SDLK_TAB, KeyCode::Tab}, Key{SDLK_AUDIOPLAY, KeyCode::None}})
    EXPECT_EQ(SdlInputDevice::KeyOf(k.sdl), k.code) << SDL_GetKeyName(k.sdl);
  EXPECT_EQ(SdlInputDevice::ButtonNumberOf(SDL_CONTROLLER_BUTTON_A), 0);
  EXPECT_EQ(SdlInputDevice::ButtonNumberOf(SDL_CONTROLLER_BUTTON_START), 7);
  EXPECT_EQ(SdlInputDevice::ButtonNumberOf(SDL_CONTROLLER_BUTTON_INVALID), -1);
}

// What a poll reports.
struct Feed : InputFeed {
  // Kept in call order with nothing merged, so a press and a release between two polls both show
  // up.
  std::vector<std::pair<KeyCode, bool>> keys;
  std::vector<std::pair<InputAxis, float>> axes;
  void SetKey(KeyCode key, bool down) override { keys.push_back({key, down}); }
  void SetButton(InputButton, bool) override {}
  void SetAxis(InputAxis axis, float value) override { axes.push_back({axis, value}); }
  void SetPointer(Vector2) override {}
  uint64_t frame() const override { return 1; }
};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

TEST(SdlInput, ReportsEventsInOrderAndMotionPerFrame) {
  test::TestWorld world;  // the cursor state lives in the engine's input
  SdlInputDevice device;
  device.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w));
  device.Handle(KeyEvent(SDL_KEYUP, SDLK_w));
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  device.Handle(click);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // Two motions of 60 before one poll must add up to 120 pixels. Nothing moves vertically, and the
  // poll then reports no axis for it.
  motion.motion.xrel = 60;
  device.Handle(motion);
  device.Handle(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  device.Handle(wheel);

  Feed first;
  device.Poll(first);
  EXPECT_EQ(first.keys, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::W, true}, {KeyCode::W, false}, {KeyCode::Mouse1, true}}));
  // An assert, because the next lines index both entries.
  ASSERT_EQ(first.axes.size(), 2u);
  EXPECT_FLOAT_EQ(first.axes[0].second, 120 * SdlInputDevice::kMouseXPerPixel);
  // Two wheel steps down give -0.2, a tenth per step.
  EXPECT_FLOAT_EQ(first.axes[1].second, -0.2f);

  // Nothing is handled after the first poll, yet the second still writes both axes to undo the
  // last motion. The third has nothing left to undo.
  Feed second, third;
  device.Poll(second);
  device.Poll(third);
  EXPECT_TRUE(second.keys.empty());
  EXPECT_EQ(second.axes.size(), 2u) << "the motion of the last frame is taken back";
  EXPECT_TRUE(third.axes.empty()) << "with nothing to say the device leaves the axes to the others";
}

}  // namespace
}  // namespace zudav
