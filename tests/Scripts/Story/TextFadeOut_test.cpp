/*
 * Runs a fading message in frames of 0.25 s and checks its opacity after FadeOut is called.
 * Message loads the scene and steps it once before it hands out the text and the fade, so tests
 * begin with the message already hidden. With a fade of 2 s, each frame takes 0.125 off the
 * opacity.
 */
#include "Scripts/Story/TextFadeOut.h"

#include <gtest/gtest.h>

#include "Platform/UI/Text.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

constexpr const char* kMessage = R"({"objects": [{"id": "message", "components": [
  {"type": "Text", "text": "A notebook!", "color": [1, 0.5, 0, 0.5]},
  {"type": "TextFadeOut", "fadeDuration": 2}]}]})";
constexpr float kDt = 0.25f;

struct Message {
  test::TestWorld world;
  Text* text = nullptr;
  TextFadeOut* fade = nullptr;
  Message() {
    world.LoadJson(kMessage);
    world.Step(1, kDt);
    text = world.Object("message").GetComponent<Text>();
    fade = world.Object("message").GetComponent<TextFadeOut>();
  }
  float alpha() const { return text->color.w; }
};

TEST(TextFadeOut, TheMessageWaitsInvisibleThenFlashesUpAndFades) {
  Message m;
  EXPECT_EQ(m.text->color, Color(1, 0.5f, 0, 0));
  m.fade->FadeOut();
  // From full opacity (not the authored half), less this frame's share of the fade.
  EXPECT_FLOAT_EQ(m.alpha(), 1 - kDt / 2);
  // Frame 7 reaches 1 - 8 * 0.125 = 0, because FadeOut itself already took the first share.
  for (int frame = 1; frame <= 7; ++frame) {
    m.world.Step(1, kDt);
    EXPECT_FLOAT_EQ(m.alpha(), 1 - (frame + 1) * kDt / 2) << frame;
  }
  m.world.Step(3, kDt);
  EXPECT_EQ(m.text->color, Color(1, 0.5f, 0, 0));
}

TEST(TextFadeOut, OverlappingFadesEndWithTheLastOne) {
  Message m;
  m.fade->FadeOut();
  m.world.Step(4, kDt);
  m.fade->FadeOut();  // one second later
  m.world.Step(4, kDt);
  // By now the first fade has had 9 shares where 8 complete it, the second only 5.
  EXPECT_GT(m.alpha(), 0) << "the first fade is over, the second is not";
  m.world.Step(5, kDt);
  EXPECT_EQ(m.alpha(), 0);
}

}  // namespace
}  // namespace zudav
