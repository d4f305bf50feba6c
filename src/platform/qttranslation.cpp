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
  for (const std::string& language : i18n::languages()) {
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
