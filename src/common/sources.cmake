# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

list(APPEND VELLUMORA_CORE_SOURCES
  src/common/numtext.cpp
  src/common/records.cpp
  src/common/random.cpp
  src/common/atomicfile.cpp
  src/common/utf8.cpp
  src/common/collation.cpp
  src/common/wavefile.cpp
  src/common/translate.cpp
)
