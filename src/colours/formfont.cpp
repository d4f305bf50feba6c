#include "colours/formfont.h"

#include "game/program.h"

FormFontControls::FormFontControls(platform::Form& form)
    : Label1(form),
      Option1(form),
      Option2(form),
      Option3(form),
      Command3(form),
      Command1(form),
      Command2(form),
      CommonDialog1(form.desktop()),
      color2(form),
      color3(form) {
  color2.setVisible(false);
  color3.setVisible(false);
}

FormFont::FormFont(Program& program) : FormOf(program.desktop, "formfont"), program_(program) {}

platform::WindowStyle FormFont::style() const {
  platform::WindowStyle s;
  s.caption = QStringLiteral("Colors");
  s.clientWidth = 3615;
  s.clientHeight = 2145;
  s.left = 2505;
  s.top = 1860;
  s.border = platform::Border::FixedSingle;
  s.controlBox = false;
  s.backColour = 0x00C0C0C0;
  return s;
}

void FormFont::wire() {}
void FormFont::Option3_Click() {}
void FormFont::Command1_Click() {}
void FormFont::Command2_Click() {}
void FormFont::Command3_Click() {}
