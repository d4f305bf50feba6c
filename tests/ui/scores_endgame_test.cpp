// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Leaving the game: a score that earns a place is saved with the player's name and the high-score
// window is left on screen; one that does not ends the program at once.
#include <unistd.h>

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "filesizelimit.h"
#include "fixture.h"
#include "ordinaryuser.h"
#include "platform/canvas.h"
#include "scores/scorefile.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

const std::string kPrompt = "CONGRATULATIONS!  You Have A High Score\nEnter Your Name";
const std::string kTitle = "lumenquill";
const std::string kEndWithoutScore =
    "\nEnd the game without keeping your score? Choose No to go back to the game and try Exit "
    "again.";
const std::string kSaveFailed =
    "Your high score could not be saved: the file \"scores.dat\" could not be written (it would be "
    "larger than the system lets a file be), and the high-score table is unchanged." +
    kEndWithoutScore;

const std::string kRanked =
    "\"P1\",9\r\n\"P2\",7\r\n\"P3\",7\r\n\"P4\",5\r\n\"P5\",4\r\n"
    "\"P6\",3\r\n\"P7\",2\r\n\"P8\",1\r\n\"P9\",0\r\n\"P10\",-1\r\n";

std::string spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// "name:score" for each entry, in order.
std::string describe(const std::string& bytes) {
  std::string out;
  for (const auto& e : scorefile::decode(bytes)) {
    if (!out.empty()) out += ' ';
    out += e.name + ':' + std::to_string(e.score);
  }
  return out;
}

class EndGame : public WindowTest {
 protected:
  // A fresh game on screen whose score is the caption given.
  void play(const std::string& score) {
    program = std::make_unique<Program>(services);
    program->start();
    program->form1->lblscore.setCaption(score);
  }
  void exitGame() { program->form1->mnuexit.click(); }
};

TEST_F(EndGame, ANewScoreRanksBelowEqualScores) {
  struct Case {
    const char* score;
    const char* table;
  } cases[] = {
      {"7", "P1:9 P2:7 P3:7 New:7 P4:5 P5:4 P6:3 P7:2 P8:1 P9:0"},
      {"10", "New:10 P1:9 P2:7 P3:7 P4:5 P5:4 P6:3 P7:2 P8:1 P9:0"},
      {"9", "P1:9 New:9 P2:7 P3:7 P4:5 P5:4 P6:3 P7:2 P8:1 P9:0"},
      // The tenth place is replaced and nothing moves.
      {"0", "P1:9 P2:7 P3:7 P4:5 P5:4 P6:3 P7:2 P8:1 P9:0 New:0"},
      // No word found: the empty score reads as 0 and gets in only past a negative score.
      {"", "P1:9 P2:7 P3:7 P4:5 P5:4 P6:3 P7:2 P8:1 P9:0 New:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("score \"") + c.score + "\"");
    writeFile("scores.dat", kRanked);
    play(c.score);
    services.expectInput(kPrompt, kTitle, "New");
    exitGame();
    EXPECT_EQ(describe(readFile("scores.dat")), c.table);
    EXPECT_FALSE(program->desktop.ended());
  }
}

TEST_F(EndGame, NoPlaceEndsTheProgramAtOnceAndWritesNothing) {
  struct Case {
    const char* what;
    bool delivered;  // the delivered table (lowest score 1), else no file at all
    const char* score;
  } cases[] = {
      {"equal to the tenth", true, "1"}, {"below the tenth", true, "0"},
      {"nothing found", true, ""},       {"negative", true, "-5"},
      {"no file, score 0", false, "0"},
  };
  copyData("scores.dat");
  const std::string delivered = readFile("scores.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder / "scores.dat");
    if (c.delivered) copyData("scores.dat");
    play(c.score);
    exitGame();
    EXPECT_TRUE(program->desktop.ended());
    EXPECT_TRUE(services.prompts().empty());
    if (c.delivered) {
      EXPECT_EQ(readFile("scores.dat"), delivered);
    } else {
      EXPECT_FALSE(fileExists("scores.dat"));
    }
    // Nothing ran after the end: the main window's Unload would have shown the table.
    EXPECT_TRUE(program->form1.loaded());
    EXPECT_FALSE(program->formscore.loaded());
  }
}

TEST_F(EndGame, SavesTheTableAndLeavesTheHighScoreWindowWithOnlyOK) {
  copyData("scores.dat");
  play("20");
  services.expectInput(kPrompt, kTitle, "Ada");
  exitGame();

  EXPECT_EQ(readFile("scores.dat"),
            "\"Orla Penwick\",40\r\n\"Tamsin Greave\",32\r\n\"Juniper Holt\",25\r\n"
            "\"Ada\",20\r\n\"Bram Ashdown\",19\r\n\"Wren Calloway\",14\r\n\"Ines Marlow\",10\r\n"
            "\"Otto Fernsby\",7\r\n\"Lark Thistlewood\",5\r\n\"Cato Brindle\",3\r\n");
  EXPECT_FALSE(program->form1.loaded());
  EXPECT_FALSE(program->formwordlist.visible());
  EXPECT_FALSE(services.ended());

  FormScore& window = program->formscore;
  ASSERT_TRUE(window.visible());
  const std::vector<std::string> lines = window->score.lines();
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[3], "Ada" + spaces(17) + "\t 20");
  EXPECT_EQ(lines[9], "Cato Brindle" + spaces(8) + "\t 3");

  // OK covers Close completely: a click on the buttons' place reaches OK.
  ASSERT_TRUE(window->Command2.visible());
  const QWidget* under = window.canvas().childAt(window->Command1.widget()->geometry().center());
  EXPECT_EQ(under, window->Command2.widget());

  window->Command2.click();
  EXPECT_TRUE(services.ended());
}

TEST_F(EndGame, StoresTheNameExactlyAsTypedAndTheScoreAsA16BitValue) {
  struct Case {
    const char* score;
    std::string answer;
    std::string line;     // the new first line of the file
    std::string printed;  // and of the high-score window
  } cases[] = {
      {"7", "", "\"\",7", spaces(20) + "\t 7"},  // cancelled
      {"7", "Smith, Jo, Jr.", "\"Smith, Jo, Jr.\",7", "Smith, Jo, Jr." + spaces(6) + "\t 7"},
      {"7", "  Ada  ", "\"  Ada  \",7", "  Ada  " + spaces(13) + "\t 7"},
      // A double quote would end the field early; it is kept as an apostrophe.
      {"7", "Jo \"JJ\" Li", "\"Jo 'JJ' Li\",7", "Jo 'JJ' Li" + spaces(10) + "\t 7"},
      {"7", "Bartholomew Fortescue-Smythe", "\"Bartholomew Fortescue-Smythe\",7",
       "Bartholomew Fortescue-Smythe\t 7"},
      {"7", "Zo\xC3\xAB", "\"Zo\xC3\xAB\",7", "Zo\xC3\xAB" + spaces(17) + "\t 7"},
      {"40000", "Max", "\"Max\",32767", "Max" + spaces(17) + "\t 32767"},
  };
  std::string rest = "\"Ann\",5\r\n";
  for (int i = 0; i < 8; ++i) rest += "\"\",0\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    writeFile("scores.dat", "\"Ann\",5\r\n");  // a short file: the other places are blank
    play(c.score);
    services.expectInput(kPrompt, kTitle, c.answer);
    exitGame();
    EXPECT_EQ(readFile("scores.dat"), c.line + "\r\n" + rest);
    const std::vector<std::string> lines = program->formscore->score.lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], c.printed);
    EXPECT_EQ(lines[1], "Ann" + spaces(17) + "\t 5");
  }
}

TEST_F(EndGame, TheFirstSaveCreatesAMissingFile) {
  play("3");
  services.expectInput(kPrompt, kTitle, "Kim");
  exitGame();
  std::string expected = "\"Kim\",3\r\n";
  for (int i = 0; i < 9; ++i) expected += "\"\",0\r\n";
  EXPECT_EQ(readFile("scores.dat"), expected);
  EXPECT_TRUE(program->formscore.visible());
}

TEST_F(EndGame, AnOpenHighScoreWindowKeepsItsTableAndOnlyGainsOK) {
  copyData("scores.dat");
  play("20");
  program->form1->mnuhighscores.click();
  const std::vector<std::string> before = program->formscore->score.lines();
  services.expectInput(kPrompt, kTitle, "Ada");
  exitGame();
  EXPECT_NE(readFile("scores.dat").find("\"Ada\",20"), std::string::npos);
  EXPECT_EQ(program->formscore->score.lines(), before);
  EXPECT_TRUE(program->formscore.visible());
  EXPECT_TRUE(program->formscore->Command2.visible());
  EXPECT_FALSE(program->form1.loaded());
}

TEST_F(EndGame, AFailedSaveKeepsTheOldTableAndAsksWhetherToEndWithoutTheScore) {
  // Yes ends the game; No, the default answer, goes back to it, and the next Exit saves.
  for (const bool fromDialog : {false, true}) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
      SCOPED_TRACE(std::string(answer == Answer::Yes ? "Yes" : "No") +
                   (fromDialog ? ", Exit of the word-list dialog" : ""));
      fs::remove(folder / "scores.dat");
      copyData("scores.dat");
      const std::string old = readFile("scores.dat");
      play("20");
      const auto exit = [&] {
        if (fromDialog)
          program->formwordlist->Command2.click();
        else
          exitGame();
      };
      services.expectInput(kPrompt, kTitle, "Ada");
      services.expectMessage(kSaveFailed, kTitle, Buttons::YesNoDefaultNo, Icon::Exclamation,
                             answer);
      {
        const FileSizeLimit full(16);  // as a full disk does, even for root
        exit();
      }
      services.verify();
      EXPECT_EQ(readFile("scores.dat"), old);
      EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
          << "a temporary file was left behind";
      EXPECT_FALSE(program->formscore.loaded());
      EXPECT_TRUE(program->form1.loaded());
      if (answer == Answer::Yes) {
        EXPECT_TRUE(program->desktop.ended());
        continue;
      }
      EXPECT_FALSE(program->desktop.ended());
      EXPECT_TRUE(program->form1.visible());

      // The score is still in play: the next Exit saves it.
      services.expectInput(kPrompt, kTitle, "Ada");
      exit();
      EXPECT_NE(readFile("scores.dat").find("\"Ada\",20"), std::string::npos);
      EXPECT_TRUE(program->formscore.visible());
      EXPECT_FALSE(program->desktop.ended());
    }
  }
}

TEST_F(EndGame, ATableThatCannotBeReadIsLeftAloneAndExitAsksWhetherToEndWithoutTheScore) {
  // Something that is there but cannot be read is never replaced. As for a failed save, Yes ends
  // the game and No, the default, goes back to it.
  const fs::path file = folder / "scores.dat";
  for (const bool fromDialog : {false, true}) {
    for (const Unreadable& c : unreadable("scores.dat", kRanked)) {
      for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(std::string(c.what) + (answer == Answer::Yes ? ", Yes" : ", No") +
                     (fromDialog ? ", Exit of the word-list dialog" : ""));
        c.make();
        const auto before = fs::symlink_status(file);
        play("2");
        services.expectMessage(
            "The high-score table could not be read: the file \"scores.dat\" "
            "could not be opened (" +
                c.reason +
                "), so your score cannot be added to it. The file is left as "
                "it is." +
                kEndWithoutScore,
            kTitle, Buttons::YesNoDefaultNo, Icon::Exclamation, answer);
        {
          const AsOrdinaryUser player;  // root reads any file
          ASSERT_TRUE(player.ok());
          if (fromDialog)
            program->formwordlist->Command2.click();
          else
            exitGame();
        }
        services.verify();
        EXPECT_EQ(program->desktop.ended(), answer == Answer::Yes);
        if (answer == Answer::No) {
          EXPECT_TRUE(program->form1.visible());
        }
        EXPECT_FALSE(program->formscore.loaded());
        EXPECT_EQ(fs::symlink_status(file).type(), before.type());
        EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions());
      }
    }
  }
}

TEST_F(EndGame, TheMainWindowsCloseBoxShowsTheTableWithCloseAndNoPrompt) {
  copyData("scores.dat");
  const std::string old = readFile("scores.dat");
  play("20");
  program->form1.window()->close();  // the close box

  EXPECT_FALSE(program->form1.loaded());
  FormScore& window = program->formscore;
  ASSERT_TRUE(window.visible());
  EXPECT_TRUE(window->Command1.visible());
  EXPECT_FALSE(window->Command2.visible());
  EXPECT_EQ(window->score.lines().at(0), "Orla Penwick" + spaces(8) + "\t 40");
  EXPECT_TRUE(services.prompts().empty());
  EXPECT_EQ(readFile("scores.dat"), old);
  EXPECT_FALSE(services.ended());

  // With the main window gone, closing this last window ends the program.
  window->Command1.click();
  EXPECT_TRUE(services.ended());
}

}  // namespace
