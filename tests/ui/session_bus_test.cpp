// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the session bus would hold a client: a bus that takes connections and never answers
// holds it, at every way of writing its address; a real bus, one that is not there and an
// address libdbus resolves itself do not.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sessionbus.h"

namespace {

namespace fs = std::filesystem;

// A socket that queues every connection and never takes or answers one.
class SilentBus {
 public:
  SilentBus(const std::string& name, bool abstract) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::size_t at = abstract ? 1 : 0;
    name.copy(a.sun_path + at, sizeof a.sun_path - 1 - at);
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + name.size() + (at ? 0 : 1));
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&a), length) == 0 &&
          ::listen(fd_, 16) == 0;
  }
  ~SilentBus() {
    if (fd_ >= 0) ::close(fd_);
  }
  SilentBus(const SilentBus&) = delete;
  SilentBus& operator=(const SilentBus&) = delete;
  bool ok() const { return ok_; }

 private:
  int fd_ = -1;
  bool ok_ = false;
};

class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (old) saved_ = old;
    hadOne_ = old != nullptr;
    folder_ = fs::temp_directory_path() / ("vellumora-bus-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (hadOne_)
      ::setenv("DBUS_SESSION_BUS_ADDRESS", saved_.c_str(), 1);
    else
      ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    fs::remove_all(folder_);
  }
  // Whether the bus at `address` holds a client, and that asking took no longer than allowed.
  bool holds(const std::string& address) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    QElapsedTimer clock;
    clock.start();
    const bool held = platform::sessionBusHolds(300);
    EXPECT_LT(clock.elapsed(), 1000) << address;
    return held;
  }
  fs::path folder_;

 private:
  std::string saved_;
  bool hadOne_ = false;
};

TEST_F(SessionBus, ABusThatNeverAnswersHoldsAtEveryWayOfNamingIt) {
  const std::string path = (folder_ / "silent-bus").string();
  const std::string abstract = "vellumora-silent-bus-" + std::to_string(::getpid());
  const SilentBus atPath(path, false), atName(abstract, true);
  ASSERT_TRUE(atPath.ok() && atName.ok());
  std::string escaped;
  for (const char c : path) escaped += c == '/' ? std::string("%2f") : std::string(1, c);
  for (const std::string& address :
       {"unix:path=" + path, "unix:path=" + path + ",guid=0123456789abcdef0123456789abcdef",
        "unix:guid=0123,path=" + escaped, "unix:abstract=" + abstract,
        "unix:path=" + path + ";unix:path=/nonexistent"})
    EXPECT_TRUE(holds(address)) << address;
}

TEST_F(SessionBus, NoOtherBusHolds) {
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_FALSE(platform::sessionBusHolds(300)) << "no address: libdbus finds the bus itself";
  for (const std::string& address :
       {"unix:path=" + (folder_ / "no-bus").string(), std::string("tcp:host=localhost,port=1"),
        std::string("autolaunch:"), std::string("unix:"), std::string("")})
    EXPECT_FALSE(holds(address)) << address;

  // A real bus answers the authentication and Hello.
  const std::string real = "unix:path=" + (folder_ / "real-bus").string();
  QProcess daemon;
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--address=") + QString::fromStdString(real)});
  ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon: scripts/deps.sh installs it";
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(folder_ / "real-bus"); }, 10000));
  EXPECT_FALSE(holds(real));
  daemon.terminate();
  daemon.waitForFinished();
}

}  // namespace
