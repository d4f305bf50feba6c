#include "game/program.h"

void Form1::mnushapes_Click() {}
void Form1::mnusound_Click() {}
void Form1::mnudirection_Click() {}
void Form1::mnulevel_Click(int) {}
