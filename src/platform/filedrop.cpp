// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/form.h"

namespace platform {

namespace {

// Puts an event filter on a form's window that accepts drags carrying local files. The paths are
// copied out of the mime data during the drop, then reach the handler from the event loop through
// the desktop's dispatch. Other URLs are skipped, so a mixed drop yields just its local files.
std::vector<std::string> localFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  }
  return paths;
}

// Lives as a child of the form's window, so it goes with the window when the form unloads.
class DropFilter final : public QObject {
 public:
  DropFilter(Form& form, std::function<void(const std::vector<std::string>&)> handler)
      : QObject(form.window()), form_(form), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // Both drag events derive from QDropEvent, so one cast serves the two cases.
        auto* drag = static_cast<QDropEvent*>(event);
        if (!localFiles(drag->mimeData()).empty()) drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths = localFiles(drop->mimeData());
        if (paths.empty()) return true;
        drop->acceptProposedAction();
        // With the filter as context, Qt discards the pending call if the filter is destroyed
        // first.
        QTimer::singleShot(0, this, [this, paths = std::move(paths)] {
          form_.desktop().dispatch([this, &paths] { handler_(paths); });
        });
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  Form& form_;
  std::function<void(const std::vector<std::string>&)> handler_;
};

}  // namespace

void acceptFileDrops(Form& form, std::function<void(const std::vector<std::string>&)> handler) {
  QWidget* window = form.window();
  window->setAcceptDrops(true);
  // The window owns the filter as its QObject parent. After a second call the newer filter runs
  // first and consumes the drops, so the earlier handler gets none.
  window->installEventFilter(new DropFilter(form, std::move(handler)));
}

}  // namespace platform
