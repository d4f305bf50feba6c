// Loading "color.cfg" into the held settings, the cells and the main window's background.
#include <cstdint>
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

TEST_F(ColourLoading, TheHeldTextsAreTheDefaultsBeforeAnyLoading) {
  // A deal or the dialog's OK may come before the first loading; they meet colour values.
  EXPECT_EQ(program->formfont->color2.caption(), "-2147483630");
  EXPECT_EQ(program->formfont->color3.caption(), "16744576");
  EXPECT_FALSE(program->formfont->color2.visible());
  EXPECT_FALSE(program->formfont->color3.visible());
  EXPECT_FALSE(program->formfont.visible());
}

}  // namespace
