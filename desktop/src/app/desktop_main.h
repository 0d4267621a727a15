#pragma once
#include <string>
#include <vector>

namespace vornik {

// The program: reads the arguments after the program's path and gives the exit code.
int desktop_main(const std::vector<std::string>& args);

}  // namespace vornik
