/*
 * Feeds hand-made SDL events to an SdlInputDevice and compares what comes out with what a game
 * should hear. Events go in through Handle and come out at the next Poll, which calls back into an
 * InputFeed; Feed stands in for the engine there and records the calls. Each test therefore
 * handles its events first and polls afterwards. The key and button lookups are static and are
 * checked without a device.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Core/Screen.h"
#include "Platform/Input/SdlInputDevice.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(SdlInput, KeysAndPadButtonsMapToTheTable) {
  struct Key {
    SDL_Keycode sdl;
    KeyCode code;
  };
  // The last entry is a key the table lacks: it must give None rather than some neighbouring code.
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
  // Vectors rather than maps, so that the order of the calls and repeated calls for one key can be
  // checked.
  std::vector<std::pair<KeyCode, bool>> keys;
  std::vector<std::pair<InputAxis, float>> axes;
  struct Finger {
    int64_t id;
    TouchPhase phase;
    Vector2 position;
    bool operator==(const Finger&) const = default;
  };
  std::vector<Finger> fingers;
  int pointerMoves = 0;
  void SetKey(KeyCode key, bool down) override { keys.push_back({key, down}); }
  void SetButton(InputButton, bool) override {}
  void SetAxis(InputAxis axis, float value) override { axes.push_back({axis, value}); }
  void SetPointer(Vector2) override { ++pointerMoves; }
  void Touch(int64_t finger, TouchPhase phase, Vector2 position) override { fingers.push_back({finger, phase, position}); }
  uint64_t frame() const override { return 1; }
};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  // Zeroed, so a field the test leaves unset reads 0 and not a stray value.
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

TEST(SdlInput, ReportsEventsInOrderAndMotionPerFrame) {
  test::TestWorld world;  // the cursor state lives in the engine's input
  SdlInputDevice device;
  device.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w));
  // Down and up both arrive before the first poll; the tap must still come out as two calls, not
  // cancel to nothing.
  device.Handle(KeyEvent(SDL_KEYUP, SDLK_w));
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  device.Handle(click);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 60;
  device.Handle(motion);
  // The same event twice: 60 + 60 pixels must be reported as one movement of 120.
  device.Handle(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -2;
  device.Handle(wheel);

  Feed first;
  device.Poll(first);
  EXPECT_EQ(first.keys, (std::vector<std::pair<KeyCode, bool>>{{KeyCode::W, true}, {KeyCode::W, false}, {KeyCode::Mouse1, true}}));
  // Two axes only, the sideways motion and the wheel: the vertical motion was 0 and is not
  // reported. The wheel's -2 comes out as -0.2, a tenth per step.
  ASSERT_EQ(first.axes.size(), 2u);
  EXPECT_FLOAT_EQ(first.axes[0].second, 120 * SdlInputDevice::kMouseXPerPixel);
  EXPECT_FLOAT_EQ(first.axes[1].second, -0.2f);

  Feed second, third;
  device.Poll(second);
  device.Poll(third);
  EXPECT_TRUE(second.keys.empty());
  EXPECT_EQ(second.axes.size(), 2u) << "the motion of the last frame is taken back";
  EXPECT_TRUE(third.axes.empty()) << "with nothing to say the device leaves the axes to the others";
}

TEST(SdlInput, FingersReachTheTouchLayerInPixelsAndNeitherIsMadeFromTheOther) {
  test::TestWorld world;
  // The screen size is static and outlives the test, so it is put back at the end.
  const int savedWidth = Screen::width, savedHeight = Screen::height;
  Screen::width = 1280;
  Screen::height = 720;
  SdlInputDevice device;
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  down.tfinger.x = 0.25f;
  down.tfinger.y = 0.25f;  // from the top
  device.Handle(down);
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  up.tfinger.x = 0.5f;
  device.Handle(up);
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  // SDL marks mouse events it makes from a touch with this id; taking them too would report one
  // finger twice.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  device.Handle(mouse);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  motion.motion.xrel = 40;
  device.Handle(motion);
  SDL_Event fromMouse = down;
  // The reverse case, a touch SDL made from the mouse, which must not become a third finger entry.
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  device.Handle(fromMouse);

  Feed feed;
  device.Poll(feed);
  // SDL gives fractions from the top left, the feed wants pixels from the bottom: x is 0.25 * 1280
  // = 320, y is (1 - 0.25) * 720 = 540.
  EXPECT_EQ(feed.fingers, (std::vector<Feed::Finger>{{7, TouchPhase::Down, {320, 540}}, {7, TouchPhase::Up, {640, 540}}}));
  EXPECT_TRUE(feed.keys.empty());
  EXPECT_TRUE(feed.axes.empty());
  EXPECT_EQ(feed.pointerMoves, 0);
  Screen::width = savedWidth;
  Screen::height = savedHeight;
}

}  // namespace
}  // namespace zudav
