// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/formscore.h"

#include <optional>
#include <string>

#include "common/atomicfile.h"
#include "common/numtext.h"
#include "common/translate.h"
#include "common/utf8.h"
#include "game/program.h"
#include "platform/twips.h"
#include "scores/scorefile.h"

namespace {

// Each name is padded with spaces to this many characters before its score's print zone.
constexpr std::size_t kNameWidth = 20;

}  // namespace

FormScoreControls::FormScoreControls(platform::Form& form)
    : score(form), Command1(form), Command2(form) {
  score.move(120, 120, 3855, 3135);
  score.setColours(0x000000FF, 0x00000000);
  score.setFont(platform::formsFont(12));
  score.setAccessibleName(i18n::tr("Scores"));

  // OK lies exactly over Close: once it is shown, Close can no longer be reached.
  Command1.move(120, 3360, 3855, 495);
  Command1.setCaption(i18n::tr("Close"));
  Command2.move(120, 3360, 3855, 495);
  Command2.setCaption(i18n::tr("OK"));
  Command2.setVisible(false);
  Command2.bringToFront();
  // Enter presses whichever of the two the player sees; Escape closes only while Close shows.
  Command1.setDefault(true);
  Command1.setCancel(true);
  Command2.setDefault(true);
}

FormScore::FormScore(Program& program) : FormOf(program.desktop, "formscore"), program_(program) {}

platform::WindowStyle FormScore::style() const {
  return {.caption = i18n::tr("High Scores"),
          .clientWidth = 4125,
          .clientHeight = 3990,
          .left = 2625,
          .top = 1590,
          .border = platform::Border::FixedDialog,
          .controlBox = true,
          .backColour = 0x00800000};
}

void FormScore::wire() {
  FormScoreControls& c = controls();
  c.Command1.onClick = [this] { Command1_Click(); };
  c.Command2.onClick = [this] { Command2_Click(); };
}

// Prints the table once per load; a window that stays loaded keeps what it printed. A missing or
// damaged file prints as blank entries scoring 0. A file that is there but cannot be read prints
// nothing, as ten blank entries would show a table that is not the player's.
void FormScore::Form_Load() {
  atomicfile::Unreadable why{};
  const std::optional<std::string> bytes = atomicfile::read(scorefile::kFileName, why);
  if (!bytes && atomicfile::present(why)) {
    desktop().msgBox(
        i18n::format(i18n::tr("The high-score table cannot be shown: the file \"scores.dat\" "
                              "could not be opened (%1)."),
                     {atomicfile::reason(why)}),
        platform::Buttons::Ok, platform::Icon::Exclamation);
    return;
  }
  const scorefile::Table table = scorefile::decode(bytes.value_or(std::string()));
  platform::PictureBox& score = controls().score;
  int place = 0;
  for (const scorefile::Entry& entry : table) {
    // A name longer than the column is printed whole; its score then starts a zone further on.
    const std::size_t length = utf8::length(entry.name);
    const std::size_t padding = length < kNameWidth ? kNameWidth - length : 0;
    score.print(entry.name + std::string(padding, ' '));
    score.nextZone();
    score.printNumber(entry.score);
    // A screen reader hears each line with its place, which the table shows by its order.
    score.setSpokenLine(place, numtext::write(place + 1) + ". " +
                                   (entry.name.empty() ? "" : entry.name + " ") +
                                   numtext::write(entry.score));
    score.newLine();
    ++place;
  }
}

void FormScore::Command1_Click() {
  unload();
}

void FormScore::Command2_Click() {
  program_.desktop.end();
}
