// The school's HUD at every interface size and height, on every common shape of screen and in
// each language: with every text it can show at once filled with its longest words, no two of
// its texts and marks meet and none leaves the screen; paused, the panel hides what lies under it.
// Headless, but among the render tests: the font library keeps memory to the end of the process,
// which the sanitized build would report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Screen.h"
#include "Platform/Core/SceneObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/FontAtlas.h"
#include "Platform/Render/TextLayout.h"
#include "Platform/Serialization/Json.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/ColumnLayout.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TouchPanel.h"
#include "Scripts/Input/InputManager.h"
#include "Scripts/Language/TextTable.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1920, 1080}, {"16:10", 1680, 1050}, {"4:3", 1024, 768},
                             {"21:9", 2560, 1080}, {"19.5:9 phone", 2340, 1080}};
constexpr const char* kSizes[] = {"automatic", "extra large", "large", "medium", "small"};
constexpr const char* kHeights[] = {"low", "middle", "high"};

// Marks that are not texts but must stay clear of them: what the player reads at a glance.
constexpr const char* kMarks[] = {"reticle", "notebookIcon", "Stamina", "Items", "CaptionPanel"};
// A text may lie on the mark it belongs to.
bool Belongs(const std::string& text, const std::string& mark) { return text == "Captions" && mark == "CaptionPanel"; }

struct Shown {
  std::string name;
  Rect rect;
};

bool Meet(const Rect& a, const Rect& b) {
  return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

std::string Describe(const Rect& r) {
  return "[" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + " .. " +
         std::to_string(int(r.max().x)) + "," + std::to_string(int(r.max().y)) + "]";
}

// Where a text's glyphs are drawn, as the painter lays them out; none for a text that shows nothing.
std::optional<Rect> GlyphBounds(const Text& text, FontAtlas& font) {
  if (text.text.empty() || text.drawColor().w <= 0) return std::nullopt;
  std::vector<UiQuad> quads;
  LayOutText(text.runs(), BlockOf(text, text.screenRect(), text.canvas()->scaleFactor()), font, quads);
  Vector2 low(1e9f), high(-1e9f);
  for (const UiQuad& q : quads)
    for (const Vector2& corner : q.corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  if (quads.empty()) return std::nullopt;
  return Rect{low, high - low};
}

// The longest of the texts of `keys`, each of their values filled in with `value`.
std::string Longest(std::initializer_list<const char*> keys, const std::string& value = "") {
  std::string best;
  for (const char* key : keys) {
    const std::string t = texts::Format(key, {value, value});
    if (t.size() > best.size()) best = t;
  }
  return best;
}

// The three longest captions in the current language, as the captions line shows them.
std::string LongestCaptions(const std::string& language) {
  std::vector<std::string> lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::root() + "/Sounds")) {
    const std::string path = entry.path().string();
    if (!path.ends_with(".caption.json")) continue;
    Json j = Json::parse(std::ifstream(path));
    if (j.contains(language)) j = j[language];
    const std::string speaker = j.value("speaker", "");
    lines.push_back((speaker.empty() ? "" : "<color=#ffd24d>" + speaker + ":</color> ") + j.value("text", ""));
  }
  std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  lines.resize(std::min<size_t>(3, lines.size()));
  std::string joined;
  for (const std::string& l : lines) joined += (joined.empty() ? "" : "\n") + l;
  return joined;
}

class HudLayout : public ::testing::Test {
 protected:
  void TearDown() override {
    Screen::width = savedWidth;
    Screen::height = savedHeight;
  }
  // The school under way with these interface options.
  static void OpenSchool(test::TestWorld& world, int size, int height) {
    world.prefs().SetInt("UiSize", size);
    world.prefs().SetInt("UiHeight", height);
    world.engine().LoadSceneNow("School");
    world.Step(2);
  }
  // An object of the scene by name, shown or not.
  static SceneObject& Named(test::TestWorld& world, const std::string& name) {
    for (const auto& o : world.scene().objects())
      if (o->name == name) return *o;
    throw std::runtime_error("no object named " + name);
  }
  static void Show(test::TestWorld& world, const std::string& name, const std::string& words) {
    SceneObject& o = Named(world, name);
    Text& t = *o.GetComponent<Text>();
    t.text = words;
    t.color.w = 1;
    o.SetActive(true);
  }

  // What shows as the chase starts, with the longest words each text can have: the notebook's
  // message, the countdown, the chase's key hint, the first objective still fading, a full
  // captions line, tired.
  void FillChaseStart(test::TestWorld& world, const std::string& language) {
    Show(world, "notebookCount", texts::Format("hud.notebooks.story", {"30"}));
    std::string item;
    for (int i = 0; i < 13; ++i) item = std::max(item, texts::Get("item." + std::to_string(i)),
                                                 [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    Show(world, "itemText", item);
    Show(world, "staminaWarning", texts::Get("hud.staminaWarning"));
    Show(world, "shieldText", Longest({"hud.shield.on", "hud.shield.off"}));
    Show(world, "countdown", texts::Format("hud.countdown", {"15"}));
    Show(world, "notebookMessage", texts::Get("hud.notebookFound"));
    Show(world, "objectiveLine", Longest({"hud.objective.start", "hud.objective.finale"}));
    Show(world, "keyHint", Longest({"hint.useItem", "hint.chase", "hint.stamina"},
                                   InputManager::KeysToDisplayString(InputManager::Instance()->KeysShownFor(InputAction::UseItem))));
    Show(world, "Captions", LongestCaptions(language));
    Named(world, "CaptionPanel").SetActive(true);
    LayOutColumn(world);
  }
  // On top of that, everything else the column can hold: a detention and the rope.
  void FillEverything(test::TestWorld& world) {
    Show(world, "detentionText", texts::Format("hud.detention", {"15"}));
    Named(world, "JumpRope").SetActive(true);
    Show(world, "jumpCount", "30/31");
    LayOutColumn(world);
  }
  static void LayOutColumn(test::TestWorld& world) { Named(world, "MessageColumn").GetComponent<ColumnLayout>()->LayOut(); }
  static bool Waits(test::TestWorld& world, const std::string& entry) {
    return Named(world, "MessageColumn").GetComponent<ColumnLayout>()->Waiting(*Named(world, entry).GetComponent<RectTransform>());
  }

  // The visible texts' glyphs under `root` and, for the HUD, its marks, by object name.
  std::vector<Shown> Visible(test::TestWorld& world, const std::string& root = "HUD") {
    std::vector<Shown> out;
    const Canvas& hud = *Named(world, "HUD").GetComponent<Canvas>();
    const SceneObject& under = Named(world, root);
    for (const Graphic* g : hud.GraphicsInDrawOrder()) {
      bool inside = false;
      for (const Transform* t = &g->transform(); t && !inside; t = t->parent()) inside = &t->gameObject() == &under;
      if (const auto* text = dynamic_cast<const Text*>(g); text && inside)
        if (auto bounds = GlyphBounds(*text, font)) out.push_back({g->gameObject().name, *bounds});
    }
    if (root == "HUD")
      for (const char* mark : kMarks)
        if (SceneObject& o = Named(world, mark); o.activeInHierarchy())
          out.push_back({mark, o.GetComponent<RectTransform>()->screenRect()});
    return out;
  }

  // No two of them meet, and each lies within `bounds`.
  static void ExpectApart(const std::vector<Shown>& shown, const Rect& bounds, const std::string& where) {
    for (size_t i = 0; i < shown.size(); ++i) {
      const Rect& r = shown[i].rect;
      EXPECT_TRUE(r.min.x >= bounds.min.x && r.min.y >= bounds.min.y && r.max().x <= bounds.max().x &&
                  r.max().y <= bounds.max().y)
          << where << shown[i].name << " " << Describe(r) << " leaves " << Describe(bounds);
      for (size_t k = i + 1; k < shown.size(); ++k)
        if (!Belongs(shown[i].name, shown[k].name) && !Belongs(shown[k].name, shown[i].name))
          EXPECT_FALSE(Meet(r, shown[k].rect))
              << where << shown[i].name << " " << Describe(r) << " meets " << shown[k].name << " " << Describe(shown[k].rect);
    }
  }

  FontAtlas font;
  int savedWidth = Screen::width, savedHeight = Screen::height;
};

TEST_F(HudLayout, NoTwoTextsMeetAndNoneLeavesTheScreen) {
  for (const char* language : {"en", "tr"})
    for (const Shape& shape : kShapes)
      for (int size = 0; size < 5; ++size)
        for (int height = 0; height < 3; ++height) {
          Screen::width = shape.width;
          Screen::height = shape.height;
          test::TestWorld world;
          world.prefs().SetString("Language", language);
          OpenSchool(world, size, height);
          const std::string where = std::string(language) + ", " + shape.name + ", size " + kSizes[size] + ", height " +
                                    kHeights[height] + ": ";
          const Rect screen{Vector2(0), Vector2(Screen::width, Screen::height)};

          FillChaseStart(world, language);
          ExpectApart(Visible(world), screen, where + "as the chase starts, ");
          for (const char* entry : {"CountdownAnchor", "keyHint", "notebookMessage"})
            EXPECT_FALSE(Waits(world, entry)) << where << entry << " waits for room as the chase starts";

          FillEverything(world);
          ExpectApart(Visible(world), screen, where + "with everything shown, ");
          for (const char* entry : {"keyHint", "jumpTexts", "detentionText"})
            EXPECT_FALSE(Waits(world, entry)) << where << entry << " waits for room with everything shown";

          // Paused: the panel is drawn over the rest of the HUD, hides it and holds its own words.
          Named(world, "PauseMenu").SetActive(true);
          const Graphic& panel = *Named(world, "pausePanel").GetComponent<Image>();
          const std::vector<Graphic*> order = Named(world, "HUD").GetComponent<Canvas>()->GraphicsInDrawOrder();
          const auto at = std::find(order.begin(), order.end(), &panel);
          ASSERT_NE(at, order.end());
          EXPECT_FLOAT_EQ(panel.drawColor().w, 1) << "nothing shows through the pause panel";
          SceneObject* pause = &Named(world, "PauseMenu");
          for (auto it = order.begin(); it != order.end(); ++it) {
            bool inPause = false;
            for (const Transform* t = &(*it)->transform(); t; t = t->parent()) inPause |= &t->gameObject() == pause;
            const bool text = dynamic_cast<const Text*>(*it) != nullptr;
            if (inPause ? text : true)
              EXPECT_EQ(it < at, !inPause) << where << (*it)->gameObject().name << " is drawn on the wrong side of the pause panel";
          }
          ExpectApart(Visible(world, "PauseMenu"), panel.screenRect(), where + "paused, ");
        }
}

// The touch controls at every size the option allows, over the HUD at every interface size and
// height, on phones, a tablet and a wide screen: no control meets another or the HUD's count, item
// slots, stamina words or captions panel, and none leaves the screen; where the chosen size would,
// they are drawn smaller, never larger.
TEST_F(HudLayout, TouchControlsKeepClearOfEachOtherAndTheHud) {
  constexpr Shape kTouchShapes[] = {{"19.5:9 phone", 844, 390}, {"19.5:9 phone", 2340, 1080}, {"4:3", 1024, 768},
                                    {"16:9", 1920, 1080}};
  constexpr const char* kControls[] = {"touchStickBase", "touchTake", "touchRun", "touchLookBehind", "touchUseItem",
                                       "touchPause"};
  constexpr const char* kHud[] = {"notebookIcon", "notebookCount", "Items", "itemText", "Stamina", "staminaLabel",
                                  "staminaWarning", "shieldText", "CaptionPanel"};
  for (const Shape& shape : kTouchShapes)
    for (int size = 0; size < 5; ++size)
      for (int height = 0; height < 3; ++height)
        for (const float touchSize : {0.6f, 1.0f, 1.6f}) {
          Screen::width = shape.width;
          Screen::height = shape.height;
          test::TestWorld world;
          world.prefs().SetFloat("TouchSize", touchSize);
          OpenSchool(world, size, height);
          const std::string where = std::string(shape.name) + " " + std::to_string(shape.width) + "x" +
                                    std::to_string(shape.height) + ", size " + kSizes[size] + ", height " +
                                    kHeights[height] + ", touch size " + std::to_string(touchSize) + ": ";
          Named(world, "CaptionPanel").SetActive(true);
          Named(world, "staminaWarning").SetActive(true);
          world.Step(1);
          const TouchPanel& panel = *Named(world, "TouchControls").GetComponent<TouchPanel>();
          std::vector<Shown> shown;
          for (const char* name : kControls) {
            const RectTransform& control = *Named(world, name).GetComponent<RectTransform>();
            shown.push_back({name, panel.Footprint(control)});
          }
          for (const char* name : kHud) shown.push_back({name, Named(world, name).GetComponent<RectTransform>()->screenRect()});
          ExpectApart(shown, Rect{Vector2(0), Vector2(Screen::width, Screen::height)}, where);
          // Never larger than chosen; on the default interface the default size as chosen, and the
          // largest one drawn at least 1.3.
          EXPECT_LE(panel.shownScale(), touchSize) << where;
          if (size == 0 && height == 0) {
            EXPECT_GE(panel.shownScale(), std::min(touchSize, 1.3f)) << where;
          }
        }
}

// The tester's debug panel, in each language and on the narrowest and widest screens: each of its
// words stays inside its own rectangle (the title's one line, the buttons' labels) and the panel.
TEST_F(HudLayout, TheDebugPanelHoldsItsWords) {
  for (const char* language : {"en", "tr"})
    for (const Shape& shape : {kShapes[2], kShapes[4]}) {
      Screen::width = shape.width;
      Screen::height = shape.height;
      test::TestWorld world;
      world.prefs().SetString("Language", language);
      world.engine().LoadSceneNow("School");
      world.Step(2);
      // As --debug and a tester's Tab show it.
      Named(world, "DebugMenu").SetActive(true);
      world.Step(1);
      Named(world, "DebugPanel").SetActive(true);
      world.Step(1);
      const std::string where = std::string(language) + ", " + shape.name + ": ";
      std::vector<Shown> shown;
      for (const Text* text : Named(world, "debugPanelBack").GetComponentsInChildren<Text>())
        if (auto bounds = GlyphBounds(*text, font)) {
          shown.push_back({text->gameObject().name, *bounds});
          ExpectApart({shown.back()}, text->screenRect(), where + "in its own rectangle, ");
        }
      ASSERT_EQ(shown.size(), 6u);
      ExpectApart(shown, Named(world, "debugPanelBack").GetComponent<RectTransform>()->screenRect(), where);
    }
}

}  // namespace
}  // namespace zudav
