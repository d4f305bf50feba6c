#include "game/program.h"

void EndGame(Program&) {}
