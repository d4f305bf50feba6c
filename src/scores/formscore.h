// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score window: the ten best scores printed in red on black.
#pragma once

#include "platform/form.h"
#include "platform/widgets.h"

class Program;

struct FormScoreControls {
  explicit FormScoreControls(platform::Form& form);

  platform::PictureBox score;
  platform::Button Command1;  // Close
  platform::Button Command2;  // OK, over Close
};

class FormScore final : public platform::FormOf<FormScoreControls> {
 public:
  explicit FormScore(Program& program);

  void Command1_Click();
  void Command2_Click();

 protected:
  platform::WindowStyle style() const override;
  void wire() override;
  void Form_Load() override;

 private:
  Program& program_;
};

// Compares the score with the table in "scores.dat" and either ends the program or saves the new
// table and hands over to the high-score window.
void EndGame(Program& program);
