#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/desktop_main.h"

int main(int argc, char** argv) {
  // Arguments reach the program as the bytes the system gives; an argument that is not valid
  // UTF-8 matches no option and is ignored.
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return vornik::desktop_main(args);
  } catch (const std::exception& panic) {
    std::fprintf(stderr, "%s\n", panic.what());
    return 101;
  }
}
