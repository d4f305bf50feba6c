// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A button with the focus shows it, however the focus came to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "platform/colour.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/widgets.h"
#include "scripted.h"
#include "whiteform.h"

namespace {

struct ButtonControls {
  explicit ButtonControls(platform::Form& form) : First(form), Second(form) {
    First.move(300, 300, 1935, 375);
    First.setCaption("OK");
    Second.move(300, 900, 1935, 375);
    Second.setCaption("Exit");
  }
  platform::Button First, Second;
};

class ButtonFocus : public testing::Test {
 protected:
  ButtonFocus() {
    form.show();
    form.window()->activateWindow();
    QApplication::processEvents();
  }
  QWidget* first() { return form->First.widget(); }

  // The first button as drawn at `ratio` device pixels per logical pixel.
  QImage drawn(qreal ratio) {
    QImage image(first()->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    first()->render(&image);
    return image;
  }

  ScriptedServices services;
  platform::Desktop desktop{services, "lumenquill"};
  WhiteForm<ButtonControls> form{desktop, 4500, 1500};
};

// The mark must stand out from the face the way text does: some pixel of the focused button
// differs from the same pixel without the focus by a contrast of at least 3.
TEST_F(ButtonFocus, TheFocusedButtonShowsAMarkThatStandsOutInTheLightTheme) {
  ASSERT_EQ(QApplication::palette().color(QPalette::Button),
            platform::lightPalette().color(QPalette::Button));
  const Qt::FocusReason reasons[] = {Qt::TabFocusReason, Qt::OtherFocusReason, Qt::MouseFocusReason,
                                     Qt::ActiveWindowFocusReason};
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    for (const Qt::FocusReason reason : reasons) {
      SCOPED_TRACE("ratio " + std::to_string(ratio) + " reason " + std::to_string(reason));
      form->Second.widget()->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      const QImage plain = drawn(ratio);
      first()->setFocus(reason);
      QApplication::processEvents();
      ASSERT_TRUE(first()->hasFocus());
      const QImage marked = drawn(ratio);
      double strongest = 1;
      for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
          strongest = std::max(strongest,
                               platform::contrast(plain.pixelColor(x, y), marked.pixelColor(x, y)));
        }
      }
      EXPECT_GE(strongest, 3.0);
    }
  }
}

}  // namespace
