#include "scores/formscore.h"

#include "game/program.h"

FormScoreControls::FormScoreControls(platform::Form& form)
    : score(form), Command1(form), Command2(form) {}

FormScore::FormScore(Program& program) : FormOf(program.desktop, "formscore"), program_(program) {}

platform::WindowStyle FormScore::style() const {
  platform::WindowStyle s;
  s.caption = QStringLiteral("High Scores");
  s.clientWidth = 4125;
  s.clientHeight = 3990;
  s.left = 2625;
  s.top = 1590;
  s.border = platform::Border::FixedDialog;
  s.controlBox = true;
  s.backColour = 0x00800000;
  return s;
}

void FormScore::wire() {}
void FormScore::Form_Load() {}
void FormScore::Command1_Click() {}
void FormScore::Command2_Click() {}
