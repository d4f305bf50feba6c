#include <cstdio>
int main() { std::puts("Vellumora"); }
