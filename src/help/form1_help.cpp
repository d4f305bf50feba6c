#include "game/program.h"

void Form1::mnucontents_Click() {}
void Form1::mnuabout_Click() {}
