#include "game/program.h"

void Form1::DealBoard() {}
