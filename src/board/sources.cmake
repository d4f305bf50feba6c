list(APPEND VELLUMORA_CORE_SOURCES
  src/board/cells.cpp
  src/board/placement.cpp
  src/board/deal.cpp
)
