#pragma once
// A stand-in for the Discord desktop client: a Unix socket in a temporary runtime folder that the
// presence client finds, read and written step by step by the test.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Presence/DiscordIpc.h"

namespace zudav::test {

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
  nlohmann::json body;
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
      out.push_back({opcode, nlohmann::json::parse(in_.substr(8, length))});
      in_.erase(0, 8 + length);
    }
    return out;
  }

 private:
  int listener_ = -1;
  int client_ = -1;
  std::string in_;
};

}  // namespace zudav::test
