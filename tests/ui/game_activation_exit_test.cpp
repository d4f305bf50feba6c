// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Activation of the main window, closing it, and File, Exit.
#include <filesystem>

#include "game_play.h"
#include "ordinaryuser.h"

namespace {

// Takes the main window through activation, closing and exit, and checks what each leaves in
// captions, cell tags, colours, visible windows and files. The recorded seeds of the random source
// serve as the count of deals. Where activation itself is tested, the high-score window is shown
// first and userActivated then brings the main window back.
class Lifecycle : public play::PlayTest {
 protected:
  Lifecycle() { useValues(play::manyDeals(6)); }
};

TEST_F(Lifecycle, WithoutTheDealFlagActivationDealsNothing) {
  program->start();
  // Near misses of the flag: a lower-case first letter or a trailing space counts as unset, just
  // like "False" and an empty text.
  for (const char* flag : {"False", "true", "True ", ""}) {
    SCOPED_TRACE(flag);
    form()->Label4.setCaption(flag);
    program->formscore.show();
    program->desktop.userActivated(form());
    EXPECT_EQ(program->desktop.active(), &form());
    EXPECT_EQ(random->seeds().size(), 0u);
    EXPECT_EQ(form()->Label1(0).caption(), "X");
    EXPECT_EQ(form()->THEWORD.caption(), "");
  }
}

TEST_F(Lifecycle, EachActivationWithTheFlagRestartsTheListAndKeepsTheScore) {
  // Given out of order, the words are played sorted, so "ant" comes first. The 3 in lettersfound
  // counts the list's words, the 3 in wordlength the letters of "ant".
  play::startList(*program, {"bee", "ant", "cat"});
  EXPECT_EQ(form()->THEWORD.caption(), "ant");
  EXPECT_EQ(form()->lettersfound.caption(), "3");
  EXPECT_EQ(form()->wordlength.caption(), "3");
  EXPECT_EQ(random->seeds().size(), 1u);
  play::findWord(form());
  play::findWord(form());
  ASSERT_EQ(form()->THEWORD.caption(), "cat");

  // Away to the high-score window and back, with the flag still set.
  program->formscore.show();
  program->desktop.userActivated(form());
  EXPECT_EQ(form()->THEWORD.caption(), "ant");
  EXPECT_EQ(form()->lettersfound.caption(), "3");
  EXPECT_EQ(form()->lblscore.caption(), "2");
  // One deal at the start, one after each of the two found words and one for the return: 1 + 2 + 1
  // = 4.
  EXPECT_EQ(random->seeds().size(), 4u);
  for (int i = 0; i < board::kCells; ++i) {
    const std::string tag = form()->Label1(i).tag();
    ASSERT_TRUE(tag == "0" || tag == "1") << i;
  }
}

TEST_F(Lifecycle, EachActivationWithTheFlagAppliesThePlayersColoursAsTheFileHoldsThem) {
  // The first value colours the letters, the second the background: 255 reaches the cells and
  // 65280 the form.
  writeFile("color.cfg", "\"255\"\r\n\"65280\"\r\n");
  play::startList(*program, {"ant"});
  EXPECT_EQ(form().backColour(), 65280);
  for (int i = 0; i < board::kCells; ++i) ASSERT_EQ(form()->Label1(i).foreColour(), 255) << i;
  EXPECT_EQ(program->formfont->color2.caption(), "255");

  // Colours changed in the file apply when the next list starts.
  writeFile("color.cfg", "\"16711680\"\r\n\"65535\"\r\n");
  // Confirming the dialog starts the list again, and that reads the file anew; the colours held
  // from the first start do not survive.
  program->formwordlist.show();
  play::pressOk(*program, program->formwordlist);
  EXPECT_EQ(form().backColour(), 65535);
  for (int i = 0; i < board::kCells; ++i) ASSERT_EQ(form()->Label1(i).foreColour(), 16711680) << i;
}

TEST_F(Lifecycle, AnEmptyListDealsABoardWithoutAWord) {
  play::startList(*program, {});
  EXPECT_EQ(form()->lettersfound.caption(), "0");
  EXPECT_EQ(form()->THEWORD.caption(), "");
  // No word means no letters to find, so no cell may be left marked as unfound.
  EXPECT_EQ(form()->wordlength.caption(), "0");
  EXPECT_TRUE(play::unfound(form()).empty());
}

TEST_F(Lifecycle, ClosingTheMainWindowShowsTheHighScoresWithClose) {
  program->start();
  form().unload();
  EXPECT_FALSE(form().loaded());
  ASSERT_TRUE(program->formscore.visible());
  // Closing offers Command1 alone, and since no word was found no name is asked for.
  EXPECT_TRUE(program->formscore->Command1.visible());
  EXPECT_FALSE(program->formscore->Command2.visible());
  // The word-list dialog was loaded to be hidden.
  EXPECT_TRUE(program->formwordlist.loaded());
  EXPECT_FALSE(program->formwordlist.visible());
  EXPECT_TRUE(services.prompts().empty());  // no name asked for
  EXPECT_FALSE(services.ended());
}

TEST_F(Lifecycle, ExitWithoutAPlaceInTheTableEndsTheProgram) {
  // With no word found the score earns no place in the delivered table, so exit ends the program
  // at once instead of asking for a name.
  copyData("scores.dat");
  program->start();
  form()->mnuexit.click();
  EXPECT_TRUE(services.ended());
  EXPECT_TRUE(services.prompts().empty());
}

TEST_F(Lifecycle, StartingRemovesWhatSavesCutShortLeftBehindAndNothingElse) {
  copyData("scores.dat");
  writeFile(".vellumora-k1LL3d", std::string(1000, 'x'));
  writeFile("animals.vlm.new-Qw3rTy", "0\r\n");
  // This name is the beginning of the leftover's name above, so the cleanup must match the whole
  // pattern to spare the player's list.
  writeFile("animals.vlm", "0\r\n");
  program->start();
  EXPECT_FALSE(fileExists(".vellumora-k1LL3d"));
  EXPECT_FALSE(fileExists("animals.vlm.new-Qw3rTy"));
  EXPECT_TRUE(fileExists("animals.vlm"));
  EXPECT_TRUE(fileExists("scores.dat"));
}

// A folder where nothing can be saved is told once, at the start, and the game plays on.
TEST_F(Lifecycle, AReadOnlyPlayFolderIsToldOnceAtTheStart) {
  namespace fs = std::filesystem;
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  {
    const AsOrdinaryUser player;  // root may write anywhere
    ASSERT_TRUE(player.ok());
    services.expectMessage("Word lists, colors and high scores cannot be saved to: \"" +
                               fs::current_path().string() +
                               "\" (you have no permission to write in it). You can play, but "
                               "nothing you change is kept.",
                           "lumenquill", platform::Buttons::Ok, platform::Icon::Exclamation);
    program->start();
    services.verify();
    EXPECT_TRUE(program->form1.visible());
  }
  fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
