// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/playfolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr const char* kLockName = ".vellumora.lock";
// What the holder answers once it has tried to bring its window forward.
constexpr char kForward = 'A';
constexpr char kKeptBack = 'N';
// How long the holder waits for the window system to make its window active, and how long a
// later start waits to be taken and answered, in all: longer, so that the answer always comes
// first.
constexpr int kActivationMs = 1000;
constexpr int kAnswerMs = 2000;

timeval after(int ms) {
  ms = std::max(ms, 1);
  return timeval{ms / 1000, (ms % 1000) * 1000};
}

// The folder's identity, its device and inode: the same through every path to it, through links
// or mounts. Nothing where the folder cannot be asked.
struct FolderId {
  std::string device, inode;
};

std::optional<FolderId> folderId() {
  struct stat folder {};
  if (::stat(".", &folder) != 0) return std::nullopt;
  return FolderId{std::to_string(folder.st_dev), std::to_string(folder.st_ino)};
}

// The socket's name in the abstract namespace: the user and the folder's identity, so that
// every path to the folder gives the same name.
struct Address {
  sockaddr_un address{};
  socklen_t length = 0;
  bool ok = false;
};

Address addressOfFolder() {
  Address a;
  const std::optional<FolderId> id = folderId();
  if (!id) return a;
  const std::string name =
      "vellumora/" + std::to_string(::geteuid()) + "/" + id->device + "/" + id->inode;
  a.address.sun_family = AF_UNIX;
  // sun_path[0] stays 0: the abstract namespace, where a name is no file.
  name.copy(a.address.sun_path + 1, sizeof a.address.sun_path - 1);
  a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  a.ok = true;
  return a;
}

// Whether the process at the other end is this user's: anyone may bind or reach an abstract
// name, and nobody else's copy is answered or trusted.
bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Where the folder cannot hold the lock file (it may not be written and holds none yet, or the
// name is a link), the user's runtime folder holds one for it, named after the folder's
// identity as the socket is; empty where there is no runtime folder.
std::string runtimeLockPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/') return {};
  const std::optional<FolderId> id = folderId();
  if (!id) return {};
  return std::string(runtime) + "/vellumora-" + id->device + "-" + id->inode + ".lock";
}

void reply(int client, char answer) {
  // A start that gave up waiting has gone: no SIGPIPE for that.
  while (::send(client, &answer, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
  }
  ::close(client);
}

}  // namespace

PlayFolder::PlayFolder() {
  // A folder that may not be written can still hold a lock file made earlier: a read-only
  // descriptor takes the lock as well. A link is never followed, so no file is made wherever
  // it points.
  lock_ = ::open(kLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (lock_ < 0) lock_ = ::open(kLockName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (lock_ < 0) {
    if (const std::string runtime = runtimeLockPath(); !runtime.empty())
      lock_ = ::open(runtime.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  if (lock_ < 0) return;
  int locked = 0;
  while ((locked = ::flock(lock_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked == 0) {
    // Bound at once: a later start that comes before this copy answers waits in the queue.
    listen();
    return;
  }
  // EWOULDBLOCK: another copy holds it. Anything else (a file system without locks): nobody can.
  heldElsewhere_ = errno == EWOULDBLOCK;
  ::close(lock_);
  lock_ = -1;
}

PlayFolder::~PlayFolder() {
  notifier_.reset();
  if (listener_ >= 0) ::close(listener_);
  if (lock_ >= 0) ::close(lock_);
}

void PlayFolder::listen() {
  const Address a = addressOfFolder();
  if (!a.ok) return;
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return;
  // Taken already (by a copy whose lock file was removed, or by someone else): later starts
  // are still refused by the lock, and say so.
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&a.address), a.length) != 0 ||
      ::listen(listener_, 4) != 0) {
    ::close(listener_);
    listener_ = -1;
  }
}

void PlayFolder::onLaterStart(std::function<QWidget*()> front) {
  front_ = std::move(front);
  if (listener_ < 0 || notifier_) return;
  notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
  // The application goes before this object does: the notifier and its waits go with it.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, notifier_.get(),
                   [this] { notifier_.reset(); });
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      if (peerIsThisUser(client))
        answer(client);
      else
        ::close(client);
    }
  });
}

void PlayFolder::answer(int client) {
  QWidget* window = QApplication::activeModalWidget();
  if (!window && front_) window = front_();
  if (!window || !window->isVisible()) return reply(client, kKeptBack);
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->raise();
  window->activateWindow();
  if (window->isActiveWindow()) return reply(client, kForward);
  // The window system decides: answer as soon as it has made the window active, or once it has
  // not for long. Each client is answered once, whichever comes first.
  QPointer<QWidget> shown(window);
  auto* wait = new QTimer(notifier_.get());
  wait->setSingleShot(true);
  const auto answered = std::make_shared<bool>(false);
  const auto done = [wait, shown, client, answered](bool timedOut) {
    const bool active = shown && shown->isActiveWindow();
    if (*answered || (!active && !timedOut)) return;
    *answered = true;
    // Where the window may not come forward, it asks for the player's attention instead.
    if (!active && shown) QApplication::alert(shown);
    wait->stop();
    reply(client, active ? kForward : kKeptBack);
    wait->deleteLater();
  };
  // Queued, so that the application has taken the new active window in before it is asked.
  QObject::connect(
      qApp, &QGuiApplication::focusWindowChanged, wait, [done] { done(false); },
      Qt::QueuedConnection);
  QObject::connect(wait, &QTimer::timeout, [done] { done(true); });
  wait->start(kActivationMs);
}

bool PlayFolder::bringHolderForward() const {
  const Address a = addressOfFolder();
  if (!a.ok) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A holder that hangs accepts no connection once its queue is full, and answers none: both
  // waits together are bounded.
  QElapsedTimer clock;
  clock.start();
  const timeval patience = after(kAnswerMs);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  bool forward = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.address), a.length) == 0 &&
      peerIsThisUser(fd)) {
    const timeval left = after(kAnswerMs - static_cast<int>(clock.elapsed()));
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &left, sizeof left);
    char answer = 0;
    ssize_t n = 0;
    while ((n = ::read(fd, &answer, 1)) < 0 && errno == EINTR) {
    }
    forward = n == 1 && answer == kForward;
  }
  ::close(fd);
  return forward;
}

std::string PlayFolder::path() {
  return QDir::currentPath().toStdString();
}

}  // namespace platform
