// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/commondialog.h"

#include "platform/desktop.h"

namespace platform {

void CommonDialog::ShowColor() {
  if (const auto chosen = desktop_.services().chooseColour(Color)) Color = *chosen;
}

}  // namespace platform
