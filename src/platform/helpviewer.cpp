// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/helpviewer.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPalette>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "common/translate.h"
#include "platform/accessible.h"
#include "platform/colour.h"
#include "platform/screenfit.h"
#include "platform/twips.h"
#include "platform/windowstate.h"

namespace platform {

namespace {
QString helpTitle() {
  return QString::fromUtf8(i18n::tr("Help"));
}
// A help file is a few tens of kilobytes; anything far larger is not one.
constexpr qint64 kLargestFile = 4 << 20;
}  // namespace

namespace {

// The viewer's window closes on Escape.
class Browser final : public QTextBrowser {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

}  // namespace

HelpViewer::HelpViewer() : browser_(std::make_unique<Browser>()) {
  browser_->setWindowTitle(helpTitle());
  // Links inside the file move within it; nothing is handed to other programs.
  browser_->setOpenExternalLinks(false);
  browser_->resize(640, 560);
  browser_->document()->setDocumentMargin(12);
  // Help files give some colours of their own and leave the rest to the page, so the page is
  // drawn in the light theme's colours whatever the desktop's theme.
  browser_->setPalette(lightPalette());
  // Every text of a page, commands and paths too, is in the forms' face: a generic family such
  // as sans-serif or monospace is whatever the font configuration makes of it, which on a
  // system with few fonts can be a fixed-pitch face.
  browser_->setFont(standardFont());
  // Links take their colour from the application's palette as the page is read, not from the
  // viewer's, so without this a dark theme's light links would land on the light page.
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("a { color: %1; } pre, tt, code, kbd, samp { font-family: \"%2\"; }")
          .arg(lightPalette().color(QPalette::Link).name(), standardFont().family()));
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::open(const std::string& path) {
  const QString file = QString::fromStdString(path);
  QFile in(file);
  QString problem;
  if (!QFileInfo(file).isFile()) {
    problem = QString::fromUtf8(i18n::tr("The help file was not found."));
  } else if (in.size() > kLargestFile) {
    problem = QString::fromUtf8(i18n::tr("The file is too large to be a help file."));
  } else if (!in.open(QIODevice::ReadOnly)) {
    problem = in.errorString();
  }

  const QString standardTitle = helpTitle();
  if (problem.isEmpty()) {
    browser_->setSearchPaths({QFileInfo(file).absolutePath()});
    browser_->setHtml(QString::fromUtf8(in.readAll()));
    const QString title = browser_->documentTitle();
    browser_->setWindowTitle(title.isEmpty() ? standardTitle : title);
  } else {
    browser_->setWindowTitle(standardTitle);
    browser_->setHtml(QString::fromStdString(
        i18n::format(i18n::tr("<h3>Help is not available</h3><p>%1</p><p>The help file "
                              "should be at:<br><tt>%2</tt></p><p>It belongs in the same "
                              "folder as the program.</p>"),
                     {problem.toHtmlEscaped().toStdString(), file.toHtmlEscaped().toStdString()})));
  }
  // With a screen reader the page gets a caret, so the arrow keys read it line by line; without
  // one it scrolls as before and shows no caret.
  browser_->setTextInteractionFlags(accessibility::active()
                                        ? Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard
                                        : Qt::TextBrowserInteraction);
  fitOnScreen(*browser_);
  bringToFront(*browser_);
}

}  // namespace platform
