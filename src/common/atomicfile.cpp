// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/atomicfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <utility>

#include "common/random.h"
#include "common/translate.h"

namespace atomicfile {
namespace {

// Every temporary name is this prefix and six letters or digits: 17 bytes, so any final name
// that the file system allows can be written.
constexpr std::string_view kTempPrefix = ".vellumora-";
constexpr std::size_t kSuffix = 6;
constexpr std::string_view kSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string join(const std::string& folder, std::string_view name) {
  return folder == "/" ? "/" + std::string(name) : folder + "/" + std::string(name);
}

bool isSuffix(std::string_view text) {
  if (text.size() != kSuffix) return false;
  for (const char c : text) {
    if (kSuffixChars.find(c) == std::string_view::npos) return false;
  }
  return true;
}

// A temporary name of this version, or of an earlier one, which put ".new-XXXXXX" after the
// name of the data file it was writing.
bool isLeftover(std::string_view name) {
  if (name.starts_with(kTempPrefix)) return isSuffix(name.substr(kTempPrefix.size()));
  constexpr std::string_view kOld = ".new-";
  if (name.size() < kOld.size() + kSuffix) return false;
  const std::size_t at = name.size() - kSuffix - kOld.size();
  if (name.substr(at, kOld.size()) != kOld || !isSuffix(name.substr(at + kOld.size())))
    return false;
  const std::string_view target = name.substr(0, at);
  return target == "scores.dat" || target == "color.cfg" ||
         (target.size() > 4 && target.ends_with(".vlm"));
}

// Pieces smaller than this are gathered before they are written.
constexpr std::size_t kPiece = 64u << 10;

std::string randomSuffix(unsigned attempt) {
  rnd::Generator random(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      (static_cast<std::uint64_t>(::getpid()) << 32) ^ (attempt * 0x9E3779B97F4A7C15ull));
  std::string out;
  for (std::size_t i = 0; i < kSuffix; ++i)
    out += kSuffixChars[static_cast<std::size_t>(
        rnd::below(random, static_cast<int>(kSuffixChars.size())))];
  return out;
}

// Makes the rename itself durable: without it a power cut can bring the old file back.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Read or written, a link loop is named alike.
std::string linkLoop() {
  return i18n::tr("it is a link that points to itself (or round in a loop)");
}

}  // namespace

std::optional<std::string> read(const std::string& path, Unreadable& why, std::size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A folder on the way that may not be searched hides whatever is in it.
    if (errno == EACCES) {
      why = Unreadable::NoPermission;
    } else if (errno == ELOOP) {
      why = Unreadable::LinkLoop;
    } else {
      why = ::lstat(path.c_str(), &info) == 0 ? Unreadable::BrokenLink : Unreadable::Missing;
    }
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    why = S_ISDIR(info.st_mode) ? Unreadable::Folder : Unreadable::NotAFile;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Checked as the open was, with the effective user.
    why = ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0 ? Unreadable::NoPermission
                                                                     : Unreadable::Failed;
    return std::nullopt;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    why = Unreadable::TooLarge;
    return std::nullopt;
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    why = Unreadable::Failed;
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> read(const std::string& path, std::size_t maxBytes) {
  Unreadable why{};
  return read(path, why, maxBytes);
}

std::string reason(Unreadable why) {
  switch (why) {
    case Unreadable::Missing:
      return i18n::tr("there is no file of that name any more");
    case Unreadable::BrokenLink:
      return i18n::tr("it is a link to a file that is not there");
    case Unreadable::LinkLoop:
      return linkLoop();
    case Unreadable::Folder:
      return i18n::tr("it is a folder, not a file");
    case Unreadable::NotAFile:
      return i18n::tr("it is not a file");
    case Unreadable::NoPermission:
      return i18n::tr("you have no permission to read it");
    case Unreadable::TooLarge:
      return i18n::tr("it is too large");
    case Unreadable::Failed:
      break;
  }
  return i18n::tr("the system reported an error while reading it");
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::string reason(Unwritable why) {
  switch (why) {
    case Unwritable::NoSpace:
      return i18n::tr("there is no space left on the disk");
    case Unwritable::TooLarge:
      return i18n::tr("it would be larger than the system lets a file be");
    case Unwritable::ReadOnlyDisk:
      return i18n::tr("the disk it is on can only be read");
    case Unwritable::FolderReadOnly:
      return i18n::tr("you have no permission to write in its folder");
    case Unwritable::NoPermission:
      return i18n::tr("you have no permission to change it");
    case Unwritable::NameTooLong:
      return i18n::tr("its name is too long");
    case Unwritable::NoFolder:
      return i18n::tr("its folder is not there");
    case Unwritable::Folder:
      return i18n::tr("it is a folder, not a file");
    case Unwritable::NotAFile:
      return i18n::tr("it is not a file");
    case Unwritable::LinkLoop:
      return linkLoop();
    case Unwritable::Failed:
      break;
  }
  return i18n::tr("the system reported an error while writing it");
}

Unwritable fromErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return Unwritable::NoSpace;
    case EFBIG:
      return Unwritable::TooLarge;
    case EROFS:
      return Unwritable::ReadOnlyDisk;
    case EACCES:
    case EPERM:
      return Unwritable::FolderReadOnly;
    case ENAMETOOLONG:
      return Unwritable::NameTooLong;
    case ENOENT:
    case ENOTDIR:
      return Unwritable::NoFolder;
    case EISDIR:
      return Unwritable::Folder;
    case ELOOP:
      return Unwritable::LinkLoop;
    default:
      return Unwritable::Failed;
  }
}

Writer::Writer(const std::string& path) : path_(path), folder_(folderOf(path)) {
  // A file being replaced keeps its permissions, and one the player may not write is left alone,
  // as opening it for writing would; a new file gets the usual permissions of a new file. Only a
  // file is ever replaced, never a folder, a device (such as /dev/stdout), a pipe or a socket.
  struct stat old {};
  mode_t mode = 0;
  if (::stat(path.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      failed_ = true;
      why_ = S_ISDIR(old.st_mode) ? Unwritable::Folder : Unwritable::NotAFile;
      return;
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
      failed_ = true;
      why_ = errno == EROFS ? Unwritable::ReadOnlyDisk : Unwritable::NoPermission;
      return;
    }
    mode = old.st_mode & 0777;
  } else if (errno != ENOENT) {
    // A name too long, or a folder on the way that is a file or may not be searched: no
    // temporary file is made for a rename that must fail.
    fail(errno);
    return;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  // A file without a name vanishes with the process, however it ends; it is named only at the
  // commit, through /proc, so without /proc it is named from the start.
  fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  struct stat proc {};
  if (fd_ >= 0 && ::lstat(("/proc/self/fd/" + std::to_string(fd_)).c_str(), &proc) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) {
    temp_ = join(folder_, std::string(kTempPrefix) + std::string(kSuffix, 'X'));
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) {
      temp_.clear();
      fail(errno);
      return;
    }
  }
  ::fchmod(fd_, mode);
  held_.reserve(kPiece);
}

Writer::~Writer() {
  if (!committed_) discard();
}

void Writer::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) std::remove(temp_.c_str());
  temp_.clear();
  held_.clear();
  held_.shrink_to_fit();
}

bool Writer::fail(int error) {
  if (!failed_) why_ = fromErrno(error);
  failed_ = true;
  discard();
  return false;
}

bool Writer::put(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n == 0 ? EIO : errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Writer::write(std::string_view bytes) {
  if (failed_ || fd_ < 0) return false;
  if (held_.size() + bytes.size() < kPiece) {
    held_.append(bytes);
    return true;
  }
  const bool ok = put(held_) && put(bytes);
  held_.clear();
  return ok;
}

bool Writer::commit() {
  if (failed_ || fd_ < 0 || !put(held_)) return false;
  held_.clear();
  if (::fsync(fd_) != 0) return fail(errno);
  if (temp_.empty()) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (unsigned attempt = 0; temp_.empty() && attempt < 100; ++attempt) {
      const std::string name = join(folder_, std::string(kTempPrefix) + randomSuffix(attempt));
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temp_ = name;
      } else if (errno != EEXIST) {
        return fail(errno);
      }
    }
    if (temp_.empty()) return fail(EEXIST);
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(errno);
  if (std::rename(temp_.c_str(), path_.c_str()) != 0) return fail(errno);
  committed_ = true;
  syncFolder(folder_);
  return true;
}

bool write(const std::string& path, const std::string& bytes, Unwritable& why) {
  Writer file(path);
  if (file.write(bytes) && file.commit()) return true;
  why = file.why();
  return false;
}

bool write(const std::string& path, const std::string& bytes) {
  Unwritable why{};
  return write(path, bytes, why);
}

int removeLeftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isLeftover(entry->d_name)) continue;
    const std::string path = join(folder, entry->d_name);
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0)
      ++removed;
  }
  ::closedir(dir);
  return removed;
}

bool passesThrough(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode));
}

Passage::~Passage() {
  if (fd_ >= 0) ::close(fd_);
}

bool Passage::open(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd_ < 0) {
    // What may not be opened is the pipe or device itself, not its folder.
    why_ = errno == EACCES || errno == EPERM ? Unwritable::NoPermission : fromErrno(errno);
    return false;
  }
  return true;
}

bool Passage::put(std::string_view bytes) {
  while (!why_ && !bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why_ = fromErrno(n == 0 ? EIO : errno);
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  return !why_;
}

bool Passage::close() {
  if (fd_ < 0 || why_) return false;
  if (::close(std::exchange(fd_, -1)) != 0) why_ = fromErrno(errno);
  return !why_;
}

}  // namespace atomicfile
