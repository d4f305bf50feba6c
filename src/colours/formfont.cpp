// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours/formfont.h"

#include "colours/colourfile.h"
#include "common/atomicfile.h"
#include "common/numtext.h"
#include "common/translate.h"
#include "game/program.h"
#include "platform/twips.h"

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
  Label1.move(120, 120, 1455, 1095);
  Label1.setBorder(true);
  Label1.setAlignment(platform::Align::Centre);
  Label1.setFont(platform::formsFont(48));
  Label1.setCaption("X");

  Option1.move(120, 1320, 1095, 255);
  Option1.setCaption(i18n::trc("colour dialog", "Font Color"));
  Option2.move(120, 1560, 1095, 255);
  Option2.setCaption(i18n::trc("colour dialog", "Back Color"));
  Option3.move(120, 1800, 1215, 255);
  Option3.setCaption(i18n::tr("Set Default"));

  Command3.move(1920, 240, 1455, 495);
  Command3.setCaption(i18n::tr("Choose Color"));
  Command1.move(1920, 840, 1455, 495);
  Command1.setCaption(i18n::tr("OK"));
  Command2.move(1920, 1440, 1455, 495);
  Command2.setCaption(i18n::tr("Cancel"));
  Command1.setDefault(true);
  Command2.setCancel(true);

  // The settings in effect for the run. They start as the default colours, so that a deal or
  // the dialog's OK before the first loading of "color.cfg" meets colour values, not
  // placeholder text.
  color2.setCaption(numtext::write(colourfile::kDefaultFont));
  color3.setCaption(numtext::write(colourfile::kDefaultBack));
  color2.setVisible(false);
  color3.setVisible(false);
}

FormFont::FormFont(Program& program) : FormOf(program.desktop, "formfont"), program_(program) {}

platform::WindowStyle FormFont::style() const {
  return {.caption = i18n::tr("Colors"),
          .clientWidth = 3615,
          .clientHeight = 2145,
          .left = 2505,
          .top = 1860,
          .border = platform::Border::FixedSingle,
          .controlBox = false,
          .backColour = 0x00C0C0C0};
}

std::int32_t FormFont::heldFontColour() {
  const auto value = numtext::strict(controls().color2.caption());
  return value ? numtext::clamp32(*value) : colourfile::kDefaultFont;
}
void FormFont::setHeldFontColour(std::int32_t colour) {
  controls().color2.setCaption(numtext::write(colour));
}
void FormFont::setHeldBackColour(std::int32_t colour) {
  controls().color3.setCaption(numtext::write(colour));
}

void FormFont::wire() {
  FormFontControls& c = controls();
  // Option1 and Option2 only say which colour "Choose Color" changes.
  c.Option3.onClick = [this] { Option3_Click(); };
  c.Command3.onClick = [this] { Command3_Click(); };
  c.Command1.onClick = [this] { Command1_Click(); };
  c.Command2.onClick = [this] { Command2_Click(); };
}

// Set Default: runs when the option becomes selected.
void FormFont::Option3_Click() {
  setDefaults();
  // The preview changes silently: a player who cannot see it is told what happened.
  announce(
      i18n::tr("The standard colours are set: letters in the system's text colour on the "
               "standard blue background. OK keeps them."));
}

void FormFont::setDefaults() {
  FormFontControls& c = controls();
  c.Label1.setBackColour(colourfile::kDefaultBack);
  c.Label1.setForeColour(colourfile::kDefaultFont);
  setHeldFontColour(c.Label1.foreColour());
  setHeldBackColour(c.Label1.backColour());
}

// Choose Color. The system's dialog starts from the preview's colour that the selected option
// changes. However the player closes it, its colour is taken; after a cancel that is the colour
// it started from. While Set Default is selected the dialog is still shown and its colour is
// not used.
void FormFont::Command3_Click() {
  FormFontControls& c = controls();
  if (c.Option1.value()) c.CommonDialog1.Color = c.Label1.foreColour();
  if (c.Option2.value()) c.CommonDialog1.Color = c.Label1.backColour();
  c.CommonDialog1.ShowColor();
  if (c.Option1.value()) {
    c.Label1.setForeColour(c.CommonDialog1.Color);
    setHeldFontColour(c.Label1.foreColour());
  }
  if (c.Option2.value()) {
    c.Label1.setBackColour(c.CommonDialog1.Color);
    setHeldBackColour(c.Label1.backColour());
  }
}

// OK: saves the held settings, applies the preview's colours to the main window and hides. The
// two can differ: a colour not chosen during this opening is saved as held but applied as the
// preview took it from the main window.
void FormFont::Command1_Click() {
  FormFontControls& c = controls();
  // Compared as colour values: a system colour and a plain colour that look alike differ.
  if (c.Label1.foreColour() == c.Label1.backColour()) {
    desktop().msgBox(
        i18n::tr("It Is Not Recommended To Use The Same Two Colors.  Setting To Default Colors"));
    setDefaults();  // the selected option stays as it is
  }

  const std::string bytes = colourfile::encode(c.color2.caption(), c.color3.caption());
  atomicfile::Unreadable why{};
  if (!atomicfile::read(colourfile::kFileName, why) && atomicfile::present(why)) {
    // What is held stands in for colours that could not be read: never write it over them.
    desktop().msgBox(i18n::format(i18n::tr("The colors were not saved: the file \"color.cfg\" "
                                           "could not be opened (%1), and saving would replace "
                                           "the colors it holds.\nThey are used only until the "
                                           "next word list starts."),
                                  {atomicfile::reason(why)}),
                     platform::Buttons::Ok, platform::Icon::Exclamation);
  } else if (atomicfile::Unwritable unwritable{};
             !atomicfile::write(colourfile::kFileName, bytes, unwritable)) {
    // The old file, if any, stays whole; the colours still apply for now.
    desktop().msgBox(i18n::format(i18n::tr("The colors were not saved: the file \"color.cfg\" "
                                           "could not be written (%1).\nThey are used only until "
                                           "the next word list starts."),
                                  {atomicfile::reason(unwritable)}),
                     platform::Buttons::Ok, platform::Icon::Exclamation);
  }

  // The menu entries that open this dialog live on the main window, so it is loaded here; the
  // test only keeps a stray click from loading a closed main window again.
  if (program_.form1.loaded()) {
    const std::int32_t fore = c.Label1.foreColour();
    for (int i = 0; i < board::kCells; ++i) program_.form1.cells().setColour(i, fore);
    program_.form1.setBackColour(c.Label1.backColour());
  }
  hide();
}

// Cancel: hides; whatever Choose Color or Set Default wrote into the held settings stays there.
void FormFont::Command2_Click() {
  hide();
}
