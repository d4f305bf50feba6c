#include "platform/helpviewer.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

HelpViewer::HelpViewer() : browser_(std::make_unique<QTextBrowser>()) {
  browser_->setWindowTitle(QStringLiteral("Help"));
  browser_->setOpenExternalLinks(false);
  browser_->resize(640, 560);
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::open(const std::string& path) {
  const QString file = QString::fromStdString(path);
  QFile in(file);
  if (in.open(QIODevice::ReadOnly)) {
    browser_->setSearchPaths(
        {QUrl::fromLocalFile(file).adjusted(QUrl::RemoveFilename).toLocalFile()});
    browser_->setHtml(QString::fromUtf8(in.readAll()));
  } else {
    browser_->setPlainText(
        QStringLiteral("The help file could not be opened:\n%1\n\n%2").arg(file, in.errorString()));
  }
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

}  // namespace platform
