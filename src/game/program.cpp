// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/program.h"

#include "common/atomicfile.h"

namespace {
rnd::RandomSource& pick(rnd::RandomSource* given, std::unique_ptr<rnd::Generator>& own) {
  if (given) return *given;
  own = std::make_unique<rnd::Generator>();
  return *own;
}
}  // namespace

Program::Program(platform::Services& services, rnd::RandomSource* given)
    : desktop(services, "lumenquill"),
      random(pick(given, ownRandom_)),
      form1(*this),
      formwordlist(*this),
      formscore(*this),
      formfont(*this) {}

Program::~Program() = default;

void Program::start() {
  // Saves cut short by a crash or a kill in an earlier run leave temporary files that the
  // player cannot see from the game: they go before any file is written.
  atomicfile::removeLeftovers();
  form1.show();
}
