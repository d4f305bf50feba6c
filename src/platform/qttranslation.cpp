// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/translate.h"

namespace platform {

void translateQt() {
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Only a language the game's own texts are in: Qt's buttons in Turkish under English texts
  // would be neither the player's language nor the program's.
  for (const std::string& language : i18n::languages()) {
    if (!i18n::hasCatalogue(language)) continue;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language), folder)) {
      QCoreApplication::installTranslator(translator);
      installed = translator;
      return;
    }
    delete translator;
  }
}

}  // namespace platform
