// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program: its four forms, the services they use, and the random source of the
// board deals. main() makes one; each window test makes its own.
#pragma once

#include <memory>

#include "colours/formfont.h"
#include "common/random.h"
#include "game/form1.h"
#include "platform/desktop.h"
#include "scores/formscore.h"
#include "wordlists/formwordlist.h"

class Program {
  std::unique_ptr<rnd::Generator> ownRandom_;  // before `random`, which may refer to it

 public:
  // The deals draw from `random` when given, else from the program's own generator.
  explicit Program(platform::Services& services, rnd::RandomSource* random = nullptr);
  ~Program();

  // Shows the start-up window.
  void start();

  platform::Desktop desktop;
  rnd::RandomSource& random;
  Form1 form1;
  FormWordList formwordlist;
  FormScore formscore;
  FormFont formfont;
};
