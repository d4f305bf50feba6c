#include "game/program.h"

void Form1::mnuhighscores_Click() {}
