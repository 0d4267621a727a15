// The self-test's report, its verdict and the checks of one model.
#include <gtest/gtest.h>

#include "data/model_entry.h"
#include "py/value.h"
#include "data/model_index.h"
#include "selftest/report.h"
#include "selftest/run_selftest.h"
#include "selftest/selftest_worker.h"

namespace vornik {
namespace selftest_test {
namespace {

// Walks the text from newline to newline and compares only at the start of a line, so a prefix
// found mid-line is not counted. A last line without a newline still counts, and a closing newline
// adds no empty line after it.
size_t count_lines(const std::string& text, const std::string& start) {
  size_t n = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    if (text.compare(at, start.size(), start) == 0) ++n;
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return n;
}

// The baseline that report_passes accepts: 3 of 3 solved, the failure lists left empty. Tests copy
// it and spoil one field. Routing is left imperfect on purpose, at 2 of 3 read. Entries of rows
// and row_ids pair up by position, so a second row needs a second id.
SelftestReport passing_report() {
  SelftestReport r;
  SelftestRow row;
  row.caps = row.solved = 3;
  row.figures = 5;
  row.caps_with_figures = 3;
  row.ms = 1234.5;
  row.slowest_ms = 800.5;
  row.slowest = "industrial_engineering/ie_eoq";
  r.rows = {row};
  r.row_ids = {"industrial_engineering"};
  r.ask = {3, 2, 3};
  r.math = {3, 3, 4, 2, {}};
  r.seconds = 1.25;
  r.threads = 8;
  return r;
}

// The baseline's times are exact binary halves, so this pins how ties print: 1234.5 gives 1234,
// 800.5 gives 800 and 1.25 gives 1.2, each going to the even digit.
TEST(SelftestReport, LinesInTheirFixedLayout) {
  EXPECT_EQ(banner_line("VORNIK X", 1), "VORNIK X 1.2.0 self-test: 1 models\n");
  EXPECT_EQ(report_lines(passing_report()),
            "model                       caps  solved  figures  explain        ms\n"
            "industrial_engineering         3       3        5        0      1234\n"
            "ASK example_questions=3 read_as_own_capability=2 (66.7%) own_in_top6=3 (100.0%)\n"
            "MATH formulas=3 typeset=3 (100.00%) shown_as_text=0 conditions=4 conditions_with_typeset_math=2 failed=0\n"
            "SUMMARY models=1 capabilities=3 solved=3 not_answered=0 crashed=0 figures=5 (capabilities with figures 3) "
            "figures_not_drawn=0 explained=0 slowest=800ms (industrial_engineering/ie_eoq) total=1.2s threads=8 => PASS\n");
  // 0.125 is exact in binary, a true tie, and goes to the even 0.12. The third argument pads on
  // the left to that width.
  EXPECT_EQ(fixed(0.125, 2), "0.12");
  EXPECT_EQ(fixed(2.5, 0, 9), "        2");
}

// The lists are sized to pass their limits: 45 and 41 entries against 40 printed lines, 25 against
// 20. The three crashes all fit. The totals must come from the whole lists, not from the lines
// printed.
TEST(SelftestReport, LongListsAreCutButCountedInFull) {
  SelftestReport r = passing_report();
  for (int i = 0; i < 45; ++i) r.rows[0].not_answered.push_back("m/k" + std::to_string(i) + ": NEEDS_INPUT x");
  for (int i = 0; i < 41; ++i) r.rows[0].figure_not_drawn.push_back("m/k#" + std::to_string(i));
  for (int i = 0; i < 3; ++i) r.rows[0].crashed.push_back("m/c" + std::to_string(i));
  for (int i = 0; i < 25; ++i) r.math.failures.push_back("m/k: bad");
  const std::string text = report_lines(r);
  EXPECT_EQ(count_lines(text, "  not answered: "), 40u);
  EXPECT_EQ(count_lines(text, "  figure not drawn: "), 40u);
  EXPECT_EQ(count_lines(text, "  crashed: "), 3u);
  EXPECT_EQ(count_lines(text, "  formula not typeset: "), 20u);
  EXPECT_NE(text.find("not_answered=45 crashed=3"), std::string::npos);
  EXPECT_NE(text.find("figures_not_drawn=41"), std::string::npos);
  EXPECT_NE(text.find("failed=25\n"), std::string::npos);
  EXPECT_NE(text.find("=> FAIL\n"), std::string::npos);
}

// With no questions and no formulas the shares would be 0 / 0, which is NaN in floating point;
// they must print as zero, with one decimal for ASK and two for MATH.
TEST(SelftestReport, NoQuestionsGiveZeroPercentages) {
  SelftestReport r = passing_report();
  r.ask = {};
  r.math = {};
  const std::string text = report_lines(r);
  EXPECT_NE(text.find("ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)\n"), std::string::npos);
  EXPECT_NE(text.find("typeset=0 (0.00%)"), std::string::npos);
}

// Each case starts from a fresh baseline, so the one changed field alone explains the verdict.
TEST(SelftestReport, Verdict) {
  EXPECT_TRUE(report_passes(passing_report()));
  SelftestReport unsolved = passing_report();
  // The not_answered list stays empty here: 2 solved of 3 must fail by the counts alone.
  unsolved.rows[0].solved = 2;
  EXPECT_FALSE(report_passes(unsolved));
  SelftestReport crashed = passing_report();
  // The counts still say 3 of 3, so the crash list must fail the run by itself.
  crashed.rows[0].crashed = {"m/k"};
  EXPECT_FALSE(report_passes(crashed));
  SelftestReport undrawn = passing_report();
  undrawn.rows[0].figure_not_drawn = {"m/k#s"};
  EXPECT_FALSE(report_passes(undrawn));
  SelftestReport untypeset = passing_report();
  untypeset.math.failures = {"m/k (condition): bad"};
  EXPECT_FALSE(report_passes(untypeset));
  // Routing never decides the verdict.
  SelftestReport misread = passing_report();
  misread.ask = {3, 0, 0};
  EXPECT_TRUE(report_passes(misread));
  // A capability the walk never reached fails the run, and says which.
  SelftestReport unlisted = passing_report();
  unlisted.rows[0].not_in_index = {"industrial_engineering/ie_eoq"};
  EXPECT_FALSE(report_passes(unlisted));
  EXPECT_NE(report_lines(unlisted).find("  not in the index: industrial_engineering/ie_eoq\n"), std::string::npos);
}

// An empty index gives the walk nothing to solve or time, and the model's 94 capabilities land in
// not_in_index.
TEST(SelftestChecks, AModelMissingFromTheIndexChecksNothingAndFails) {
  const SelftestRow row = check_model(0, BUILTIN_MODELS[0], ModelIndex{});
  EXPECT_EQ(row.caps, 0u);
  EXPECT_EQ(row.solved, 0u);
  EXPECT_EQ(row.ms, 0.0);
  EXPECT_TRUE(row.not_answered.empty() && row.crashed.empty() && row.figure_not_drawn.empty());
  EXPECT_EQ(row.not_in_index.size(), 94u);
  SelftestReport r = passing_report();
  // With 0 solved of 0 the counts agree and the other lists are empty, so not_in_index is what
  // must turn the verdict.
  r.rows = {row};
  EXPECT_FALSE(report_passes(r));
}

TEST(SelftestChecks, OneTopicOfTheRealIndexIsSolvedAndDrawn) {
  IndexModel m = model_index()[0];
  // The model is a copy, so the shared index keeps its topics. The topic is picked by position;
  // the name check below stops the test if the index is reordered.
  m.topics = {m.topics[6]};  // Queueing
  ASSERT_EQ(m.topics[0].name, "Queueing");
  // A key the index lists but the model lacks brings the count to 8 + 1 = 9. It must be reported
  // as not answered, without stopping the other eight.
  m.topics[0].caps.push_back({"ie_no_such_capability", "None", "procedure"});
  const SelftestRow row = check_model(0, BUILTIN_MODELS[0], ModelIndex{m});
  EXPECT_EQ(row.caps, 9u);
  EXPECT_EQ(row.solved, 8u);
  ASSERT_EQ(row.not_answered.size(), 1u);
  EXPECT_EQ(row.not_answered[0], "industrial_engineering/ie_no_such_capability: not in the model's data");
  EXPECT_GE(row.caps_with_figures, 8u);
  EXPECT_GE(row.figures, row.caps_with_figures);
  EXPECT_TRUE(row.figure_not_drawn.empty());
  EXPECT_GT(row.slowest_ms, 0.0);
  EXPECT_EQ(row.slowest.rfind("industrial_engineering/ie_", 0), 0u);
  // The made-up key does not lower this count: only the eight real ones are taken from 94, which
  // leaves 86.
  EXPECT_EQ(row.not_in_index.size(), 94u - 8u);
}

TEST(SelftestRun, AFatalErrorIsPrintedAndExits101) {
  ::testing::internal::CaptureStderr();
  // The lambda returns nothing itself, so without the written int its type would be deduced as
  // void. The panic must come back as code 101, while a plain return value passes through
  // unchanged, as the last check shows.
  EXPECT_EQ(exit_code_of([]() -> int { qz::py_panic("a scoped thread panicked"); }), 101);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "a scoped thread panicked\n");
  EXPECT_EQ(exit_code_of([] { return 1; }), 1);
}

// Zero gives two threads, one and eight stay as they are, and sixteen is held to eight.
TEST(SelftestRun, ThreadCount) {
  EXPECT_EQ(selftest_thread_count(0), 2u);
  EXPECT_EQ(selftest_thread_count(1), 1u);
  EXPECT_EQ(selftest_thread_count(8), 8u);
  EXPECT_EQ(selftest_thread_count(16), 8u);
}

}  // namespace
}  // namespace selftest_test
}  // namespace vornik
