// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makeicon: writes the game's eye as the desktop's icon files, from the drawing the window uses.
//   makeicon <hicolor folder> <icon name> <size>...
// Writes <folder>/scalable/apps/<name>.svg and <folder>/<size>x<size>/apps/<name>.png for each
// size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "game/pictures.h"

namespace {

// The square, in drawing units, that both writers map onto the whole icon: writeSvg as its view
// box, writePng through its scale.
constexpr double kSide = 32.0;

// mkpath also makes missing parents and succeeds when the folder already exists, so a repeated run
// works.
bool makeFolder(const QString& path) {
  if (QDir().mkpath(path)) return true;
  std::fprintf(stderr, "makeicon: cannot create %s\n", qPrintable(path));
  return false;
}

bool writeSvg(const QString& folder, const QString& name) {
  const QString dir = folder + QStringLiteral("/scalable/apps");
  if (!makeFolder(dir)) return false;
  const QString path = dir + '/' + name + QStringLiteral(".svg");
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(256, 256));
  // Maps 32 units onto 256, so one drawing unit spans 8 and drawEye needs no scaling here.
  svg.setViewBox(QRectF(0, 0, kSide, kSide));
  svg.setTitle(QStringLiteral("Vellumora"));
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
    return false;
  }
  p.setRenderHint(QPainter::Antialiasing);
  pictures::drawEye(p);
  return p.end();
}

bool writePng(const QString& folder, const QString& name, int side) {
  // One arg() fills both %1 marks: 48 gives /48x48/apps.
  const QString dir = folder + QStringLiteral("/%1x%1/apps").arg(side);
  if (!makeFolder(dir)) return false;
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels; without this, whatever the eye leaves uncovered would
  // be garbage.
  image.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is saved.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // kSide is a double, so the division keeps fractions: side 48 scales by 1.5, side 16 by 0.5.
    p.scale(side / kSide, side / kSide);
    pictures::drawEye(p);
  }
  const QString path = dir + '/' + name + QStringLiteral(".png");
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: makeicon <hicolor folder> <icon name> <size>...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  if (!writeSvg(folder, name)) return 1;
  // Sizes are checked as they are reached, so a bad one exits with 2 but leaves the SVG and
  // earlier PNGs written.
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || side < 1 || side > 1024) {
      std::fprintf(stderr, "makeicon: bad size %s\n", argv[i]);
      return 2;
    }
    if (!writePng(folder, name, side)) return 1;
  }
  return 0;
}
