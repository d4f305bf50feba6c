# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_CORE_SOURCES
  src/wordlists/listfile.cpp
  src/wordlists/listname.cpp
  src/wordlists/keptword.cpp
  src/wordlists/textlist.cpp
  src/wordlists/textbytes.cpp
)
list(APPEND VELLUMORA_UI_SOURCES
  src/wordlists/formwordlist.cpp
  src/wordlists/form1_mnuwordlist.cpp
  src/wordlists/formwordlist_drop.cpp
)
