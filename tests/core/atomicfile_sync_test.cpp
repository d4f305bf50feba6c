// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A replaced file must survive a power cut: the folder is flushed after the rename. The test
// stands in for the system's fsync to see what is flushed, and when.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "common/atomicfile.h"

namespace {

struct Flush {
  bool folder = false;
  ino_t inode = 0;
  ino_t named = 0;  // the inode that the watched name leads to at that moment
};
std::vector<Flush>* flushes = nullptr;
std::string watched;

}  // namespace

extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
  if (flushes) {
    struct stat info {};
    struct stat name {};
    ::stat(watched.c_str(), &name);
    if (::fstat(fd, &info) == 0)
      flushes->push_back({S_ISDIR(info.st_mode), info.st_ino, name.st_ino});
  }
  return real(fd);
}

namespace {

namespace fs = std::filesystem;

TEST(AtomicFileSync, TheFileAndThenItsFolderAreFlushed) {
  std::string pattern = (fs::path(::testing::TempDir()) / "sync-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::string path = (dir / "color.cfg").string();
  ASSERT_TRUE(atomicfile::write(path, "old"));

  std::vector<Flush> seen;
  watched = path;
  flushes = &seen;
  const bool written = atomicfile::write(path, "new");
  flushes = nullptr;
  ASSERT_TRUE(written);

  struct stat folder {
  }, file{};
  ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
  ASSERT_EQ(::stat(path.c_str(), &file), 0);
  ASSERT_EQ(seen.size(), 2u);
  // First the new file's bytes, before the name leads to them; then, once it does, the folder.
  EXPECT_FALSE(seen[0].folder);
  EXPECT_EQ(seen[0].inode, file.st_ino);
  EXPECT_NE(seen[0].named, file.st_ino);
  EXPECT_TRUE(seen[1].folder);
  EXPECT_EQ(seen[1].inode, folder.st_ino);
  EXPECT_EQ(seen[1].named, file.st_ino);
  fs::remove_all(dir);
}

}  // namespace
