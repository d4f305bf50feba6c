# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_CORE_SOURCES
  src/help/helpfile.cpp
)
list(APPEND VELLUMORA_UI_SOURCES
  src/help/form1_help.cpp
)
