// The main window opens as the game starts.
#include <QWidget>

#include "fixture.h"

using MainWindowStart = WindowTest;

// Nothing is clicked after start(), so these captions are the opening state; the flag in Label4 is
// held as text, hence the comparison with "False".
TEST_F(MainWindowStart, OpensWithEveryCellShowingX) {
  program->start();
  Form1& form = program->form1;
  ASSERT_TRUE(form.visible());
  EXPECT_EQ(form.window()->windowTitle().toStdString(), "Vellumora");
  for (int i = 0; i < board::kCells; ++i) EXPECT_EQ(form->Label1(i).caption(), "X");
  EXPECT_EQ(form->Label4.caption(), "False");
  EXPECT_EQ(form->lbldir.caption(), "8");
}
