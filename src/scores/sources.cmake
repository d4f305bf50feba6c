# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_CORE_SOURCES
  src/scores/scorefile.cpp
)
list(APPEND VELLUMORA_UI_SOURCES
  src/scores/formscore.cpp
  src/scores/endgame.cpp
  src/scores/form1_mnuhighscores.cpp
)
