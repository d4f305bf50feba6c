#include "platform/twips.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

QFont font(const QString& family, double points, bool bold) {
  QFont f;
  if (QFontDatabase::families().contains(family)) {
    f.setFamily(family);
  } else {
    f.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    f.setStyleHint(QFont::SansSerif);
  }
  // Pixel sizes keep text in proportion to the twips layout whatever the screen's dpi.
  f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
  f.setBold(bold);
  return f;
}

QFont standardFont() {
  return font(QStringLiteral("MS Sans Serif"), 8.25);
}

}  // namespace platform
