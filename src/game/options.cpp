// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/deal.h"
#include "common/translate.h"
#include "game/program.h"

// Each switch turns its entry's check mark over and applies the new state first, then tells a
// screen reader the new state: the menu has closed, so it would not be heard otherwise.

namespace {

std::string switched(const char* entry, bool on) {
  return i18n::format(on ? i18n::tr("%1 checked") : i18n::tr("%1 not checked"), {i18n::tr(entry)});
}

}  // namespace

void Form1::mnushapes_Click() {
  Form1Controls& c = controls();
  const bool on = !c.mnushapes.checked();
  for (platform::Shape* shape : {&c.Shape1, &c.Shape2, &c.Shape3, &c.Shape4, &c.Shape5}) {
    shape->setVisible(on);
  }
  c.mnushapes.setChecked(on);
  announce(switched(N_("Shapes"), on));
}

void Form1::mnusound_Click() {
  Form1Controls& c = controls();
  c.mnusound.setChecked(!c.mnusound.checked());
  announce(switched(N_("Sound"), c.mnusound.checked()));
}

void Form1::mnudirection_Click() {
  Form1Controls& c = controls();
  const bool on = !c.mnudirection.checked();
  c.MAIN.setVisible(on);
  c.mnudirection.setChecked(on);
  announce(switched(N_("Direction"), on));
}

// Level 1 to 4 allow 2, 4, 6 or 8 directions from the next deal on.
void Form1::mnulevel_Click(int level) {
  Form1Controls& c = controls();
  platform::MenuItem* entries[] = {&c.mnulevel1, &c.mnulevel2, &c.mnulevel3, &c.mnulevel4};
  for (int k = 1; k <= 4; ++k) entries[k - 1]->setChecked(k == level);
  setDirectionsAllowed(board::directionsForLevel(level));
  announce(i18n::format(i18n::tr("Level %1 chosen: from the next word on, words run in %2 "
                                 "directions."),
                        {std::to_string(level), std::to_string(directionsAllowed())}));
}
