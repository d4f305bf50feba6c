list(APPEND VELLUMORA_UI_SOURCES
  src/platform/canvas.cpp
  src/platform/colour.cpp
  src/platform/desktop.cpp
  src/platform/form.cpp
  src/platform/graphic.cpp
  src/platform/menu.cpp
  src/platform/textrun.cpp
  src/platform/twips.cpp
  src/platform/widgets.cpp
  src/platform/characterlimit.cpp
  src/platform/commondialog.cpp
  src/platform/qtservices.cpp
  src/platform/sound.cpp
  src/platform/helpviewer.cpp
  src/platform/filedrop.cpp
)
