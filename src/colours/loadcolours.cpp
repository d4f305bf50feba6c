#include "game/program.h"

void LoadColourSettings(Program&) {}
