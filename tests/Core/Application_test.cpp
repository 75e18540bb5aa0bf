/*
 * Checks how quit handlers are called and which addresses OpenURL passes on. Both tests record
 * what reaches a callback and compare the whole list with an exact expectation, so an extra call
 * fails just as a missing one does.
 */
#include "Platform/Core/Application.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace zudav {
namespace {

TEST(Application, QuitRaisesTheQuitEventFirstAndOnce) {
  test::TestWorld world;
  std::vector<std::string> seen;
  Application::AddQuitHandler([&] {
    seen.push_back(std::string("handler, requested ") + (Application::quitRequested() ? "yes" : "no") + ", quitting " +
                   (Application::isQuitting() ? "yes" : "no"));
  });
  const int removed = Application::AddQuitHandler([&] { seen.push_back("removed"); });
  Application::RemoveQuitHandler(removed);
  EXPECT_FALSE(Application::quitRequested());
  Application::Quit();
  Application::Quit();
  // The single entry settles three points: the removed handler stayed silent, the second Quit()
  // raised nothing, and the handler ran while isQuitting() was already true but quitRequested()
  // was still false.
  EXPECT_EQ(seen, std::vector<std::string>{"handler, requested no, quitting yes"});
  EXPECT_TRUE(Application::quitRequested());
}

TEST(Application, OpensWebAddressesOnly) {
  test::TestWorld world;
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/zudav", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"https://", false},
      {"http:/example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {" https://example.com", false},
      {"https://example.com\n--help", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& [url, accepted] : cases) {
    EXPECT_EQ(Application::OpenURL(url), accepted) << url;
    if (accepted) expected.push_back(url);
  }
  // Accepted addresses must arrive unchanged and in order, so the upper-case one is not rewritten
  // on its way to the opener.
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(world.CountLog(LogType::Warning), 9) << "each refusal is reported";
}

}  // namespace
}  // namespace zudav
