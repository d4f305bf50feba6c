// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score window: the table it prints and when it reads the file.
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <optional>

#include "fixture.h"
#include "ordinaryuser.h"
#include "scores/scorefile.h"

namespace {

std::string spaces(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

const std::string kBlankLine = spaces(20) + "\t 0";

class HighScoreWindow : public WindowTest {
 protected:
  // Each score starts at the first print zone, every 14 columns, beyond its padded name.
  void expectScoresAtTheNextZone() {
    const platform::PictureBox& score = program->formscore->score;
    for (int line = 0; line < 10; ++line) {
      SCOPED_TRACE(line);
      const std::vector<platform::PictureBox::Span> spans = score.spans(line);
      ASSERT_EQ(spans.size(), 2u);
      EXPECT_EQ(spans[0].start, 0.0);
      const double zone = std::round(spans[1].start / 14.0);
      EXPECT_NEAR(spans[1].start, zone * 14.0, 1e-6);
      EXPECT_GT(spans[1].start, spans[0].end);
      EXPECT_LE(spans[1].start, spans[0].end + 14.0 + 1e-6);
    }
  }

  // Opens the window from the main window's File menu, as the player does.
  std::vector<std::string> openFromMenu() {
    program->form1->mnuhighscores.click();
    return program->formscore->score.lines();
  }
};

TEST_F(HighScoreWindow, PrintsEachNamePaddedToTwentyCharactersThenItsScore) {
  writeFile("scores.dat",
            "\"Ann\",40\r\n"
            "\"\",32\r\n"
            "\"Exactly Twenty Chars\",25\r\n"
            "\"Bartholomew Fortescue-Smythe\",19\r\n"
            "\"Smith, Jo\",0\r\n"
            "\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\",-3\r\n"
            "\"Neg\",-32768\r\n"
            "\"Ten\",10\r\n");  // eight records: the last two lines are blank entries
  program->start();
  program->form1->Label4.setCaption("True");

  const std::vector<std::string> expected = {
      "Ann" + spaces(17) + "\t 40",
      spaces(20) + "\t 32",
      "Exactly Twenty Chars\t 25",
      "Bartholomew Fortescue-Smythe\t 19",  // too long to pad: printed whole
      "Smith, Jo" + spaces(11) + "\t 0",
      "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m" + spaces(8) + "\t-3",  // 12 characters, 15 bytes
      "Neg" + spaces(17) + "\t-32768",
      "Ten" + spaces(17) + "\t 10",
      kBlankLine,
      kBlankLine,
  };
  EXPECT_EQ(openFromMenu(), expected);
  expectScoresAtTheNextZone();

  FormScore& window = program->formscore;
  EXPECT_TRUE(window.visible());
  EXPECT_TRUE(window->Command1.visible());
  EXPECT_FALSE(window->Command2.visible());
  EXPECT_TRUE(program->form1.visible());
  // Returning to the main window must not deal a new board.
  EXPECT_EQ(program->form1->Label4.caption(), "False");
}

TEST_F(HighScoreWindow, PrintsOncePerLoadAndReadsTheFileAgainAfterClose) {
  copyData("scores.dat");
  program->start();
  const std::vector<std::string> first = openFromMenu();
  ASSERT_EQ(first.size(), 10u);
  expectScoresAtTheNextZone();
  EXPECT_EQ(first[0], "Orla Penwick" + spaces(8) + "\t 40");

  // Opening it again, even after the file changed, brings up the same single table.
  writeFile("scores.dat", "\"Changed\",99\r\n");
  EXPECT_EQ(openFromMenu(), first);

  program->formscore->Command1.click();
  EXPECT_FALSE(program->formscore.loaded());
  EXPECT_TRUE(program->form1.visible());
  EXPECT_FALSE(services.ended());

  const std::vector<std::string> again = openFromMenu();
  ASSERT_EQ(again.size(), 10u);
  EXPECT_EQ(again[0], "Changed" + spaces(13) + "\t 99");
  EXPECT_EQ(again[1], kBlankLine);
}

// The scores start in a print zone that depends on the widths of the names: each one must still
// be drawn right of its name and clear of the panel's right edge.
TEST_F(HighScoreWindow, EveryScoreOfTheDeliveredTableIsDrawnWhollyOnThePanel) {
  copyData("scores.dat");
  program->start();
  openFromMenu();
  QWidget* panel = program->formscore->score.widget();
  const QImage image = panel->grab().toImage();
  const QFontMetricsF metrics(panel->font());
  const scorefile::Table table = scorefile::decode(readFile("scores.dat"));
  const auto red = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() > 128 && c.green() < 64 && c.blue() < 64;
  };
  for (int line = 0; line < 10; ++line) {
    const std::string& name = table[static_cast<std::size_t>(line)].name;
    const int top = static_cast<int>(line * metrics.height());
    const int bottom = std::min(image.height(), static_cast<int>((line + 1) * metrics.height()));
    const int nameEnd =
        static_cast<int>(std::ceil(metrics.horizontalAdvance(QString::fromStdString(name)))) + 2;
    bool scoreDrawn = false, atEdge = false;
    for (int y = top; y < bottom; ++y) {
      for (int x = nameEnd; x < image.width(); ++x) scoreDrawn = scoreDrawn || red(x, y);
      atEdge = atEdge || red(image.width() - 1, y) || red(image.width() - 2, y);
    }
    EXPECT_TRUE(scoreDrawn) << name;
    EXPECT_FALSE(atEdge) << name;
  }
}

TEST_F(HighScoreWindow, TheCloseBoxUnloadsItAndLeavesTheGameRunning) {
  copyData("scores.dat");
  program->start();
  openFromMenu();
  program->formscore.window()->close();
  EXPECT_FALSE(program->formscore.loaded());
  EXPECT_TRUE(program->form1.visible());
  EXPECT_FALSE(services.ended());
}

TEST_F(HighScoreWindow, AMissingOrDamagedFilePrintsBlankEntries) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nullopt: no file
    std::vector<std::string> firstLines;
  } cases[] = {
      {"missing", std::nullopt, {kBlankLine, kBlankLine}},
      {"empty", "", {kBlankLine, kBlankLine}},
      {"bad numbers",
       "\"Ann\",lots\r\n\"Bob\",99999\r\n",
       {"Ann" + spaces(17) + "\t 0", "Bob" + spaces(17) + "\t 32767"}},
      {"cut short", "\"Ann\",5\r\n\"Bo", {"Ann" + spaces(17) + "\t 5", "Bo" + spaces(18) + "\t 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder / "scores.dat");
    if (c.bytes) writeFile("scores.dat", *c.bytes);
    program = std::make_unique<Program>(services);
    program->start();
    const std::vector<std::string> lines = openFromMenu();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], c.firstLines[0]);
    EXPECT_EQ(lines[1], c.firstLines[1]);
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i], kBlankLine) << i;
  }
}

// Ten blank entries would pass for the player's table: the window says why there is none.
TEST_F(HighScoreWindow, AFileThatCannotBeReadIsReportedAndNothingIsPrinted) {
  std::string table;
  for (int i = 0; i < 10; ++i) table += "\"Ann\",5\r\n";
  for (const Unreadable& c : unreadable("scores.dat", table)) {
    SCOPED_TRACE(c.what);
    c.make();
    program = std::make_unique<Program>(services);
    program->start();
    services.expectMessage(
        "The high-score table cannot be shown: the file \"scores.dat\" could not be opened (" +
            c.reason + ").",
        "lumenquill", platform::Buttons::Ok, platform::Icon::Exclamation);
    {
      const AsOrdinaryUser player;  // root reads any file
      ASSERT_TRUE(player.ok());
      openFromMenu();
    }
    services.verify();
    EXPECT_TRUE(program->formscore.visible());
    EXPECT_TRUE(program->formscore->score.lines().empty());
  }
}

}  // namespace
