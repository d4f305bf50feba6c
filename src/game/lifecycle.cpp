#include "game/program.h"

void Form1::Form_Activate() {}
void Form1::Form_Unload() {}
void Form1::mnuexit_Click() {}
