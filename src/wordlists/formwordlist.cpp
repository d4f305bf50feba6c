#include "wordlists/formwordlist.h"

#include "game/program.h"

FormWordListControls::FormWordListControls(platform::Form& form)
    : Shape1(form),
      Shape2(form),
      Shape3(form),
      Label1(form),
      Label2(form),
      File1(form, "*.vlm"),
      List1(form),
      Command3(form),
      Command2(form),
      Command4(form),
      Command1(form) {}

FormWordList::FormWordList(Program& program)
    : FormOf(program.desktop, "formwordlist"), program_(program) {}

platform::WindowStyle FormWordList::style() const {
  platform::WindowStyle s;
  s.caption = QStringLiteral("Word Lists");
  s.clientWidth = 6690;
  s.clientHeight = 2145;
  s.left = 1500;
  s.top = 1860;
  s.border = platform::Border::FixedDialog;
  s.controlBox = false;
  return s;
}

void FormWordList::wire() {}
void FormWordList::SaveWordList() {}
void FormWordList::File1_Click() {}
void FormWordList::List1_Click() {}
void FormWordList::Command1_Click() {}
void FormWordList::Command2_Click() {}
void FormWordList::Command3_Click() {}
void FormWordList::Command4_Click() {}
