list(APPEND VELLUMORA_CORE_SOURCES
  src/colours/colourfile.cpp
)
list(APPEND VELLUMORA_UI_SOURCES
)
