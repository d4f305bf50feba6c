// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Files dropped from the desktop onto a form's window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;

// From now until the form is unloaded, files dropped on its window (anywhere on it, controls
// included) are handed to the handler as local paths, in the order the drop lists them. The
// handler runs once the drop has ended, so it may open message boxes while the file manager that
// dragged the files is no longer waiting. Drops holding no local file are refused.
void acceptFileDrops(Form& form, std::function<void(const std::vector<std::string>&)> handler);

}  // namespace platform
