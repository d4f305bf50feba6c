// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare form for the platform layer's drawing tests: a white client area of a given size.
#pragma once

#include "platform/form.h"

template <class Controls>
class WhiteForm final : public platform::FormOf<Controls> {
 public:
  // The client area's size in twips.
  WhiteForm(platform::Desktop& desktop, int width, int height)
      : platform::FormOf<Controls>(desktop, "WhiteForm"), width_(width), height_(height) {}

 protected:
  platform::WindowStyle style() const override {
    platform::WindowStyle s;
    s.caption = "Test";
    s.clientWidth = width_;
    s.clientHeight = height_;
    s.backColour = 0x00FFFFFF;
    return s;
  }

 private:
  int width_, height_;
};
