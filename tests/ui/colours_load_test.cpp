// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading "color.cfg" into the held settings, the cells and the main window's background.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "fixture.h"

namespace {

constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012u);
constexpr std::int32_t kGreen = 0x0000FF00;

using ColourLoading = WindowTest;

TEST_F(ColourLoading, FileValuesGoToTheHeldTextsEveryCellAndTheBackground) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nullopt: no file
    std::int32_t font, back;
    const char *color2, *color3;
  };
  const Case cases[] = {
      {"the delivered file", "\"-2147483630\"\r\n\"16744576\"\r\n", kButtonText, 0x00FF8080,
       "-2147483630", "16744576"},
      {"fields without a number", "\"red\"\r\n\"\"\r\n", 0, 0, "0", "0"},
      {"a leading number", "\"255 is red\"\r\n\"65280\"\r\n", 255, 65280, "255", "65280"},
      {"no file", std::nullopt, kButtonText, 0x00FF8080, "-2147483630", "16744576"},
      {"one field", "\"255\"\r\n", 255, 0x00FF8080, "255", "16744576"},
      {"beyond 32 bits", "\"99999999999\"\r\n\"-99999999999\"\r\n", INT32_MAX, INT32_MIN,
       "2147483647", "-2147483648"},
  };
  program->start();
  Form1& form = program->form1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder / "color.cfg");
    if (c.file) writeFile("color.cfg", *c.file);
    // A board in play: a found letter in green, an unfound one, a free one.
    form->Label1(0).setForeColour(kGreen);
    form->Label1(1).setTag("0");
    form->Label1(2).setTag("1");
    form->Label1(179).setTag("");

    LoadColourSettings(*program);

    EXPECT_EQ(program->formfont->color2.caption(), c.color2);
    EXPECT_EQ(program->formfont->color3.caption(), c.color3);
    for (int i = 0; i < board::kCells; ++i) {
      ASSERT_EQ(form->Label1(i).tag(), "1") << "cell " << i;
      ASSERT_EQ(form->Label1(i).foreColour(), c.font) << "cell " << i;
    }
    EXPECT_EQ(form.backColour(), c.back);
    // Loading reads the file and never writes it.
    EXPECT_EQ(fileExists("color.cfg"), c.file.has_value());
  }
  // The colours window was loaded to hold the texts, and stays hidden.
  EXPECT_TRUE(program->formfont.loaded());
  EXPECT_FALSE(program->formfont.visible());
}

TEST_F(ColourLoading, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
  namespace fs = std::filesystem;
  const fs::path file = folder / "color.cfg";
  const std::string players = "\"255\"\r\n\"65280\"\r\n";
  program->start();
  Form1& form = program->form1;
  for (const Unreadable& c : unreadable("color.cfg", players)) {
    SCOPED_TRACE(c.what);
    c.make();
    if (c.reason.starts_with("you") && ::access(file.c_str(), R_OK) == 0) continue;  // root
    const auto sizeOf = [&] {
      return fs::is_regular_file(fs::symlink_status(file)) ? fs::file_size(file) : 0;
    };
    const auto size = sizeOf();
    services.expectMessage(
        "The colors could not be read: the file \"color.cfg\" could not be "
        "opened (" +
            c.reason + ").\nThe default colors are used, and the file is left as it is.",
        "lumenquill", platform::Buttons::Ok, platform::Icon::Exclamation);
    LoadColourSettings(*program);
    services.verify();
    EXPECT_EQ(program->formfont->color2.caption(), "-2147483630");
    EXPECT_EQ(program->formfont->color3.caption(), "16744576");
    EXPECT_EQ(form->Label1(7).foreColour(), kButtonText);

    // A colour chosen and confirmed applies, but the defaults held for the other one must not
    // replace what the file holds.
    services.expectColour(kGreen);
    services.expectMessage(
        "The colors were not saved: the file \"color.cfg\" could not be "
        "opened (" +
            c.reason +
            "), and saving would replace the colors it holds.\nThey are used "
            "only until the next word list starts.",
        "lumenquill", platform::Buttons::Ok, platform::Icon::Exclamation);
    services.whenModal([&](platform::Form&) {
      program->formfont->Command3.click();
      program->formfont->Command1.click();
    });
    form->mnufontcolor.click();
    services.verify();
    EXPECT_EQ(form->Label1(7).foreColour(), kGreen);
    EXPECT_EQ(sizeOf(), size);
    EXPECT_EQ(fs::symlink_status(file).type(),
              c.what == std::string("a folder")           ? fs::file_type::directory
              : c.what == std::string("a link to itself") ? fs::file_type::symlink
                                                          : fs::file_type::regular);
  }
}

TEST_F(ColourLoading, TheHeldTextsAreTheDefaultsBeforeAnyLoading) {
  // A deal or the dialog's OK may come before the first loading; they meet colour values.
  EXPECT_EQ(program->formfont->color2.caption(), "-2147483630");
  EXPECT_EQ(program->formfont->color3.caption(), "16744576");
  EXPECT_FALSE(program->formfont->color2.visible());
  EXPECT_FALSE(program->formfont->color3.visible());
  EXPECT_FALSE(program->formfont.visible());
}

}  // namespace
