// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/translate.h"

namespace {

class HelpFile : public testing::Test {
 protected:
  HelpFile() {
    for (const char* name : {"Help.Hlp", "Help.de.Hlp", "Help.fr_CA.Hlp"})
      std::ofstream(folder / name) << "<html></html>";
    // A folder of a help file's name is not a help file.
    std::filesystem::create_directory(folder / "Help.es.Hlp");
  }
  ~HelpFile() override {
    std::filesystem::remove_all(folder);
    i18n::useDesktopLanguage();
  }
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vellumora-help-" + std::to_string(::getpid()));
  bool made = std::filesystem::create_directories(folder);
};

TEST_F(HelpFile, OpensTheFirstOfThePlayersLanguagesThatHasOne) {
  struct Case {
    const char* language;
    const char* file;
  };
  const Case cases[] = {
      {"de", "Help.de.Hlp"}, {"de_AT", "Help.de.Hlp"}, {"fr_CA", "Help.fr_CA.Hlp"},
      {"fr", "Help.Hlp"},    {"es", "Help.Hlp"},       {"en", "Help.Hlp"},
      {"tr", "Help.Hlp"},    {"es:de", "Help.de.Hlp"}, {"en:de", "Help.Hlp"},
  };
  for (const Case& c : cases) {
    i18n::useLanguage(c.language);
    EXPECT_EQ(help::helpFile(folder.string()), (folder / c.file).string()) << c.language;
  }
  // The root folder gives "//Help.Hlp", which names the same file.
  i18n::useLanguage("en");
  EXPECT_EQ(help::helpFile("/"), "//Help.Hlp");
}

}  // namespace
