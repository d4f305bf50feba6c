// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The common colour dialog control: ShowColor shows the system's colour dialog modally, starting
// from Color; afterwards Color holds the colour chosen, or is unchanged when the player cancelled.
#pragma once

#include <cstdint>

namespace platform {

class Desktop;

class CommonDialog {
 public:
  explicit CommonDialog(Desktop& desktop) : desktop_(desktop) {}
  std::int32_t Color = 0;
  void ShowColor();

 private:
  Desktop& desktop_;
};

}  // namespace platform
