// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The faces a rich-text document's text is drawn in: each fragment laid out in its format's font
// and the face read from the glyphs, so a family the machine lacks shows as what is drawn in its
// place.
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <set>

inline std::set<QString> drawnFaces(const QTextDocument& document) {
  std::set<QString> faces;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      QTextLayout layout(fragment.text(),
                         fragment.charFormat().font().resolve(document.defaultFont()));
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns()) faces.insert(run.rawFont().familyName());
    }
  }
  return faces;
}
