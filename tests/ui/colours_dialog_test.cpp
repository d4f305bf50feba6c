// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours dialog, opened from Options, Font Color and Options, Back Color.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPalette>

#include "filesizelimit.h"
#include "fixture.h"
#include "platform/colour.h"

namespace {

using platform::Buttons;
using platform::Icon;

constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012u);
constexpr std::int32_t kDefaultBack = 0x00FF8080;
constexpr std::int32_t kGreen = 0x0000FF00;
constexpr std::int32_t kRed = 0x000000FF;
constexpr std::int32_t kBlack = 0x00000000;
const std::string kDefaultFile = "\"-2147483630\"\r\n\"16744576\"\r\n";
const char* const kSameColours =
    "It Is Not Recommended To Use The Same Two Colors.  Setting To Default Colors";

class ColourDialog : public WindowTest {
 protected:
  ColourDialog() { program->start(); }

  Form1& main() { return program->form1; }
  FormFont& dialog() { return program->formfont; }

  // Chooses the menu entry; `inside` is what the player does while the dialog is shown, and
  // must close it.
  void open(platform::MenuItem Form1Controls::*entry, std::function<void(FormFont&)> inside) {
    services.whenModal([this, inside](platform::Form& shown) {
      ASSERT_EQ(&shown, &dialog());
      inside(dialog());
    });
    (main().controls().*entry).click();
    EXPECT_FALSE(dialog().visible());
  }
  void openFontColour(std::function<void(FormFont&)> inside) {
    open(&Form1Controls::mnufontcolor, std::move(inside));
  }
  void openBackColour(std::function<void(FormFont&)> inside) {
    open(&Form1Controls::mnubackcolor, std::move(inside));
  }

  void expectEveryCell(std::int32_t colour) {
    for (int i = 0; i < board::kCells; ++i)
      ASSERT_EQ(main()->Label1(i).foreColour(), colour) << "cell " << i;
  }
  std::vector<std::int32_t> cellColours() {
    std::vector<std::int32_t> colours;
    for (int i = 0; i < board::kCells; ++i) colours.push_back(main()->Label1(i).foreColour());
    return colours;
  }
  void expectHeld(const std::string& color2, const std::string& color3) {
    EXPECT_EQ(dialog()->color2.caption(), color2);
    EXPECT_EQ(dialog()->color3.caption(), color3);
  }
  // Settings other than the defaults, as a loaded file would give them.
  void loadRedOnBlack() {
    writeFile("color.cfg", "\"255\"\r\n\"0\"\r\n");
    LoadColourSettings(*program);
  }
};

TEST_F(ColourDialog, OpensWithThePreviewOfTheMainWindowAndTheOptionOfItsEntry) {
  loadRedOnBlack();
  for (auto entry : {&Form1Controls::mnufontcolor, &Form1Controls::mnubackcolor}) {
    main()->Label4.setCaption("True");
    open(entry, [&](FormFont& f) {
      EXPECT_EQ(main()->Label4.caption(), "False");  // cleared before the dialog shows
      EXPECT_EQ(f->Label1.caption(), "X");
      EXPECT_EQ(f->Label1.foreColour(), kRed);
      EXPECT_EQ(f->Label1.backColour(), kBlack);
      EXPECT_EQ(f->Option1.value(), entry == &Form1Controls::mnufontcolor);
      EXPECT_EQ(f->Option2.value(), entry == &Form1Controls::mnubackcolor);
      EXPECT_FALSE(f->Option3.value());
      f->Command2.click();
    });
    // Back on the main window nothing is dealt: the grid still shows its "X".
    EXPECT_EQ(main()->Label4.caption(), "False");
    EXPECT_EQ(main()->Label1(0).caption(), "X");
    EXPECT_EQ(program->desktop.active(), &main());
  }
}

TEST_F(ColourDialog, OkBeforeAnyLoadingSavesAndAppliesTheDefaults) {
  openFontColour([](FormFont& f) { f->Command1.click(); });
  EXPECT_EQ(readFile("color.cfg"), kDefaultFile);
  expectEveryCell(kButtonText);
  EXPECT_EQ(main().backColour(), kDefaultBack);
  EXPECT_TRUE(services.prompts().empty());
}

TEST_F(ColourDialog, SetDefaultThenOkSavesAndAppliesTheDefaults) {
  loadRedOnBlack();
  openBackColour([&](FormFont& f) {
    f->Option3.click();
    EXPECT_EQ(f->Label1.foreColour(), kButtonText);
    EXPECT_EQ(f->Label1.backColour(), kDefaultBack);
    expectHeld("-2147483630", "16744576");
    f->Command1.click();
  });
  EXPECT_EQ(readFile("color.cfg"), kDefaultFile);
  expectEveryCell(kButtonText);
  EXPECT_EQ(main().backColour(), kDefaultBack);
}

TEST_F(ColourDialog, ChosenColoursAreSavedAndApplied) {
  services.expectColour(kRed);
  services.expectColour(kBlack);
  openFontColour([&](FormFont& f) {
    f->Command3.click();
    // The system's dialog started from the colour being changed.
    EXPECT_EQ(services.lastColourStart(), kButtonText);
    EXPECT_EQ(f->Label1.foreColour(), kRed);
    f->Option2.click();
    f->Command3.click();
    EXPECT_EQ(services.lastColourStart(), kDefaultBack);
    EXPECT_EQ(f->Label1.backColour(), kBlack);
    expectHeld("255", "0");
    f->Command1.click();
  });
  EXPECT_EQ(readFile("color.cfg"), "\"255\"\r\n\"0\"\r\n");
  expectEveryCell(kRed);
  EXPECT_EQ(main().backColour(), kBlack);
}

TEST_F(ColourDialog, EqualColoursAreComparedAsValues) {
  struct Case {
    const char* what;
    std::int32_t chosenBack;
    bool warned;
    std::string file;
  };
  // The button-text colour may well look black: still a different value from black.
  const Case cases[] = {
      {"button text on black", kBlack, false, "\"-2147483630\"\r\n\"0\"\r\n"},
      {"red on red", kRed, true, kDefaultFile},
  };
  // Make the system's button-text colour black for this test, so the two look the same.
  const QPalette palette = QApplication::palette();
  QPalette blackText = palette;
  blackText.setColor(QPalette::ButtonText, Qt::black);
  QApplication::setPalette(blackText);
  EXPECT_EQ(platform::toQColor(kButtonText), platform::toQColor(kBlack));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Letters in the button-text colour, or red for the second case.
    if (c.warned) {
      writeFile("color.cfg", "\"255\"\r\n\"16744576\"\r\n");
      LoadColourSettings(*program);
    }
    services.expectColour(c.chosenBack);
    if (c.warned) services.expectMessage(kSameColours, "lumenquill", Buttons::Ok, Icon::None);
    openBackColour([&](FormFont& f) {
      f->Command3.click();
      f->Command1.click();
      // The defaults replaced the equal colours; the selected option stayed.
      EXPECT_TRUE(f->Option2.value());
      EXPECT_FALSE(f->Option3.value());
    });
    EXPECT_EQ(readFile("color.cfg"), c.file);
    expectEveryCell(kButtonText);
    EXPECT_EQ(main().backColour(), c.warned ? kDefaultBack : c.chosenBack);
    services.verify();
  }
  QApplication::setPalette(palette);
}

TEST_F(ColourDialog, ChooseColorWhileSetDefaultIsSelectedChangesNothing) {
  loadRedOnBlack();
  services.expectColour(kGreen);  // the system's dialog is still shown
  openFontColour([&](FormFont& f) {
    f->Option3.click();
    f->Command3.click();
    EXPECT_EQ(f->Label1.foreColour(), kButtonText);
    EXPECT_EQ(f->Label1.backColour(), kDefaultBack);
    expectHeld("-2147483630", "16744576");
    f->Command2.click();
  });
}

TEST_F(ColourDialog, AFoundLetterAtCellOneMakesOkTurnEveryLetterGreen) {
  main()->Label1(1).setForeColour(kGreen);  // found, so free
  main()->Label1(1).setTag("1");
  main()->Label1(5).setTag("0");  // still to find
  openFontColour([&](FormFont& f) {
    EXPECT_EQ(f->Label1.foreColour(), kGreen);
    f->Command1.click();
  });
  expectEveryCell(kGreen);
  EXPECT_EQ(main()->Label1(1).tag(), "1");
  EXPECT_EQ(main()->Label1(5).tag(), "0");
  // The file gets the held font colour, not the green of the preview.
  EXPECT_EQ(readFile("color.cfg"), kDefaultFile);
}

TEST_F(ColourDialog, CancelledColoursStayHeldButTheBoardAndFileKeepTheirs) {
  // A font colour chosen and cancelled: the board keeps its letters, the next deal uses it.
  const std::vector<std::int32_t> before = cellColours();
  services.expectColour(kRed);
  openFontColour([](FormFont& f) {
    f->Command3.click();
    f->Command2.click();
  });
  EXPECT_EQ(cellColours(), before);
  EXPECT_EQ(main().backColour(), kDefaultBack);
  EXPECT_FALSE(fileExists("color.cfg"));
  expectHeld("255", "16744576");

  // A back colour chosen and cancelled is saved by the next OK, which applies the background the
  // preview took from the main window.
  services.expectColour(kBlack);
  openBackColour([](FormFont& f) {
    f->Command3.click();
    f->Command2.click();
  });
  openFontColour([](FormFont& f) { f->Command1.click(); });
  EXPECT_EQ(readFile("color.cfg"), "\"255\"\r\n\"0\"\r\n");
  EXPECT_EQ(main().backColour(), kDefaultBack);
  expectEveryCell(kButtonText);
}

TEST_F(ColourDialog, ACancelledSystemDialogKeepsTheColourItStartedFrom) {
  main()->Label1(1).setForeColour(kGreen);
  services.expectColour(std::nullopt);
  openFontColour([&](FormFont& f) {
    f->Command3.click();
    EXPECT_EQ(f->Label1.foreColour(), kGreen);
    f->Command2.click();
  });
  // The colour is taken however the dialog closed, so the held text follows the preview.
  expectHeld("65280", "16744576");
}

TEST_F(ColourDialog, ASettingsFileThatCannotBeWrittenIsReportedAndTheColoursStillApply) {
  writeFile("color.cfg", "\"1\"\r\n\"2\"\r\n");
  const FileSizeLimit limit(4);
  services.expectColour(kRed);
  services.expectMessage(
      "The colors were not saved: the file \"color.cfg\" could not be written (it would be larger "
      "than the system lets a file be).\nThey are "
      "used only until the next word list starts.",
      "lumenquill", Buttons::Ok, Icon::Exclamation);
  openFontColour([](FormFont& f) {
    f->Command3.click();
    f->Command1.click();
  });
  EXPECT_EQ(readFile("color.cfg"), "\"1\"\r\n\"2\"\r\n");
  expectEveryCell(kRed);
}

}  // namespace
