#include "game/program.h"

void Form1::mnufontcolor_Click() {}
void Form1::mnubackcolor_Click() {}
