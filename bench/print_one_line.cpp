// The floor for a command-line program's start: a plain C++ program that prints one line. murvel's
// commands are timed as whole processes against it.
#include <iostream>

int main() {
  std::cout << "size 9 x 9\n";
  return 0;
}
