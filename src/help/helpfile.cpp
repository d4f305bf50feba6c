// SPDX-FileCopyrightText: 2027 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpfile.h"

#include <filesystem>
#include <system_error>

#include "common/translate.h"

namespace help {

std::string helpFile(const std::string& folder) {
  // The separator is always added, so the root folder "/" gives "//Help.Hlp", which names the
  // same file.
  for (const std::string& language : i18n::languages()) {
    const std::string path = folder + "/Help." + language + ".Hlp";
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return folder + "/" + "Help.Hlp";
}

}  // namespace help
