#pragma once
// The self-test's report: the lines it writes to standard output and its verdict.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "selftest/selftest_worker.h"

namespace vornik {

struct AskCounts {
  unsigned example_questions = 0;
  unsigned read_as_own_capability = 0;
  unsigned own_in_top6 = 0;
};

struct MathCounts {
  unsigned formulas = 0;
  unsigned typeset = 0;
  unsigned conditions = 0;
  unsigned conditions_with_typeset_math = 0;
  std::vector<std::string> failures;
};

// Everything after the banner.
struct SelftestReport {
  std::vector<SelftestRow> rows;  // sorted by model_index
  std::vector<std::string> row_ids;  // the model id of each row
  AskCounts ask;
  MathCounts math;
  double seconds = 0.0;
  unsigned threads = 0;
};

// "{title} 1.2.0 self-test: {models} models\n"
std::string banner_line(std::string_view title, size_t models);
// The lines after the banner, ending with the SUMMARY line and its verdict.
std::string report_lines(const SelftestReport& report);
// PASS: every capability solved, none crashed, every figure drawn, no formula failed to typeset,
// and every capability of each model in the walked key set.
bool report_passes(const SelftestReport& report);

// A double in fixed notation with `decimals` digits, the nearest decimal to its exact value (an
// exact half to even), padded on the left to `width`.
std::string fixed(double v, int decimals, size_t width = 0);

}  // namespace vornik
