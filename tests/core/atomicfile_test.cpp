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
#include <random>
#include <string>
#include <vector>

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

}  // namespace
