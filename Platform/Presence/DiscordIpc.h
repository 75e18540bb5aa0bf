#pragma once
// One connection to the Discord desktop client over its local socket. Messages are frames of
// [opcode u32 LE][length u32 LE][JSON]: a handshake first, then commands. The socket never blocks:
// what cannot be written now waits for the next Poll, and only the newest activity waits at all.
#include <cstdint>
#include <string>
#include <vector>

namespace zudav {

class DiscordIpc {
 public:
  enum Opcode : uint32_t { kHandshake = 0, kFrame = 1, kClose = 2, kPing = 3, kPong = 4 };

  DiscordIpc() = default;
  ~DiscordIpc();
  DiscordIpc(const DiscordIpc&) = delete;
  DiscordIpc& operator=(const DiscordIpc&) = delete;

  // Connects to the first socket that answers and sends the handshake; false when none does.
  bool Open(const std::string& applicationId);
  void Close();
  bool isOpen() const { return fd_ >= 0; }
  // The service has accepted the handshake.
  bool isReady() const { return ready_; }

  // The activity to show; sent once the service is ready, replacing one not sent yet.
  void SetActivity(const std::string& details, const std::string& state);
  // Reads what arrived and writes what waits, without blocking; closes on any failure.
  void Poll();

  // Where the service listens: discord-ipc-0..9 in the usual runtime and temporary folders.
  static std::vector<std::string> SocketCandidates();
  static std::string Frame(uint32_t opcode, const std::string& json);

 private:
  void Receive();
  void Handle(uint32_t opcode, const std::string& payload);
  void Flush();
  void QueueActivity();

  int fd_ = -1;
  bool ready_ = false;
  bool activityPending_ = false;
  std::string details_;
  std::string state_;
  std::string out_;  // bytes waiting to be written
  std::string in_;   // bytes read, not yet a whole frame
  uint64_t nonce_ = 0;
};

}  // namespace zudav
