// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include <QCoreApplication>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Each test gets its own folder under the temporary directory, named from the process id, the
// suite and the test, and it is the working directory while the test lives, so relative file names
// resolve there. The constructor empties the folder before building the program. The destructor
// takes things down in reverse: program, scripted expectations, folder. The file helpers all work
// inside it.
WindowTest::WindowTest() : previous_(fs::current_path()) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  folder = fs::temp_directory_path() / ("vellumora-" + std::to_string(::getpid())) /
           (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::current_path(folder);
  program = std::make_unique<Program>(services);
}

WindowTest::~WindowTest() {
  // The program goes first, while its services and folder still exist; events it left queued then
  // run before the expectations are checked.
  program.reset();
  QCoreApplication::processEvents();
  services.verify();
  fs::current_path(previous_);
  fs::remove_all(folder);
  // The process's own folder goes with its last test; removing a folder that still holds one
  // fails, which is what is wanted.
  std::error_code stillInUse;
  fs::remove(folder.parent_path(), stillInUse);
}

void WindowTest::copyData(const std::string& name) {
  fs::copy_file(fs::path(VELLUMORA_DATA) / name, folder / name,
                fs::copy_options::overwrite_existing);
}

void WindowTest::writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string WindowTest::readFile(const std::string& name) const {
  std::ifstream in(folder / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WindowTest::countDeals() {
  // The old program is gone before the new one is built on the same services, so anything a test
  // had set on it is lost: call this first.
  program.reset();
  program = std::make_unique<Program>(services, &dealCounter);
}

std::vector<WindowTest::Unreadable> WindowTest::unreadable(const std::string& name,
                                                           const std::string& bytes) {
  const fs::path file = folder / name;
  const auto clear = [file] {
    if (fs::is_regular_file(fs::symlink_status(file))) fs::permissions(file, fs::perms::owner_all);
    fs::remove_all(file);
  };
  const auto write = [this, clear, name, bytes] {
    clear();
    writeFile(name, bytes);
  };
  return {
      {"a folder",
       [file, clear] {
         clear();
         fs::create_directory(file);
       },
       "it is a folder, not a file"},
      {"over 64 MiB",
       [file, write] {
         write();
         fs::resize_file(file, (64u << 20) + 1);  // sparse: costs no disk space
       },
       "it is too large"},
      {"no read permission",
       [file, write] {
         write();
         fs::permissions(file, fs::perms::none);
       },
       "you have no permission to read it"},
      {"a link to itself",
       [file, name, clear] {
         clear();
         fs::create_symlink(name, file);
       },
       "it is a link that points to itself (or round in a loop)"},
  };
}

bool WindowTest::fileExists(const std::string& name) const {
  return fs::exists(folder / name);
}
