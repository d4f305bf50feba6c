// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: a window of its own that shows a help file's contents topic. Help files are
// HTML, rendered by Qt's rich text.
#pragma once

#include <memory>
#include <string>

class QTextBrowser;

namespace platform {

class HelpViewer {
 public:
  HelpViewer();
  ~HelpViewer();
  // Shows the file's contents, or the viewer's own message when it cannot be read.
  void open(const std::string& path);
  QTextBrowser* window() const { return browser_.get(); }

 private:
  std::unique_ptr<QTextBrowser> browser_;
};

}  // namespace platform
