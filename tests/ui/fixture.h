// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window test's surroundings: a fresh working directory, scripted services and a program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/program.h"
#include "scripted.h"

// The deal's random source, counting the deals: each deal reseeds it once.
class CountingRandom final : public rnd::RandomSource {
 public:
  void seed(std::uint64_t value) override {
    ++deals;
    inner_.seed(value);
  }
  std::uint32_t next() override { return inner_.next(); }
  int deals = 0;

 private:
  rnd::Generator inner_;
};

class WindowTest : public testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Copies a delivered data file (color.cfg, scores.dat, a sample list, ...) into the folder.
  void copyData(const std::string& name);
  void writeFile(const std::string& name, const std::string& bytes);
  std::string readFile(const std::string& name) const;
  bool fileExists(const std::string& name) const;
  // Makes a new program whose deals are counted in `dealCounter.deals`.
  void countDeals();

  // The ways a file can stand in the folder and still not be read, each with the reason the game
  // gives: a folder in its place, a file over 64 MiB, a file without read permission (which root
  // reads all the same: that one needs AsOrdinaryUser).
  struct Unreadable {
    const char* what;
    std::function<void()> make;  // in place of whatever stands under the name
    std::string reason;
  };
  std::vector<Unreadable> unreadable(const std::string& name, const std::string& bytes);

  std::filesystem::path folder;
  ScriptedServices services;
  CountingRandom dealCounter;  // outlives the program
  std::unique_ptr<Program> program;

 private:
  std::filesystem::path previous_;
};
