#include "platform/twips.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

// The face to use for a named one: itself where the machine has it, else a sans-serif face of
// similar widths, else the system's own sans-serif.
QString resolve(const QString& family) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& candidate :
       {family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}) {
    if (installed.contains(candidate)) return candidate;
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QFont font(const QString& family, double points, bool bold) {
  QFont f;
  f.setFamily(resolve(family));
  f.setStyleHint(QFont::SansSerif);
  // Pixel sizes keep text in proportion to the twips layout whatever the screen's dpi.
  f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
  f.setBold(bold);
  return f;
}

QFont standardFont() {
  return font(QStringLiteral("MS Sans Serif"), 8.25);
}

}  // namespace platform
