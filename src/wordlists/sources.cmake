list(APPEND VELLUMORA_CORE_SOURCES
  src/wordlists/listfile.cpp
)
list(APPEND VELLUMORA_UI_SOURCES
)
