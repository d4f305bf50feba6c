// The start-up benchmarks' floor: the main window's menu bar over a client area of the same size
// and background, nothing on it, in plain Qt Widgets.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

inline void buildFloor(QWidget& window) {
  window.setWindowTitle(QStringLiteral("Vellumora"));
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(&window);
  bar->setNativeMenuBar(false);
  layout->setMenuBar(bar);
  // As on the main window: a leading '*' marks an entry that starts with a check mark; only those
  // are checkable.
  const std::vector<std::pair<const char*, std::vector<const char*>>> menus = {
      {"&File", {"Word Lists", "High Scores", "-", "Exit"}},
      {"&Options", {"*Shapes", "*Sound", "Direction", "-", "Font Color", "Back Color"}},
      {"&Skill Level", {"Level 1", "Level 2", "Level 3", "*Level 4"}},
      {"&Help", {"Contents", "About"}},
  };
  for (const auto& [title, entries] : menus) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    for (const char* entry : entries) {
      if (std::string(entry) == "-") {
        menu->addSeparator();
      } else if (entry[0] == '*') {
        QAction* action = menu->addAction(QString::fromUtf8(entry + 1));
        action->setCheckable(true);
        action->setChecked(true);
      } else {
        menu->addAction(QString::fromUtf8(entry));
      }
    }
  }
  auto* client = new QWidget(&window);
  client->setFixedSize(621, 417);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 255));
  client->setPalette(palette);
  layout->addWidget(client);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
