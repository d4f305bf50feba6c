# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_CORE_SOURCES
  src/board/cells.cpp
  src/board/placement.cpp
  src/board/deal.cpp
  src/board/jump.cpp
)
