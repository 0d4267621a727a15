#pragma once
// The lines of a text file (a reference lexicon: WordNet's indexes, GNU units' definitions); none
// when it cannot be read, which a test sees as too few lines.
#include <fstream>
#include <string>
#include <vector>

namespace qz::testing {

inline std::vector<std::string> file_lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace qz::testing
