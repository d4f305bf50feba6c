# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_UI_SOURCES
  src/platform/accessible.cpp
  src/platform/canvas.cpp
  src/platform/colour.cpp
  src/platform/desktop.cpp
  src/platform/dialogkeys.cpp
  src/platform/form.cpp
  src/platform/graphic.cpp
  src/platform/menu.cpp
  src/platform/lettergrid.cpp
  src/platform/twips.cpp
  src/platform/widgets.cpp
  src/platform/characterlimit.cpp
  src/platform/commondialog.cpp
  src/platform/qtservices.cpp
  src/platform/sound.cpp
  src/platform/helpviewer.cpp
  src/platform/filedrop.cpp
  src/platform/playfolder.cpp
  src/platform/sessionbus.cpp
  src/platform/windowstate.cpp
  src/platform/qttranslation.cpp
  src/platform/boxlifetime.cpp
  src/platform/screenfit.cpp
  src/platform/modalrelay.cpp
)
