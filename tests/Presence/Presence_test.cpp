#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Presence/DiscordIpc.h"
#include "Platform/Presence/Presence.h"
#include "support/TestWorld.h"

namespace zudav {
namespace {

using nlohmann::json;

// Points every folder the client searches at a fresh temporary one, and restores them after.
class RuntimeFolder {
 public:
  RuntimeFolder() {
    char pattern[] = "/tmp/zudav-presence-XXXXXX";
    path_ = mkdtemp(pattern);
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, path_.c_str(), 1);
    }
    const char* id = std::getenv("ZUDAV_DISCORD_APP_ID");
    savedId_ = id ? std::optional<std::string>(id) : std::nullopt;
    unsetenv("ZUDAV_DISCORD_APP_ID");
  }
  ~RuntimeFolder() {
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
      else unsetenv(kNames[i]);
    }
    if (savedId_) setenv("ZUDAV_DISCORD_APP_ID", savedId_->c_str(), 1);
    std::filesystem::remove_all(path_);
  }
  const std::string& path() const { return path_; }

 private:
  static constexpr const char* kNames[] = {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"};
  std::string path_;
  std::vector<std::optional<std::string>> saved_;
  std::optional<std::string> savedId_;
};

struct Message {
  uint32_t opcode;
  json body;
};

// The service's end of the socket, driven step by step by the test.
class FakeDiscord {
 public:
  explicit FakeDiscord(const std::string& folder) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder + "/discord-ipc-0";
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(listener_, 4), 0);
  }
  ~FakeDiscord() {
    HangUp();
    close(listener_);
  }

  bool Accept() {
    HangUp();
    client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    return client_ >= 0;
  }
  void HangUp() {
    if (client_ >= 0) close(client_);
    client_ = -1;
    in_.clear();
  }

  void Send(uint32_t opcode, const std::string& payload) {
    const std::string frame = DiscordIpc::Frame(opcode, payload);
    ASSERT_EQ(send(client_, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
  }
  void SendRaw(const std::string& bytes) { ASSERT_GT(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0); }
  void Ready() { Send(DiscordIpc::kFrame, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})"); }

  // Every whole message that has arrived.
  std::vector<Message> Read() {
    char buffer[65536];
    for (ssize_t n; (n = recv(client_, buffer, sizeof(buffer), MSG_DONTWAIT)) > 0;) in_.append(buffer, n);
    std::vector<Message> out;
    while (in_.size() >= 8) {
      uint32_t opcode, length;
      std::memcpy(&opcode, in_.data(), 4);  // the test machine is little-endian, as the protocol
      std::memcpy(&length, in_.data() + 4, 4);
      if (in_.size() < 8 + length) break;
      out.push_back({opcode, json::parse(in_.substr(8, length))});
      in_.erase(0, 8 + length);
    }
    return out;
  }

 private:
  int listener_ = -1;
  int client_ = -1;
  std::string in_;
};

struct PresenceTest : ::testing::Test {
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
    ASSERT_TRUE(Presence::exists());
    ASSERT_TRUE(discord.Accept());
    auto handshake = discord.Read();
    ASSERT_EQ(handshake.size(), 1u);
    EXPECT_EQ(handshake[0].opcode, DiscordIpc::kHandshake);
    EXPECT_EQ(handshake[0].body, (json{{"v", 1}, {"client_id", "1234"}}));
    discord.Ready();
  }
};

TEST_F(PresenceTest, WithoutAnApplicationIdThereIsNoPresence) {
  EXPECT_FALSE(Presence::exists());
  Presence::SetDetails("In the school");
  world.Step(400);  // well past a retry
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
    Presence::SetState("ignored while there is no service");
    // A few seconds later the client finds the service again and shows the lines it had.
    world.Step(60 * 6);
    ASSERT_TRUE(discord.Accept());
    EXPECT_TRUE(Presence::exists());
    discord.Read();  // the new handshake
    discord.Ready();
    world.Step();
    auto sent = discord.Read();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["args"]["activity"], (json{{"details", name}}));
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
  for (int i = 0; i < 20; ++i) {
    world.Step();
    for (auto& m : discord.Read()) all.push_back(m);
  }
  ASSERT_FALSE(all.empty());
  const std::string last = all.back().body["args"]["activity"]["details"];
  EXPECT_EQ(last, ("Ünlü öğretmen " + std::string(150, 'y')).substr(0, 128));  // cut to the service's limit
  EXPECT_TRUE(Presence::exists());
}

}  // namespace
}  // namespace zudav
