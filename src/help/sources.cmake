list(APPEND VELLUMORA_UI_SOURCES
  src/help/form1_help.cpp
)
