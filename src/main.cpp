#include <cstdio>
int main() { std::puts("bastion-blast"); return 0; }
