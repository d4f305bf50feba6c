// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts, such as the buttons of message boxes, follow the player's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "common/translate.h"
#include "platform/qttranslation.h"

namespace {

TEST(QtTranslation, MessageBoxButtonsSpeakThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* yes;
    const char* cancel;
  };
  const Case cases[] = {{"de_AT", "&Ja", "Abbrechen"},
                        {"fr", "&Oui", "Annuler"},
                        {"es", "&Sí", "Cancelar"},
                        {"tr_TR", "&Yes", "Cancel"},
                        {"en", "&Yes", "Cancel"}};
  for (const Case& c : cases) {
    i18n::useLanguage(c.language);
    platform::translateQt();
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                    QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().toStdString(), c.yes) << c.language;
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), c.cancel) << c.language;
  }
  i18n::useDesktopLanguage();
  platform::translateQt();
}

}  // namespace
