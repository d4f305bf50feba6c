#include "common/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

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

  // A directory cannot be replaced by a file.
  fs::create_directory(at("taken"));
  EXPECT_FALSE(atomicfile::write(at("taken"), "x"));
  EXPECT_TRUE(fs::is_directory(at("taken")));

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

}  // namespace
