// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game, played as a player would: through the menus, the dialogs and clicks on letters.
#include <sstream>

#include "fixture.h"
#include "game_play.h"
#include "wordlists/listfile.h"

namespace {

// The letters of the hidden word are clicked from the last one back: any order finds it.
int findWord(Form1& form) {
  return play::findWord(form, true);
}

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

class WholeGame : public WindowTest {
 protected:
  WholeGame() {
    countDeals();
    copyData("color.cfg");
    copyData("scores.dat");
    writeFile("Trio.vlm", listfile::encodeListFile({"EMU", "CAT", "DOG"}));
  }
};

TEST_F(WholeGame, FromTheFirstListToANewHighScore) {
  Form1& form = program->form1;
  FormWordList& dialog = program->formwordlist;
  program->start();
  EXPECT_EQ(dealCounter.deals, 0);
  EXPECT_EQ(form->Label1(0).caption(), "X");

  // File, Word Lists: choose the list, OK.
  services.whenModal([&](platform::Form&) {
    ASSERT_TRUE(dialog->File1.clickFile("Trio.vlm"));
    EXPECT_EQ(dialog->List1.items(), (std::vector<std::string>{"CAT", "DOG", "EMU"}));
    dialog->Command3.click();
  });
  form->mnuwordlist.click();
  EXPECT_EQ(dealCounter.deals, 1);
  EXPECT_EQ(form->THEWORD.caption(), "CAT");
  EXPECT_EQ(form->lettersfound.caption(), "3");
  EXPECT_EQ(form->wordlength.caption(), "3");

  // A wrong click changes nothing.
  int wrong = 0;
  while (form->Label1(wrong).tag() == "0") ++wrong;
  form->Label1(wrong).click();
  EXPECT_EQ(form->wordlength.caption(), "3");
  EXPECT_TRUE(services.sounds().empty());

  // The three words of the list, each found letter green and clicking.
  int letters = 0;
  const auto cat = play::unfound(form);
  ASSERT_EQ(cat.size(), 3u);
  form->Label1(cat[0]).click();
  form->Label1(cat[1]).click();
  EXPECT_EQ(form->Label1(cat[0]).foreColour(), 0x0000FF00);
  EXPECT_EQ(form->Label1(cat[1]).foreColour(), 0x0000FF00);
  EXPECT_EQ(form->wordlength.caption(), "1");
  letters += 2 + findWord(form);
  EXPECT_EQ(form->lblscore.caption(), "1");
  EXPECT_EQ(form->THEWORD.caption(), "DOG");
  EXPECT_EQ(form->lettersfound.caption(), "2");
  letters += findWord(form);
  EXPECT_EQ(form->lblscore.caption(), "2");
  EXPECT_EQ(form->THEWORD.caption(), "EMU");

  // The last word ends the list: the dialog opens; OK with the same list deals its first word
  // twice, once on activation and once when the click resumes.
  services.whenModal([&](platform::Form&) { dialog->Command3.click(); });
  const int dealsBefore = dealCounter.deals;
  letters += findWord(form);
  EXPECT_EQ(dealCounter.deals, dealsBefore + 2);
  EXPECT_EQ(form->lblscore.caption(), "3");
  EXPECT_EQ(form->THEWORD.caption(), "CAT");
  EXPECT_EQ(form->lettersfound.caption(), "3");
  EXPECT_EQ(services.sounds().size(), static_cast<std::size_t>(letters));

  // An own word interrupts the list; once found, the interrupted word comes back.
  form->Text1.setText("owl");
  form->Command2.click();
  EXPECT_EQ(form->THEWORD.caption(), "OWL");
  EXPECT_EQ(form->lettersfound.caption(), "4");
  EXPECT_FALSE(form->Command2.enabled());
  findWord(form);
  EXPECT_EQ(form->lblscore.caption(), "4");
  EXPECT_EQ(form->THEWORD.caption(), "CAT");
  EXPECT_TRUE(form->Command2.enabled());

  // Level 1 and sound off take effect without a new board.
  const int dealsNow = dealCounter.deals;
  form->mnulevel1.click();
  form->mnusound.click();
  EXPECT_EQ(form->lbldir.caption(), "2");
  EXPECT_FALSE(form->mnusound.checked());
  EXPECT_EQ(dealCounter.deals, dealsNow);
  const std::size_t soundsNow = services.sounds().size();
  findWord(form);
  EXPECT_EQ(services.sounds().size(), soundsNow);
  EXPECT_EQ(form->lblscore.caption(), "5");

  // The colours dialog, cancelled: no new board on return.
  services.whenModal([&](platform::Form&) { program->formfont->Command2.click(); });
  form->mnufontcolor.click();
  EXPECT_EQ(form->Label4.caption(), "False");
  EXPECT_EQ(dealCounter.deals, dealsNow + 1);

  // File, Exit with a score of 5 against the delivered table: a place, a name, the new table.
  const std::string before = readFile("scores.dat");
  services.expectInput("CONGRATULATIONS!  You Have A High Score\nEnter Your Name", "lumenquill",
                       "Tester");
  form->mnuexit.click();
  const auto old = linesOf(before);
  ASSERT_EQ(old.size(), 10u);
  std::size_t place = 0;
  while (place < old.size() && std::stoi(old[place].substr(old[place].rfind(',') + 1)) >= 5)
    ++place;
  // The new entry goes in above the first lower score; the old tenth entry drops out.
  std::string expected;
  for (std::size_t i = 0, taken = 0; taken < 10; ++taken) {
    if (taken == place) {
      expected += "\"Tester\",5\r\n";
    } else {
      expected += old[i++];
    }
  }
  EXPECT_EQ(readFile("scores.dat"), expected);
  EXPECT_FALSE(form.loaded());
  EXPECT_FALSE(dialog.visible());
  ASSERT_TRUE(program->formscore.visible());
  EXPECT_TRUE(program->formscore->Command2.visible());
  EXPECT_FALSE(services.ended());

  // OK ends the program.
  program->formscore->Command2.click();
  EXPECT_TRUE(services.ended());
}

}  // namespace
