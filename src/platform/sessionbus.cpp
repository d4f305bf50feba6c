// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sessionbus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct Socket {
  sockaddr_un address{};
  socklen_t length = 0;
};

// Undoes the %XX escapes of a D-Bus address value.
std::string unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size()) {
      out +=
          static_cast<char>(std::strtol(std::string(value.substr(i + 1, 2)).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += value[i];
    }
  }
  return out;
}

// The Unix socket of the address's first entry, path= or abstract=; none for anything else.
std::optional<Socket> firstSocket(std::string_view address) {
  const std::string_view entry = address.substr(0, address.find(';'));
  if (entry.substr(0, 5) != "unix:") return std::nullopt;
  std::string_view keys = entry.substr(5);
  while (!keys.empty()) {
    const std::string_view pair = keys.substr(0, keys.find(','));
    keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = pair.substr(0, equals);
    if (key != "path" && key != "abstract") continue;
    const std::string name = unescape(pair.substr(equals + 1));
    Socket s;
    s.address.sun_family = AF_UNIX;
    const std::size_t at = key == "abstract" ? 1 : 0;  // the abstract namespace starts with 0
    if (name.empty() || at + name.size() >= sizeof s.address.sun_path) return std::nullopt;
    name.copy(s.address.sun_path + at, name.size());
    s.length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + name.size() + (at ? 0 : 1));
    return s;
  }
  return std::nullopt;
}

// The bus's Hello call: a little-endian method call with its four header fields and no body.
std::string helloMessage() {
  std::string m = {'l', 1, 0, 1};
  const auto u32 = [&m](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) m += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto pad = [&m] { m.append((8 - m.size() % 8) % 8, '\0'); };
  u32(0);  // body length
  u32(1);  // serial
  const std::size_t arrayLength = m.size();
  u32(0);
  const auto field = [&](char code, char type, std::string_view text) {
    pad();
    m += {code, 1, type, 0};
    u32(static_cast<std::uint32_t>(text.size()));
    m += text;
    m += '\0';
  };
  field(1, 'o', "/org/freedesktop/DBus");
  field(6, 's', "org.freedesktop.DBus");
  field(2, 's', "org.freedesktop.DBus");
  field(3, 's', "Hello");
  const auto fields = static_cast<std::uint32_t>(m.size() - arrayLength - 4);
  for (int i = 0; i < 4; ++i) m[arrayLength + i] = static_cast<char>((fields >> (8 * i)) & 0xFF);
  pad();
  return m;
}

class Probe {
 public:
  Probe(int fd, Clock::time_point deadline) : fd_(fd), deadline_(deadline) {}

  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      if (!wait(POLLOUT)) return false;
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // Reads until `enough` says the bytes so far suffice; empty where the time ran out first.
  template <typename Enough>
  std::optional<std::string> receive(Enough enough) {
    std::string got;
    while (!enough(got)) {
      if (!wait(POLLIN)) return std::nullopt;
      char buffer[256];
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) return got;  // closed: an answer of a kind
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  }

  bool timedOut() const { return timedOut_; }

 private:
  bool wait(short events) {
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
      if (left <= 0) break;
      pollfd p{fd_, events, 0};
      const int ready = ::poll(&p, 1, static_cast<int>(left));
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
    timedOut_ = true;
    return false;
  }

  int fd_;
  Clock::time_point deadline_;
  bool timedOut_ = false;
};

bool holds(const Socket& bus, int ms) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  bool held = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&bus.address), bus.length) != 0) {
    // A full queue: nobody takes connections there. Anything else fails libdbus at once.
    held = errno == EAGAIN;
  } else {
    Probe probe(fd, deadline);
    std::string hexUid;
    for (const char c : std::to_string(::geteuid())) {
      char two[3];
      std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
      hexUid += two;
    }
    const auto line = [](const std::string& s) { return s.find("\r\n") != std::string::npos; };
    const auto some = [](const std::string& s) { return !s.empty(); };
    std::optional<std::string> reply;
    if (probe.send(std::string(1, '\0') + "AUTH EXTERNAL " + hexUid + "\r\n") &&
        (reply = probe.receive(line)) && reply->rfind("OK ", 0) == 0 &&
        probe.send("BEGIN\r\n" + helloMessage())) {
      probe.receive(some);
    }
    held = probe.timedOut();
  }
  ::close(fd);
  return held;
}

}  // namespace

bool sessionBusHolds(int ms) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address) return false;
  const std::optional<Socket> bus = firstSocket(address);
  return bus && holds(*bus, ms);
}

void leaveSilentSessionBus(int ms) {
  // No transport of this name exists: libdbus refuses the address at once.
  if (sessionBusHolds(ms)) ::setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
}

}  // namespace platform
