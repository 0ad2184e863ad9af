// Command line of the game (filled in as the game grows).
#include <cstdio>

int main() {
  std::puts("Dunegrit Motocross Racing");
  return 0;
}
