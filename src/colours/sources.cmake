# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_CORE_SOURCES
  src/colours/colourfile.cpp
)
list(APPEND VELLUMORA_UI_SOURCES
  src/colours/formfont.cpp
  src/colours/loadcolours.cpp
  src/colours/form1_mnucolours.cpp
)
