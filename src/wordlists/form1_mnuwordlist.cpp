#include "game/program.h"

void Form1::mnuwordlist_Click() {}
