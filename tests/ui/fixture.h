// A window test's surroundings: a fresh working directory, scripted services and a program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/program.h"
#include "scripted.h"

class WindowTest : public testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Copies a delivered data file (color.cfg, scores.dat, a sample list, ...) into the folder.
  void copyData(const std::string& name);
  void writeFile(const std::string& name, const std::string& bytes);
  std::string readFile(const std::string& name) const;
  bool fileExists(const std::string& name) const;

  std::filesystem::path folder;
  ScriptedServices services;
  std::unique_ptr<Program> program;

 private:
  std::filesystem::path previous_;
};
