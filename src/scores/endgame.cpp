// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>
#include <optional>
#include <string>

#include "common/atomicfile.h"
#include "common/numtext.h"
#include "common/translate.h"
#include "game/program.h"
#include "scores/scorefile.h"

namespace {

constexpr const char* kNamePrompt =
    N_("CONGRATULATIONS!  You Have A High Score\n"
       "Enter Your Name");

std::string saveFailed(atomicfile::Unwritable why) {
  return i18n::format(
      i18n::tr("Your high score could not be saved: the file \"scores.dat\" could not be written "
               "(%1), and the high-score table is unchanged.\nEnd the game without keeping your "
               "score? Choose No to go back to the game and try Exit again."),
      {atomicfile::reason(why)});
}

std::string readFailed(atomicfile::Unreadable why) {
  return i18n::format(
      i18n::tr("The high-score table could not be read: the file \"scores.dat\" could not be "
               "opened (%1), so your score cannot be added to it. The file is left as it is.\nEnd "
               "the game without keeping your score? Choose No to go back to the game and try "
               "Exit again."),
      {atomicfile::reason(why)});
}

// A failure that never clears (a full disk, a read-only folder) must not trap the player: Yes
// ends the game without the score. No, the default, goes back to the game to retry.
void endWithoutScoreIfAgreed(Program& program, const std::string& question) {
  if (program.desktop.msgBox(question, platform::Buttons::YesNoDefaultNo,
                             platform::Icon::Exclamation) == platform::Answer::Yes)
    program.desktop.end();
}

}  // namespace

void EndGame(Program& program) {
  // A missing or damaged file reads as blank entries scoring 0, so any positive score gets in
  // and the save below creates the file. One that is there but cannot be read is never replaced
  // by a table made without it; the player is told so and chooses, as for a failed save.
  atomicfile::Unreadable unreadable{};
  const std::optional<std::string> bytes = atomicfile::read(scorefile::kFileName, unreadable);
  if (!bytes && atomicfile::present(unreadable)) {
    endWithoutScoreIfAgreed(program, readFailed(unreadable));
    return;
  }
  const scorefile::Table table = scorefile::decode(bytes.value_or(std::string()));

  // Reading a control of a window that has gone would load it again; without the main window
  // there is no score of this run.
  const std::int64_t score = program.form1.loaded() ? program.form1.score() : 0;

  // Equal scores rank below the entries already in the table.
  const std::optional<int> place = scorefile::placeFor(table, score);
  if (!place) {
    program.desktop.end();
    return;
  }

  // Cancelling the box gives an empty name, which is kept like any other.
  std::string name = program.desktop.inputBox(i18n::tr(kNamePrompt));

  // The score is stored as the nearest 16-bit value, so a huge score tops the table at 32767.
  const scorefile::Table updated = scorefile::insert(table, *place, std::move(name), score);
  // The old file is replaced only once the new one is complete: a failed save keeps it whole.
  if (atomicfile::Unwritable unwritable{};
      !atomicfile::write(scorefile::kFileName, scorefile::encode(updated), unwritable)) {
    endWithoutScoreIfAgreed(program, saveFailed(unwritable));
    return;
  }

  // Loading the high-score window here prints the table just saved; a window already open keeps
  // the table it printed and only swaps Close for OK.
  program.formscore->Command2.setVisible(true);
  // The main window's Unload hides the word-list dialog and shows the high-score window.
  program.form1.unload();
  // A screen reader hears the new place, which the table shows only by the line's order.
  program.formscore.announce(
      i18n::format(i18n::tr("You are number %1 with %2"),
                   {numtext::write(*place + 1),
                    numtext::write(updated[static_cast<std::size_t>(*place)].score)}));
}
