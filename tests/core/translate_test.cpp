// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/translate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

TEST(Translate, FormatPutsArgumentsWhereThePatternSays) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"Find %1, %2 letters", "Find CAT, 3 letters"},
      {"%2 letters: %1", "3 letters: CAT"},
      {"100%% of %1", "100% of CAT"},
      {"%3 stays, %0 stays", "%3 stays, %0 stays"},
      {"ends in %", "ends in %"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(i18n::format(c.pattern, {"CAT", "3"}), c.expected);
}

namespace {

// The locale variables as the test found them, put back when it ends, with the language read
// from them again.
class Language : public testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  Language() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~Language() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        ::setenv(kVariables[i], saved_[i]->c_str(), 1);
      } else {
        ::unsetenv(kVariables[i]);
      }
    }
    i18n::useDesktopLanguage();
  }
  // The desktop's settings: "NAME=value" for each variable set, every other one unset.
  static void desktop(std::initializer_list<const char*> settings) {
    for (const char* name : kVariables) ::unsetenv(name);
    for (const std::string setting : settings) {
      const std::size_t equals = setting.find('=');
      ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
    i18n::useDesktopLanguage();
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// A text of the template and, for a text with plural forms, its English plural.
struct Text {
  std::string one, many;
};

// Every text of the template, read from po/vellumora.pot.
std::vector<Text> templateTexts() {
  std::ifstream in(std::string(VELLUMORA_PO_DIR) + "/vellumora.pot");
  std::vector<Text> texts;
  std::string line;
  std::string* current = nullptr;
  const auto unquoted = [](std::string_view quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
      if (quoted[i] == '\\' && i + 2 < quoted.size()) {
        const char next = quoted[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
      } else {
        out += quoted[i];
      }
    }
    return out;
  };
  while (std::getline(in, line)) {
    if (line.starts_with("msgid ")) {
      texts.push_back({unquoted(line.substr(line.find(' ') + 1)), {}});
      current = &texts.back().one;
    } else if (line.starts_with("msgid_plural ")) {
      texts.back().many = unquoted(line.substr(line.find(' ') + 1));
      current = &texts.back().many;
    } else if (line.starts_with("\"") && current) {
      *current += unquoted(line);
    } else {
      current = nullptr;
    }
  }
  std::erase_if(texts, [](const Text& text) { return text.one.empty(); });
  return texts;
}

}  // namespace

TEST_F(Language, FollowsTheDesktopAsGettextDoes) {
  struct Case {
    std::initializer_list<const char*> settings;
    const char* exit;  // the Exit menu entry
    std::vector<std::string> languages;
  };
  const Case cases[] = {
      // Locales this machine has not generated still choose the language.
      {{"LANG=de_DE.UTF-8"}, "Beenden", {"de_DE", "de"}},
      {{"LANG=de_AT.UTF-8"}, "Beenden", {"de_AT", "de"}},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"}, "Salir", {"es_ES", "es"}},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8", "LC_ALL=fr_FR.UTF-8"},
       "Quitter",
       {"fr_FR", "fr"}},
      {{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"}, "Quitter", {"fr", "de"}},
      {{"LANG=C.UTF-8", "LANGUAGE=es"}, "Salir", {"es"}},
      // English, C, POSIX and languages without a catalogue: the English text.
      {{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"}, "Exit", {}},
      {{"LANG=en_GB.UTF-8"}, "Exit", {}},
      {{"LANG=C", "LANGUAGE=de"}, "Exit", {}},
      {{"LC_ALL=POSIX", "LANG=fr_FR.UTF-8"}, "Exit", {}},
      {{"LANGUAGE=de"}, "Exit", {}},
      {{"LANG=C.UTF-8"}, "Exit", {}},
      {{"LANG=tr_TR.UTF-8"}, "Exit", {"tr_TR", "tr"}},
  };
  for (const Case& c : cases) {
    desktop(c.settings);
    SCOPED_TRACE(*c.settings.begin());
    EXPECT_STREQ(i18n::tr("Exit"), c.exit);
    EXPECT_EQ(i18n::languages(), c.languages);
  }
}

TEST_F(Language, ACommandChoosesTheLanguageApartFromTheDesktop) {
  desktop({"LANG=de_DE.UTF-8"});
  struct Case {
    const char* code;
    const char* exit;
    const char* none;  // "%1 letter(s)" for no letters: French counts 0 as one
  };
  const Case cases[] = {
      {"fr", "Quitter", "%1 lettre"},     {"fr_CA", "Quitter", "%1 lettre"},
      {"es", "Salir", "%1 letras"},       {"en", "Exit", "%1 letters"},
      {"tr", "Exit", "%1 letters"},       {"C", "Exit", "%1 letters"},
      {"de", "Beenden", "%1 Buchstaben"},
  };
  for (const Case& c : cases) {
    i18n::useLanguage(c.code);
    EXPECT_STREQ(i18n::tr("Exit"), c.exit) << c.code;
    EXPECT_STREQ(i18n::trn("%1 letter", "%1 letters", 0), c.none) << c.code;
  }
  // A context that no catalogue holds gives the English text.
  i18n::useLanguage("fr");
  EXPECT_STREQ(i18n::trc("nowhere", "Exit"), "Exit");
  EXPECT_STREQ(i18n::trn("%1 letter", "%1 letters", 2), "%1 lettres");
  // And back to the desktop's, though the command's choice stood in LANGUAGE.
  i18n::useDesktopLanguage();
  EXPECT_STREQ(i18n::tr("Exit"), "Beenden");
}

TEST_F(Language, EveryTextIsTheEnglishByteForByteUnderCAndWithoutACatalogue) {
  const std::vector<Text> texts = templateTexts();
  ASSERT_GT(texts.size(), 100u);
  for (const auto& settings : {std::initializer_list<const char*>{"LANG=C", "LANGUAGE=de"},
                               std::initializer_list<const char*>{"LANG=tr_TR.UTF-8"}}) {
    desktop(settings);
    for (const Text& text : texts) {
      if (text.many.empty()) {
        ASSERT_EQ(i18n::tr(text.one.c_str()), text.one);
      } else {
        ASSERT_EQ(i18n::trn(text.one.c_str(), text.many.c_str(), 1), text.one);
        ASSERT_EQ(i18n::trn(text.one.c_str(), text.many.c_str(), 2), text.many);
      }
    }
  }
  // And a German desktop has every one translated.
  desktop({"LANG=de_DE.UTF-8"});
  for (const Text& text : texts) {
    if (text.one == "Vellumora" || text.one == "OK" || text.one.starts_with("Name") ||
        text.one.find_first_not_of("%, 123") == std::string::npos)
      continue;  // the same in German
    const std::string german = text.many.empty()
                                   ? i18n::tr(text.one.c_str())
                                   : i18n::trn(text.one.c_str(), text.many.c_str(), 2);
    EXPECT_NE(german, text.many.empty() ? text.one : text.many);
  }
}
