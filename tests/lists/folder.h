// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh folder for one test, removed afterwards, and the command run in-process on it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lists/command.h"

class ListsTest : public testing::Test {
 protected:
  ListsTest() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("vellumora-lists-" + std::to_string(::getpid())) /
             (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    env.home = (folder / "home").string();
  }
  ~ListsTest() override {
    std::filesystem::remove_all(folder);
    // The process's own folder goes with its last test; one that still holds a test stays.
    std::error_code stillInUse;
    std::filesystem::remove(folder.parent_path(), stillInUse);
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

  // Runs the command; its standard output and error are kept in out and err.
  int run(const std::vector<std::string>& args) {
    std::ostringstream o, e;
    const int status = lists::run(args, o, e, env);
    out = o.str();
    err = e.str();
    return status;
  }

  std::filesystem::path folder;
  lists::Environment env;
  std::string out, err;
};
