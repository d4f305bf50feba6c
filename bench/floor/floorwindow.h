// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up benchmarks' floor: a plain Qt Widgets window that shows what the main window's
// first paint shows, in the same fonts and places: the menu bar; a client area of the same size
// and background holding the five shapes, the 180 letters of the grid, the frame, the panel's
// boxes with "Score", and the focus mark on the first cell, all drawn with QPainter in one paint
// handler; and a line edit and a push button for the own-word box and "Hide Word".
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "platform/twips.h"

namespace floorwindow {

using platform::rect;
using platform::rectF;

class Client final : public QWidget {
 public:
  explicit Client(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(621, 417);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 255));
    const QColor face = palette().color(QPalette::Button);
    const QColor ink = palette().color(QPalette::WindowText);
    auto box = [&](const QRectF& r, const QColor& fill) {
      p.setPen(ink);
      p.setBrush(fill);
      p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    };
    auto round = [&](const QRectF& r, const QColor& fill) {
      p.setPen(ink);
      p.setBrush(fill);
      p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    };
    box(rectF(7560, 840, 855, 3615), Qt::magenta);
    round(rectF(2520, 3120, 3015, 1095), QColor(255, 255, 128));
    box(rectF(720, 720, 2415, 2535), Qt::red);
    round(rectF(4920, 1920, 2055, 2055), QColor(0, 192, 192));
    box(rectF(2520, 1440, 5175, 615), Qt::blue);

    p.setFont(platform::formsFont(13.5, true));
    p.setPen(ink);
    for (int i = 0; i < 180; ++i) {
      p.drawText(rectF(120 + 600 * (i % 15), 480 + 360 * (i / 15), 615, 375),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("X"));
    }
    p.fillRect(rectF(120, 360, 9000, 0).adjusted(-1.5, -1.5, 1.5, 1.5), ink);
    p.fillRect(rectF(120, 4920, 9000, 0).adjusted(-1.5, -1.5, 1.5, 1.5), ink);
    p.fillRect(rectF(120, 360, 0, 4560).adjusted(-1.5, -1.5, 1.5, 1.5), ink);
    p.fillRect(rectF(9120, 360, 0, 4560).adjusted(-1.5, -1.5, 1.5, 1.5), ink);

    box(rectF(0, 5160, 5295, 615), QColor(192, 192, 192));
    box(rectF(0, 5760, 3615, 510), face);
    box(rectF(3600, 5760, 615, 510), face);
    box(rectF(4200, 5760, 615, 510), face);
    box(rectF(4800, 5760, 525, 510), face);
    box(rectF(5280, 5160, 4095, 1110), face);
    box(rectF(5280, 5760, 4075, 495), face);
    p.setFont(platform::formsFont(18));
    p.drawText(rectF(5400, 5760, 960, 435), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Score"));

    if (hasFocus()) {
      const QRectF first = rectF(120, 480, 615, 375);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.drawRect(first.adjusted(3, 3, -3, -3));
      p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      p.drawRect(first.adjusted(4.5, 4.5, -4.5, -4.5));
    }
  }
};

}  // namespace floorwindow

inline void buildFloor(QWidget& window) {
  using floorwindow::Client;
  using platform::rect;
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
  auto* client = new Client(&window);
  layout->addWidget(client);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* word = new QLineEdit(QStringLiteral("XXXXXXXXXXXX"), client);
  word->setFont(platform::formsFont(12, true));
  word->setAlignment(Qt::AlignCenter);
  word->setMaxLength(12);
  word->setGeometry(rect(5520, 5280, 2295, 420));
  auto* hide = new QPushButton(QStringLiteral("Hide Word"), client);
  hide->setFont(platform::standardFont());
  hide->setAutoDefault(false);
  hide->setGeometry(rect(7920, 5280, 1215, 420));
  // The grid takes the focus first, before the own-word box.
  client->setFocus();
}
