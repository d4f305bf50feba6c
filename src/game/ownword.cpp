#include "game/program.h"

void Form1::Command2_Click() {}
void Form1::Text1_GotFocus() {}
