// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "smalldisk.h"

namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "atomicfile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir_)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir_;
};

using atomicfile::Unwritable;

// Runs `body` in a child process, where a change of user or a mount stays, and gives back its
// exit status.
int inChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(body());
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Makes this process an ordinary user, where it is root and so may write anything.
bool asOrdinaryUser() {
  constexpr uid_t kNobody = 65534;
  return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
}

constexpr int kNoSetUp = 99;

// The reason a write of `path` gives, in a child, as a number; the bytes at `path` must stay
// `before` (nullopt: nothing there), else 98.
int writeFails(const std::string& path, const std::optional<std::string>& before) {
  Unwritable why{};
  if (atomicfile::write(path, "new", why)) return 97;
  if (atomicfile::read(path) != before) return 98;
  return static_cast<int>(why);
}

TEST_F(AtomicFile, WriteCreatesAndReplacesWholeFiles) {
  const std::string path = at("scores.dat");
  ASSERT_TRUE(atomicfile::write(path, std::string("old\0bytes, long ones", 20)));
  ASSERT_TRUE(atomicfile::write(path, "new"));
  EXPECT_EQ(atomicfile::read(path), "new");
  ASSERT_TRUE(atomicfile::write(path, ""));
  EXPECT_EQ(atomicfile::read(path), "");
  EXPECT_EQ(entries(), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileAlone) {
  EXPECT_FALSE(atomicfile::write(at("missing/color.cfg"), "x"));

  // A directory cannot be replaced by a file, nor can a pipe or a device, also through a link.
  fs::create_directory(at("taken"));
  EXPECT_FALSE(atomicfile::write(at("taken"), "x"));
  EXPECT_TRUE(fs::is_directory(at("taken")));
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0644), 0);
  EXPECT_FALSE(atomicfile::write(at("pipe"), "x"));
  EXPECT_TRUE(fs::is_fifo(at("pipe")));
  fs::create_symlink("/dev/null", at("null"));
  EXPECT_FALSE(atomicfile::write(at("null"), "x"));
  EXPECT_TRUE(fs::is_symlink(at("null")));
  fs::remove(at("pipe"));
  fs::remove(at("null"));

  // A write cut short part-way: the file-size limit stops it even for root.
  const std::string path = at("color.cfg");
  ASSERT_TRUE(atomicfile::write(path, "old"));
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tight = saved;
  tight.rlim_cur = 4;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const bool written = atomicfile::write(path, std::string(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(atomicfile::read(path), "old");
  EXPECT_EQ(entries(), 2u) << "only the old file and the directory remain";
}

TEST_F(AtomicFile, ReadRefusesWhatIsNotAReadableFileOfBoundedSize) {
  EXPECT_EQ(atomicfile::read(at("nothing.vlm")), std::nullopt);
  EXPECT_EQ(atomicfile::read(dir_.string()), std::nullopt);
  ASSERT_TRUE(atomicfile::write(at("big.vlm"), std::string(100, 'x')));
  EXPECT_EQ(atomicfile::read(at("big.vlm"), 99), std::nullopt);
  EXPECT_EQ(atomicfile::read(at("big.vlm"), 100)->size(), 100u);
  EXPECT_FALSE(atomicfile::exists(at("nothing.vlm")));
  EXPECT_TRUE(atomicfile::exists(at("big.vlm")));
}

// Saves cut short by a crash or a kill: the file is always the old one or the new one, and the
// clean-up at start-up leaves nothing else behind.
TEST_F(AtomicFile, AChildKilledWhileSavingLeavesTheOldOrTheNewFileAndNoLitter) {
  // Large enough that many kills land in the middle of writing.
  const std::string oldBytes(1 << 20, 'o'), newBytes(1 << 20, 'n');
  const std::string path = at("scores.dat");
  ASSERT_TRUE(atomicfile::write(path, oldBytes));
  std::mt19937 random(20261220);
  int litterSeen = 0;
  constexpr int kKills = 150;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned i = 0;; ++i) atomicfile::write(path, i % 2 ? oldBytes : newBytes);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto bytes = atomicfile::read(path);
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "kill " << kill;
    litterSeen += static_cast<int>(names().size()) - 1;
    atomicfile::removeLeftovers(dir_.string());
    ASSERT_EQ(names(), std::vector<std::string>{"scores.dat"}) << "kill " << kill;
  }
  // Unnamed files vanish with the process; only a kill between naming and renaming leaves one.
  RecordProperty("leftovers", litterSeen);
  EXPECT_LT(litterSeen, kKills / 2);
}

TEST_F(AtomicFile, TheCleanUpRemovesOnlyTemporaryFilesOfThisProgram) {
  const char* leftovers[] = {".vellumora-Ab3xYz", "scores.dat.new-a1B2c3", "color.cfg.new-ZZZZZZ",
                             "My List.vlm.new-q9Q9q9"};
  const char* kept[] = {"notes.new-abcdef",  ".vellumora-abc",    ".vellumora-abcdefg",
                        "scores.dat.new-ab", ".vlm.new-abcdef",   "My List.vlm",
                        "scores.dat",        ".vellumora-ab_def", "color.cfg.new-abc-ef"};
  for (const char* name : leftovers) ASSERT_TRUE(atomicfile::write(at(name), "x"));
  for (const char* name : kept) ASSERT_TRUE(atomicfile::write(at(name), "x"));
  fs::create_directory(at(".vellumora-FOLDER"));  // a folder is never removed

  EXPECT_EQ(atomicfile::removeLeftovers(dir_.string()), 4);
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.push_back(".vellumora-FOLDER");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(atomicfile::removeLeftovers(at("no such folder")), 0);
}

TEST_F(AtomicFile, ANameOfTheLongestLengthTheFileSystemAllowsIsWritten) {
  const std::string longest = std::string(251, 'L') + ".vlm";  // 255 bytes
  ASSERT_TRUE(atomicfile::write(at(longest), "0\r\n"));
  ASSERT_TRUE(atomicfile::write(at(longest), "1\r\n"));
  EXPECT_EQ(atomicfile::read(at(longest)), "1\r\n");
  EXPECT_EQ(names(), std::vector<std::string>{longest});
  EXPECT_FALSE(atomicfile::write(at(longest + "x"), "0\r\n"));
  EXPECT_EQ(names(), std::vector<std::string>{longest});
}

TEST_F(AtomicFile, TheNewFileGetsTheUsualPermissionsOfANewFile) {
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(atomicfile::write(at("color.cfg"), "x"));
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(at("color.cfg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(AtomicFile, AReplacedFileKeepsItsPermissions) {
  const std::string path = at("scores.dat");
  for (const mode_t mode : {0600u, 0640u, 0664u, 0606u}) {
    ASSERT_TRUE(atomicfile::write(path, "old"));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(atomicfile::write(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, mode) << std::oct << mode;
  }
}

// A file the player has made read-only is not replaced: the write fails as opening it would.
// Root may write any file, so the check runs as an ordinary user.
TEST_F(AtomicFile, AFileThatMayNotBeWrittenIsLeftAlone) {
  const std::string path = at("My List.vlm");
  ASSERT_TRUE(atomicfile::write(path, "old"));
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::chown(dir_.c_str(), kNobody, kNobody) != 0 ||
                             ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      std::_Exit(10);
    if (atomicfile::write(path, "new")) std::_Exit(1);
    if (atomicfile::read(path) != "old") std::_Exit(2);
    if (names() != std::vector<std::string>{"My List.vlm"}) std::_Exit(3);
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced, 2: changed, 3: litter, 10: no ordinary user";
}

// Each failure names its cause, and leaves what was there as it was, with no temporary file.
TEST_F(AtomicFile, AFailedWriteSaysWhy) {
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: the system does not allow the set-up
    std::string name;
    std::optional<std::string> before;
    Unwritable why;
  };
  const auto file = [&](const std::string& name, mode_t mode) {
    return atomicfile::write(at(name), "old") && ::chmod(at(name).c_str(), mode) == 0;
  };
  const auto tooLarge = [] {
    rlimit tight{};
    ::getrlimit(RLIMIT_FSIZE, &tight);
    tight.rlim_cur = 2;  // shorter than the bytes written
    std::signal(SIGXFSZ, SIG_IGN);
    return ::setrlimit(RLIMIT_FSIZE, &tight) == 0;
  };
  const Case cases[] = {
      {"no folder", [] { return true; }, "missing/color.cfg", std::nullopt, Unwritable::NoFolder},
      {"a file as the folder", [&] { return file("plain", 0644); }, "plain/scores.dat",
       std::nullopt, Unwritable::NoFolder},
      {"a name too long", [] { return true; }, std::string(252, 'L') + ".vlm", std::nullopt,
       Unwritable::NameTooLong},
      {"a folder under the name", [&] { return fs::create_directory(at("taken")); }, "taken",
       std::nullopt, Unwritable::Folder},
      {"a pipe under the name", [&] { return ::mkfifo(at("pipe").c_str(), 0644) == 0; }, "pipe",
       std::nullopt, Unwritable::NotAFile},
      {"larger than the system allows", [&] { return file("color.cfg", 0644) && tooLarge(); },
       "color.cfg", "old", Unwritable::TooLarge},
      {"a read-only file",
       [&] {
         return file("My List.vlm", 0444) && ::chmod(dir_.c_str(), 0777) == 0 && asOrdinaryUser();
       },
       "My List.vlm", "old", Unwritable::NoPermission},
      {"a read-only folder, a new file",
       [&] { return ::chmod(dir_.c_str(), 0555) == 0 && asOrdinaryUser(); }, "scores.dat",
       std::nullopt, Unwritable::FolderReadOnly},
      {"a read-only folder, a file to replace",
       [&] {
         return file("scores.dat", 0666) && ::chmod(dir_.c_str(), 0555) == 0 && asOrdinaryUser();
       },
       "scores.dat", "old", Unwritable::FolderReadOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const int result = inChild([&] {
      if (!c.make()) return kNoSetUp;
      const std::size_t made = entries();
      const int why = writeFails(at(c.name), c.before);
      return entries() == made ? why : 96;
    });
    ASSERT_NE(result, kNoSetUp) << "the system refused the set-up";
    EXPECT_EQ(result, static_cast<int>(c.why)) << "96: litter, 97: written, 98: changed";
    ::chmod(dir_.c_str(), 0700);
  }
}

// A full disk and a read-only one, each a small file system of its own.
TEST_F(AtomicFile, AFullOrReadOnlyDiskIsNamed) {
  struct Case {
    const char* what;
    bool replace;   // a file is there before
    bool readOnly;  // else full
    Unwritable why;
  };
  const Case cases[] = {
      {"full, a new file", false, false, Unwritable::NoSpace},
      {"full, a file to replace", true, false, Unwritable::NoSpace},
      {"read-only, a new file", false, true, Unwritable::ReadOnlyDisk},
      {"read-only, a file to replace", true, true, Unwritable::ReadOnlyDisk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path disk = dir_ / "disk";
    const int result = inChild([&] {
      const SmallDisk small(disk);
      if (!small.ok()) return kNoSetUp;
      const std::string path = (disk / "scores.dat").string();
      if (c.replace && !atomicfile::write(path, "old")) return 95;
      if (c.readOnly ? !small.makeReadOnly() : (small.fill(), false)) return kNoSetUp;
      const auto count = [&] { return std::distance(fs::directory_iterator(disk), {}); };
      const auto made = count();
      const int why =
          writeFails(path, c.replace ? std::optional<std::string>("old") : std::nullopt);
      return count() == made ? why : 96;
    });
    if (result == kNoSetUp) GTEST_SKIP() << "no mount namespace: neither root nor user namespaces";
    EXPECT_EQ(result, static_cast<int>(c.why))
        << "95: no old file, 96: litter, 97: written, 98: changed";
  }
}

// A file written in pieces: the old one stays whole until the commit, and a writer given up
// leaves it so, with nothing else behind.
TEST_F(AtomicFile, AFileWrittenInPiecesReplacesTheOldOneOnlyWhenCommitted) {
  const std::string path = at("sheet.pdf");
  ASSERT_TRUE(atomicfile::write(path, "old"));
  // Far more than the writer gathers before it writes.
  constexpr int kPieces = 40;
  const auto piece = [](int i) { return std::string(9000 + i, static_cast<char>('a' + i % 26)); };
  {
    atomicfile::Writer dropped(path);
    for (int i = 0; i < kPieces; ++i) ASSERT_TRUE(dropped.write(piece(i)));
  }
  EXPECT_EQ(atomicfile::read(path), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"sheet.pdf"});

  atomicfile::Writer file(path);
  std::string whole;
  for (int i = 0; i < kPieces; ++i) {
    ASSERT_TRUE(file.write(piece(i)));
    whole += piece(i);
  }
  EXPECT_EQ(atomicfile::read(path), "old");
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(atomicfile::read(path), whole);
  EXPECT_EQ(names(), std::vector<std::string>{"sheet.pdf"});
}

// A write that fails part-way through the pieces, for want of space or past the largest file the
// system allows, says so and leaves the old file whole and no temporary file.
TEST_F(AtomicFile, AFileWrittenInPiecesCutShortLeavesTheOldOneWhole) {
  struct Case {
    const char* what;
    bool disk;  // else a file-size limit
    Unwritable why;
  };
  const Case cases[] = {
      {"a full disk", true, Unwritable::NoSpace},
      {"the file-size limit", false, Unwritable::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = dir_ / "out";
    const int result = inChild([&] {
      std::optional<SmallDisk> small;
      if (c.disk) {
        small.emplace(folder);
        if (!small->ok()) return kNoSetUp;
      }
      fs::create_directories(folder);
      const std::string path = (folder / "sheet.pdf").string();
      if (!atomicfile::write(path, "old")) return 95;
      if (!c.disk) {
        rlimit tight{};
        ::getrlimit(RLIMIT_FSIZE, &tight);
        tight.rlim_cur = 100000;
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) return kNoSetUp;
      }
      const auto count = [&] { return std::distance(fs::directory_iterator(folder), {}); };
      const auto made = count();
      atomicfile::Writer file(path);
      const std::string piece(16 << 10, 'n');
      int pieces = 0;
      while (pieces < 64 && file.write(piece)) ++pieces;
      if (pieces == 64) return 94;  // not cut short before the commit
      if (file.commit()) return 97;
      if (atomicfile::read(path) != "old") return 98;
      return count() == made ? static_cast<int>(file.why()) : 96;
    });
    if (result == kNoSetUp) GTEST_SKIP() << "no mount namespace: neither root nor user namespaces";
    EXPECT_EQ(result, static_cast<int>(c.why))
        << "94: not cut short, 95: no old file, 96: litter, 97: written, 98: changed";
  }
}

}  // namespace
