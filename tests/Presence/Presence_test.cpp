/*
 * Runs the presence client against a fake service on a Unix socket and checks both the frames it
 * writes and how it copes when the service goes away. Each test calls the static Presence
 * functions, steps the world so that the client does its work, then reads the service's end of the
 * socket. Order matters: the service must accept before it can read, and activity is expected only
 * after Ready() and a further step. The fake keeps bytes back until a message is whole, so the
 * tests compare parsed messages.
 */
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Presence/DiscordIpc.h"
#include "Platform/Presence/Presence.h"
#include "Presence/FakeDiscord.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

using nlohmann::json;
using test::FakeDiscord;
using test::Message;
using test::RuntimeFolder;

struct PresenceTest : ::testing::Test {
  // Declared first because the order counts: the folder redirects the environment before the
  // socket is bound inside it and before the world starts. Destruction runs backwards, so the
  // folder outlives both.
  RuntimeFolder folder;
  FakeDiscord discord{folder.path()};
  test::TestWorld world;
  std::vector<std::pair<std::string, std::string>> heard;

  void SetUp() override {
    Presence::AddListener([this](const std::string& d, const std::string& s) { heard.emplace_back(d, s); });
  }
  // Connects as application 1234 and lets the service accept the handshake.
  void Connect() {
    Presence::SetApplicationId("1234");
    // A connection to a Unix socket completes in the listener's queue, so presence already exists
    // before Accept() takes it.
    ASSERT_TRUE(Presence::exists());
    ASSERT_TRUE(discord.Accept());
    auto handshake = discord.Read();
    ASSERT_EQ(handshake.size(), 1u);
    EXPECT_EQ(handshake[0].opcode, DiscordIpc::kHandshake);
    EXPECT_EQ(handshake[0].body, (json{{"v", 1}, {"client_id", "1234"}}));
    // The answer only waits in the socket here; the caller's next Step lets the client take it in.
    discord.Ready();
  }
};

TEST_F(PresenceTest, WithoutAnApplicationIdThereIsNoPresence) {
  EXPECT_FALSE(Presence::exists());
  Presence::SetDetails("In the school");
  world.Step(400);  // well past a retry
  // The listener doesn't block, so false means at once that no client is waiting.
  EXPECT_FALSE(discord.Accept());
  EXPECT_TRUE(heard.empty());
}

TEST_F(PresenceTest, ActivityFollowsTheHandshakeOnceTheServiceIsReady) {
  Presence::SetApplicationId("1234");
  ASSERT_TRUE(Presence::exists());
  ASSERT_TRUE(discord.Accept());
  Presence::SetDetails("In the school");
  Presence::SetState("Collecting notebooks");
  world.Step();
  auto first = discord.Read();
  ASSERT_EQ(first.size(), 1u);  // the handshake only: the service has not answered yet
  EXPECT_EQ(first[0].opcode, DiscordIpc::kHandshake);

  discord.Ready();
  world.Step();
  auto sent = discord.Read();
  ASSERT_EQ(sent.size(), 1u);  // both lines in one update
  EXPECT_EQ(sent[0].opcode, DiscordIpc::kFrame);
  EXPECT_EQ(sent[0].body["cmd"], "SET_ACTIVITY");
  EXPECT_EQ(sent[0].body["args"]["pid"], getpid());
  EXPECT_EQ(sent[0].body["args"]["activity"], (json{{"details", "In the school"}, {"state", "Collecting notebooks"}}));
  EXPECT_TRUE(sent[0].body["nonce"].is_string());
  using Lines = std::vector<std::pair<std::string, std::string>>;
  // The listener hears both setters separately, each time with the two lines as they then stood,
  // although only one frame went out.
  EXPECT_EQ(heard, (Lines{{"In the school", ""}, {"In the school", "Collecting notebooks"}}));

  world.Step(10);
  EXPECT_TRUE(discord.Read().empty());  // nothing changed, nothing sent
}

TEST_F(PresenceTest, PingsAreAnswered) {
  Connect();
  discord.Send(DiscordIpc::kPing, R"({"n":7})");
  world.Step();
  auto sent = discord.Read();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opcode, DiscordIpc::kPong);
  EXPECT_EQ(sent[0].body, (json{{"n", 7}}));
}

TEST_F(PresenceTest, LosingTheServiceEndsPresenceUntilItIsBack) {
  const std::vector<std::pair<const char*, std::function<void(FakeDiscord&)>>> losses = {
      {"the service closes", [](FakeDiscord& d) { d.Send(DiscordIpc::kClose, R"({"code":4000})"); }},
      {"the socket is hung up", [](FakeDiscord& d) { d.HangUp(); }},
      {"a frame too large to be the service's", [](FakeDiscord& d) {
         // Keeps the four opcode bytes and replaces the length with ff ff ff 7f, which is
         // 2147483647 in little-endian order. The client has to give up on the header alone, as no
         // body follows.
         d.SendRaw(DiscordIpc::Frame(DiscordIpc::kFrame, "").substr(0, 4) + std::string("\xff\xff\xff\x7f", 4));
       }},
  };
  for (auto& [name, lose] : losses) {
    SCOPED_TRACE(name);
    Connect();
    Presence::SetDetails(name);
    world.Step();
    discord.Read();
    lose(discord);
    world.Step();
    EXPECT_FALSE(Presence::exists());
    // Set during the outage, so it must not turn up later: the activity after the reconnect holds
    // details and no state.
    Presence::SetState("ignored while there is no service");
    // A few seconds later the client finds the service again and shows the lines it had.
    world.Step(60 * 6);
    // Accepting also closes the old connection and drops its unread bytes, so what is read next
    // comes from the new one.
    ASSERT_TRUE(discord.Accept());
    EXPECT_TRUE(Presence::exists());
    discord.Read();  // the new handshake
    discord.Ready();
    world.Step();
    auto sent = discord.Read();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["args"]["activity"], (json{{"details", name}}));
    // Leaves the client disconnected for the next case, whose Connect() then needs a new
    // connection straight away, with no steps to wait out a retry.
    discord.HangUp();
    world.Step();
  }
}

TEST_F(PresenceTest, AServiceThatStopsReadingNeverHoldsUpAFrame) {
  Connect();
  // The socket's buffer fills within the first few hundred updates; the frames go on regardless.
  for (int i = 0; i < 3000; ++i) {
    Presence::SetDetails(std::string(200, 'x') + std::to_string(i));
    world.Step();
  }
  Presence::SetDetails("Ünlü öğretmen " + std::string(150, 'y'));
  std::vector<Message> all;
  // Older updates still queued in the socket come out first, so reading alternates with steps
  // until the newest has had room to follow.
  for (int i = 0; i < 20; ++i) {
    world.Step();
    for (auto& m : discord.Read()) all.push_back(m);
  }
  ASSERT_FALSE(all.empty());
  const std::string last = all.back().body["args"]["activity"]["details"];
  // The limit counts bytes: the opening words take 18 bytes for 14 characters, so 110 of the 150
  // y's remain. The cut falls among the y's and splits no letter.
  EXPECT_EQ(last, ("Ünlü öğretmen " + std::string(150, 'y')).substr(0, 128));  // cut to the service's limit
  EXPECT_TRUE(Presence::exists());
}

}  // namespace
}  // namespace zudav
