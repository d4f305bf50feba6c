// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion command vellumora-lists: import a plain-text list, export a list as text, make a
// printable worksheet. Exit status 0 on success, 1 on refused input, 2 on wrong use.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lists {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kWrongUse = 2;

// The release this command belongs to, as the build knows it; --version prints it.
constexpr const char* kVersion = VELLUMORA_VERSION;

// What the command reads from the environment: where the player's play folder lies, and whether
// a long worksheet may show its progress.
struct Environment {
  std::string xdgDataHome;          // XDG_DATA_HOME, empty when unset
  std::string home;                 // HOME
  std::uint64_t clockSeed = 0;      // the worksheet's seed when none is given
  bool errIsTerminal = false;       // standard error is a terminal, where progress may be shown
  std::function<double()> seconds;  // a steady clock; progress is shown after a second of work
};

// The play folder: $XDG_DATA_HOME/vellumora, or ~/.local/share/vellumora when XDG_DATA_HOME is
// unset or not absolute; empty when neither is known.
std::string playFolder(const Environment& env);

// Runs the command on its arguments (without the program's name). The worksheet needs a
// QGuiApplication to exist.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& env);

// The usage text that --help prints.
std::string usage();

}  // namespace lists
