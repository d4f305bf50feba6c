// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours dialog, and the two colour settings it holds for the whole run.
#pragma once

#include <cstdint>

#include "platform/commondialog.h"
#include "platform/form.h"
#include "platform/graphic.h"
#include "platform/widgets.h"

class Program;

struct FormFontControls {
  explicit FormFontControls(platform::Form& form);

  platform::Label Label1;  // the preview
  platform::OptionButton Option1, Option2, Option3;
  platform::Button Command3, Command1, Command2;  // Choose Color, OK, Cancel
  platform::CommonDialog CommonDialog1;
  // Never visible: the font colour and the back colour as decimal text.
  platform::Label color2, color3;
};

class FormFont final : public platform::FormOf<FormFontControls> {
 public:
  explicit FormFont(Program& program);

  // The two colour settings in effect for the run, held in color2 and color3. The font colour is
  // read strictly; until color2 holds a number it is the default button-text colour.
  std::int32_t heldFontColour();
  void setHeldFontColour(std::int32_t colour);
  void setHeldBackColour(std::int32_t colour);

  void Option3_Click();
  void Command1_Click();  // OK
  void Command2_Click();  // Cancel
  void Command3_Click();  // Choose Color

 protected:
  platform::WindowStyle style() const override;
  void wire() override;

 private:
  // The default colours into the preview and the held settings.
  void setDefaults();
  Program& program_;
};

// Loads "color.cfg" into color2 and color3, every cell's state and letter colour, and the main
// window's background.
void LoadColourSettings(Program& program);
