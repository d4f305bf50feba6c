// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole-file reads, and files replaced atomically: written whole or in pieces beside their name,
// then put in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace atomicfile {

// The largest file read by default.
constexpr std::size_t kLargestRead = 64u << 20;

// Why read() refuses a path.
enum class Unreadable {
  Missing,       // nothing of that name
  BrokenLink,    // a symbolic link to nothing
  LinkLoop,      // a symbolic link that leads back to itself
  Folder,        // a folder, not a file
  NotAFile,      // a device, a pipe or a socket
  NoPermission,  // the file may not be read
  TooLarge,      // larger than maxBytes
  Failed,        // the system reported another failure while reading
};

// The file's bytes, or nullopt when it is missing or cannot be read, with the reason put in why.
// Files larger than maxBytes are refused as well, so a stray huge file cannot exhaust memory.
std::optional<std::string> read(const std::string& path, Unreadable& why,
                                std::size_t maxBytes = kLargestRead);
std::optional<std::string> read(const std::string& path, std::size_t maxBytes = kLargestRead);

// Whether something stands under the name read() refused, as exists() would say.
inline bool present(Unreadable why) {
  return why != Unreadable::Missing && why != Unreadable::BrokenLink;
}
// The reason as the end of a sentence for the player, such as "it is a folder, not a file".
std::string reason(Unreadable why);

// Why write() left a path as it was.
enum class Unwritable {
  NoSpace,         // the disk, or the user's quota on it, is full
  TooLarge,        // the file would be larger than the system lets a file grow
  ReadOnlyDisk,    // the file system is mounted read-only
  FolderReadOnly,  // no permission to make files in the folder
  NoPermission,    // the file itself may not be written
  NameTooLong,     // the name, or the whole path, is longer than the file system allows
  NoFolder,        // the folder is not there
  Folder,          // a folder stands under the name
  NotAFile,        // a device, a pipe or a socket stands under the name
  LinkLoop,        // a symbolic link that leads back to itself stands under the name
  Failed,          // the system reported another failure
};

// A file written in pieces to a new file beside path, then flushed, renamed over path and the
// folder flushed, so a failure at any point leaves the old file whole and a completed write
// survives a power cut. Only a file is ever replaced, never a folder, a device, a pipe or a
// socket, and not a file that may not be written (no write permission); a file replaced keeps its
// permissions. The new file has no name while it is written, where the file system allows;
// otherwise, and for the moment before the rename, it has a short name of its own that
// removeLeftovers() recognises, whatever the length of path. Small pieces are gathered and
// written together, so memory stays the same however long the file grows.
class Writer {
 public:
  // Begins the new file; ok() is false, with the reason in why(), where it cannot be begun.
  explicit Writer(const std::string& path);
  // A file not committed is thrown away, and path left as it was.
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Adds the bytes; false once anything has failed.
  bool write(std::string_view bytes);
  // Puts the whole file in place of path; false, leaving path untouched, where any step failed.
  bool commit();

  bool ok() const { return !failed_; }
  Unwritable why() const { return why_; }

 private:
  bool put(std::string_view bytes);
  bool fail(int error);
  void discard();

  std::string path_;
  std::string folder_;
  std::string temp_;  // the new file's name, empty while it has none
  std::string held_;
  int fd_ = -1;
  bool committed_ = false;
  bool failed_ = false;
  Unwritable why_ = Unwritable::Failed;
};

// Writes the bytes as a Writer does. Returns false, leaving path untouched, on failure, with the
// reason put in why.
bool write(const std::string& path, const std::string& bytes, Unwritable& why);
bool write(const std::string& path, const std::string& bytes);

// What a failure the system reported (an errno value) means for a file being written.
Unwritable fromErrno(int error);

// The reason as the end of a sentence for the player, such as "there is no space left on the disk".
std::string reason(Unwritable why);

// Removes from the folder the temporary files that writes cut short by a crash or a kill left
// behind, also those of earlier versions ("scores.dat.new-XXXXXX" and the like). Gives back how
// many it removed.
int removeLeftovers(const std::string& folder = ".");

bool exists(const std::string& path);

// Whether the path names a pipe or a device (/dev/full, a printer's queue through ">(lp)"), which
// is written to as it is rather than replaced by a file.
bool passesThrough(const std::string& path);

// Writing to such a pipe or device: open, put the bytes in as many pieces as come, and close.
// Each gives false, with the reason in failure(), once anything has failed.
class Passage {
 public:
  Passage() = default;
  ~Passage();
  Passage(const Passage&) = delete;
  Passage& operator=(const Passage&) = delete;

  bool open(const std::string& path);
  bool put(std::string_view bytes);
  bool close();
  std::optional<Unwritable> failure() const { return why_; }

 private:
  int fd_ = -1;
  std::optional<Unwritable> why_;
};

}  // namespace atomicfile
