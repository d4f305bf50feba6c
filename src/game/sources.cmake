# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_UI_SOURCES
  src/game/program.cpp
  src/game/form1.cpp
  src/game/pictures.cpp
  src/game/dealboard.cpp
  src/game/gamevalues.cpp
  src/game/letterfinding.cpp
  src/game/letterkeys.cpp
  src/game/ownword.cpp
  src/game/options.cpp
  src/game/lifecycle.cpp
  src/game/spoken.cpp
)
