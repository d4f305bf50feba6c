// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One copy of the game a play folder. Two copies in one folder would each save the lists, the
// colours and the scores they hold over what the other saved, so the first copy to start holds
// the folder and a later start hands over to it.
//
// The folder is held by an exclusive lock (flock) on the file ".vellumora.lock" in it. The system
// lets go of the lock when its process ends, however it ends, so a crash leaves nothing that
// could keep the next start out; the file itself stays, empty. The lock is seen by every
// process that shares the folder, through any path to it, also over NFS. Where the folder cannot
// hold that file (a read-only folder without one, or a link under its name, which is never
// followed), the lock file is made in the user's runtime folder ($XDG_RUNTIME_DIR) under the
// folder's device and inode, which every copy of this user's finds alike. The copy that holds it
// also listens on a local socket named after the user and the folder's identity (its device and
// inode); a later start connects there, and the holder brings its front window forward, then
// answers whether that window became the active one. The socket is a plain Unix socket in
// Linux's abstract namespace, watched by a QSocketNotifier: it leaves no file behind, vanishes
// with its process, and needs no library that the game does not load already.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

namespace platform {

class PlayFolder {
 public:
  // Tries to hold the working directory. Needs no application object, so that a later start
  // learns at once that it is one.
  PlayFolder();
  ~PlayFolder();
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  // Whether another running copy of the game holds the folder. A folder where no lock can be
  // made (a file system without locks, no runtime folder) is held by nobody, and the game runs
  // there.
  bool heldElsewhere() const { return heldElsewhere_; }

  // Asks the copy that holds the folder to bring its window forward. True once that window has
  // become the active one; false where it could not be reached or the window system kept its
  // window back.
  bool bringHolderForward() const;

  // While this copy holds the folder, each later start brings forward the window that `front`
  // gives (or, above it, the message box or dialog that is open). Answering begins here, once
  // the application object exists; later starts that came earlier wait in the socket's queue.
  void onLaterStart(std::function<QWidget*()> front);

  // The folder, as an absolute path, for messages.
  static std::string path();

 private:
  void listen();
  void answer(int client);

  int lock_ = -1;
  bool heldElsewhere_ = false;
  int listener_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<QWidget*()> front_;
};

}  // namespace platform
