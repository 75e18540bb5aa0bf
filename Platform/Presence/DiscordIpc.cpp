/*
 * Speaks the framed protocol over a non-blocking Unix socket, driven by repeated Poll calls. Open
 * queues the handshake in out_; Poll then gathers bytes in in_, cuts whole frames from them for
 * Handle, queues the activity once READY has come, and writes what the socket takes. Several of
 * these steps can end in Close, so isOpen is checked again after them. The two buffers belong to
 * one connection, while the activity lines outlive it.
 */
#include "Platform/Presence/DiscordIpc.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "Platform/Core/Log.h"

namespace zudav {
namespace {

// A frame larger than this is not something the service sends; a peer that does is dropped.
constexpr uint32_t kMaxFrame = 64 * 1024;
// Pongs and one activity fit many times over; a peer that never reads is dropped at this much.
constexpr size_t kMaxPending = 64 * 1024;
// The service refuses longer lines.
constexpr size_t kMaxLine = 128;

void PutU32(std::string& out, uint32_t v) {
  // Shifting keeps the low byte first on any host: 258 goes out as 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint32_t GetU32(const std::string& in, size_t at) {
  uint32_t v = 0;
  // The step through unsigned char matters where char is signed: byte 0xFF would otherwise widen
  // to 0xFFFFFFFF and overwrite the higher bytes. The caller makes sure four bytes are there.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// At most kMaxLine bytes, cut before a UTF-8 continuation byte so no letter is split.
std::string Clip(const std::string& text) {
  if (text.size() <= kMaxLine) return text;
  // text[end] is the first byte left out. With a three-byte letter at 126 to 128, end steps back
  // from 128 to 126 and the whole letter goes.
  size_t end = kMaxLine;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

int ConnectTo(const std::string& path) {
  sockaddr_un address{};
  // Equal length is refused too, since the copy below includes the terminating zero.
  if (path.size() >= sizeof(address.sun_path)) return -1;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // A connect that cannot finish at once counts as a failure, and Open moves on to the next path.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

DiscordIpc::~DiscordIpc() { Close(); }

std::vector<std::string> DiscordIpc::SocketCandidates() {
  std::vector<std::string> folders;
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
    if (const char* value = std::getenv(name); value && *value) folders.push_back(value);
  folders.push_back("/tmp");
  std::vector<std::string> out;
  for (const std::string& folder : folders)
    for (const char* sub : {"", "app/com.discordapp.Discord/", "snap.discord/"})
      for (int i = 0; i < 10; ++i) out.push_back(folder + "/" + sub + "discord-ipc-" + std::to_string(i));
  return out;
}

std::string DiscordIpc::Frame(uint32_t opcode, const std::string& json) {
  std::string out;
  PutU32(out, opcode);
  PutU32(out, static_cast<uint32_t>(json.size()));
  return out + json;
}

bool DiscordIpc::Open(const std::string& applicationId) {
  Close();
  for (const std::string& path : SocketCandidates()) {
    fd_ = ConnectTo(path);
    if (fd_ >= 0) break;
  }
  if (fd_ < 0) return false;
  out_ = Frame(kHandshake, nlohmann::json{{"v", 1}, {"client_id", applicationId}}.dump());
  Flush();
  // Flush closes the socket when the write fails, so a successful connect alone does not make this
  // true.
  return isOpen();
}

void DiscordIpc::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  ready_ = false;
  // Either buffer may hold part of a frame, which would put the next connection out of step.
  out_.clear();
  in_.clear();
  // The activity is kept: a new connection shows it again.
  activityPending_ = !details_.empty() || !state_.empty();
}

void DiscordIpc::SetActivity(const std::string& details, const std::string& state) {
  details_ = Clip(details);
  state_ = Clip(state);
  activityPending_ = true;
}

void DiscordIpc::Poll() {
  if (!isOpen()) return;
  Receive();
  // Waiting for out_ to drain keeps activities from piling up behind a slow peer; until then
  // SetActivity just overwrites the lines.
  if (ready_ && activityPending_ && out_.empty()) QueueActivity();
  Flush();
}

void DiscordIpc::QueueActivity() {
  nlohmann::json activity = nlohmann::json::object();
  if (!details_.empty()) activity["details"] = details_;  // the service refuses empty lines
  if (!state_.empty()) activity["state"] = state_;
  nlohmann::json args{{"pid", static_cast<int>(getpid())}};
  args["activity"] = activity.empty() ? nlohmann::json(nullptr) : activity;  // null clears it
  const nlohmann::json command{{"cmd", "SET_ACTIVITY"}, {"args", args}, {"nonce", std::to_string(++nonce_)}};
  out_ += Frame(kFrame, command.dump());
  activityPending_ = false;
}

void DiscordIpc::Receive() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
    if (n > 0) {
      in_.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (n < 0 && errno == EINTR) continue;
    // Reached when n is 0, meaning the peer closed the connection, or on an error not handled
    // above.
    Close();  // the service went away
    return;
  }
  while (in_.size() >= 8) {
    const uint32_t opcode = GetU32(in_, 0);
    const uint32_t length = GetU32(in_, 4);
    // Judged from the header alone; waiting for the body first would let in_ fill up for a frame
    // that is going to be refused.
    if (length > kMaxFrame) {
      Log::Warning("Rich presence: the service sent a frame of " + std::to_string(length) + " bytes; disconnecting");
      Close();
      return;
    }
    // An incomplete frame waits for the next Poll: with a length of 20 and 15 bytes held, 28 are
    // needed.
    if (in_.size() < 8 + size_t{length}) break;
    const std::string payload = in_.substr(8, length);
    in_.erase(0, 8 + size_t{length});
    Handle(opcode, payload);
    // Handle may have closed the connection, which also emptied in_.
    if (!isOpen()) return;
  }
}

void DiscordIpc::Handle(uint32_t opcode, const std::string& payload) {
  switch (opcode) {
    case kPing:
      out_ += Frame(kPong, payload);
      break;
    case kClose:
      Close();
      break;
    case kFrame: {
      // With false as the last argument a syntax error gives a discarded value instead of an
      // exception, and the object test below drops it.
      const nlohmann::json message = nlohmann::json::parse(payload, nullptr, false);
      if (!message.is_object()) break;
      if (message.value("evt", "") == "READY") ready_ = true;
      else if (message.value("evt", "") == "ERROR")
        Log::Warning("Rich presence: " + message.value("data", nlohmann::json::object()).value("message", "error"));
      break;
    }
    default:
      break;
  }
}

void DiscordIpc::Flush() {
  while (!out_.empty()) {
    // MSG_NOSIGNAL turns a write to a vanished peer into an error return; the default SIGPIPE
    // would end the process.
    const ssize_t n = send(fd_, out_.data(), out_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      out_.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    Close();
    return;
  }
  if (out_.size() > kMaxPending) Close();
}

}  // namespace zudav
