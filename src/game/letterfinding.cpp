#include "game/program.h"

void Form1::Label1_Click(int) {}
