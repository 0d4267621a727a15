// Property: every output that fits in a double is given, to its 12 shown digits, where the
// intermediate values of its formula leave the float range, vanish below it or cancel: six
// standard deviations past 1.8e308 beside a width that fits, sums of data near 1e308, a mean of
// 1e20, -1e20 and 5, queue waits whose Lq falls below the range, a Weibull z of 1e600, positional
// weights of 1e-300 beside 1e300, the idle time of a line at a cycle near 1e300, running sums of
// errors of 2 x 1.797e308. The reference is python3 in exact fractions and 60-digit decimals
// (float_range_intermediates_reference.h). A table of the cases met so far, then cases generated
// of each kind. Where the reference says an output passes the float range, the answer must be a
// refusal that names an input, or the engine's "did not pass the checks" — never the defect
// answer, never an infinity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "engine/finish.h"
#include "float_range_intermediates_reference.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "python_reference.h"
#include "tally.h"
#include "test_seed.h"

namespace float_range_intermediates_test {

namespace {

using ie::testing::exact_list;
using ie::testing::exact_text;
using qz::json::Value;

struct Request {
  std::string key, inputs;
};

// clang-format off
const Request kTable[] = {
  {"ie_process_capability", R"({"usl":1e308,"lsl":0,"mean":5e307,"sd":4e307})"},
  {"ie_process_capability", R"({"usl":1e308,"lsl":-1e308,"mean":0,"sd":1e300})"},
  {"ie_process_capability", R"({"usl":1e-300,"lsl":-1e-300,"mean":0,"sd":1e300})"},
  {"ie_process_performance", R"({"data":[1e308,1.5e308,1.7e308],"usl":1.79e308,"lsl":0})"},
  {"ie_process_performance", R"({"data":[1e20,-1e20,5],"usl":10.6,"lsl":9.4})"},
  {"ie_process_performance", R"({"data":[1e300,-1e300],"usl":10.6,"lsl":9.4})"},
  {"ie_process_performance", R"({"data":[1.0000000000000148e16,-9999999999999852],"usl":149.13,"lsl":147.47})"},
  {"ie_cpm_taguchi", R"({"usl":1e308,"lsl":-1e308,"mean":0,"sd":1e307,"target":0})"},
  {"ie_md1_queue", R"({"arrival_rate":2e-200,"service_rate":3})"},
  {"ie_mg1_queue", R"({"arrival_rate":5e-201,"mean_service_time":1.5,"sd_service_time":1})"},
  {"ie_mm1k_queue", R"({"arrival_rate":4e-200,"service_rate":3,"capacity":5})"},
  {"ie_mm1k_queue", R"({"arrival_rate":1e-300,"service_rate":1e300,"capacity":5})"},
  {"ie_mm1k_queue", R"({"arrival_rate":1e300,"service_rate":1e-300,"capacity":5})"},
  {"ie_mmc_queue", R"({"arrival_rate":1e-99,"service_rate":4,"servers":3})"},
  {"ie_mmc_queue", R"({"arrival_rate":1e308,"service_rate":1e306,"servers":180})"},
  {"ie_weibull_reliability", R"({"shape":0.01,"scale":1e-300,"time":1e300})"},
  {"ie_weibull_reliability", R"({"shape":3,"scale":1e100,"time":1e300})"},
  {"ie_ranked_positional_weight", R"({"task_times":[1e300,1e-300,2e-300,3e-300],"precedence":[[1,2],[2,3],[3,4]],"cycle_time":1.5e300})"},
  {"ie_ranked_positional_weight", R"({"task_times":[1e300,1e-300,2e-300,3e-300],"precedence":[],"cycle_time":1.5e300})"},
  {"ie_largest_candidate_rule", R"({"task_times":[1e300,9.99999999998e299],"precedence":[],"cycle_time":1e300})"},
  {"ie_largest_candidate_rule", R"({"task_times":[1e100,9.99999999998e99],"precedence":[],"cycle_time":1e100})"},
  {"ie_line_efficiency", R"({"task_times":[1e300,9.99999999998e299],"cycle_time":1e300,"stations":2})"},
  {"ie_tracking_signal", R"({"actual":[1.7976931348623157e308,1.7976931348623157e308,1.7976931348623157e308],"forecast":[0,0,0]})"},
  {"ie_tracking_signal", R"({"actual":[1.7976931348623157e308,-1.7976931348623157e308],"forecast":[-1.7976931348623157e308,1.7976931348623157e308]})"},
  {"ie_exponential_smoothing", R"({"data":[1e308,-1e308],"alpha":0.5})"},
  {"ie_seasonal_index", R"({"data":[[1e308,1e308],[1e308,1e308]]})"},
};
// clang-format on

// Generated requests of every kind: each draws magnitudes across the float range where the
// formula's intermediates leave it while its results (mostly) fit.
std::vector<Request> generated(uint64_t s, int per_kind) {
  qz::testing::Lcg lcg{s};
  auto u = [&](double lo, double hi) { return lo + (hi - lo) * lcg.next(); };
  auto mag = [&](double lo, double hi) { return u(1.0, 10.0) * std::pow(10.0, std::floor(u(lo, hi))); };
  auto sign = [&] { return lcg.next() < 0.5 ? -1.0 : 1.0; };
  auto num = [](double x) { return exact_text(x); };
  auto list = [](const std::vector<double>& xs) { return "[" + exact_list(xs) + "]"; };
  auto normal = [](std::initializer_list<double> xs) {
    for (double x : xs)
      if (!std::isnormal(x)) return false;
    return true;
  };
  std::vector<Request> out;
  for (int i = 0; i < per_kind; ++i) {
    {  // Six sds past the range beside a width that fits, or a width past it.
      const double sd = mag(-300, 308), lsl = sign() * mag(-300, 307);
      const double usl = lsl + (i % 2 ? mag(-300, 307) : sd * u(0.5, 3));
      const double mean = lsl + (usl - lsl) * u(-0.5, 1.5);
      if (std::isfinite(usl) && std::isfinite(mean) && usl > lsl)
        out.push_back({"ie_process_capability",
                       "{\"usl\":" + num(usl) + ",\"lsl\":" + num(lsl) + ",\"mean\":" + num(mean) + ",\"sd\":" + num(sd) + "}"});
    }
    {  // Data whose sums pass the range, or cancel to a small mean beside large values.
      std::vector<double> data;
      const double centre = sign() * mag(-300, 308), spread = mag(-300, 308);
      const int n = 2 + i % 5;
      for (int k = 0; k < n; ++k) data.push_back(i % 3 == 0 ? sign() * mag(-300, 308) : centre + spread * u(-1, 1));
      const double lsl = sign() * mag(-300, 307), usl = lsl + std::max(mag(-300, 307), std::fabs(lsl) * u(1e-9, 2));
      bool finite = std::isfinite(usl) && usl > lsl;
      for (double x : data) finite = finite && std::isfinite(x);
      if (finite && data[0] != data[1])
        out.push_back({"ie_process_performance", "{\"data\":" + list(data) + ",\"usl\":" + num(usl) + ",\"lsl\":" + num(lsl) + "}"});
    }
    {  // Queues whose load is far below 1, at rates anywhere in the range (every rate normal).
      const double lam = mag(-300, 300), rho = mag(-290, -1), mu = lam / rho;
      if (normal({lam, mu}))
        out.push_back({"ie_md1_queue", "{\"arrival_rate\":" + num(lam) + ",\"service_rate\":" + num(mu) + "}"});
      const double es = rho / lam, sd = es * u(0.1, 3);
      if (normal({es, sd}))
        out.push_back({"ie_mg1_queue", "{\"arrival_rate\":" + num(lam) + ",\"mean_service_time\":" + num(es) +
                                            ",\"sd_service_time\":" + num(sd) + "}"});
      out.push_back({"ie_mm1k_queue", "{\"arrival_rate\":" + num(mag(-300, 300)) + ",\"service_rate\":" + num(mag(-300, 300)) +
                                          ",\"capacity\":" + std::to_string(1 + i % 8) + "}"});
      const int c = 1 + i % 6;
      const double per_server = lam / (c * mag(-100, -1));
      if (normal({per_server}))
        out.push_back({"ie_mmc_queue", "{\"arrival_rate\":" + num(lam) + ",\"service_rate\":" + num(per_server) +
                                           ",\"servers\":" + std::to_string(c) + "}"});
    }
    {  // A Weibull z far outside the range; the mean life kept within it.
      const double shape = u(0.05, 5), scale = mag(-300, 300), time = mag(-300, 300);
      if (std::log10(scale) + std::lgamma(1 + 1 / shape) / std::log(10.0) < 300)
        out.push_back({"ie_weibull_reliability",
                       "{\"shape\":" + num(shape) + ",\"scale\":" + num(scale) + ",\"time\":" + num(time) + "}"});
    }
    {  // Data near the top of the range: differences and running sums past it.
      std::vector<double> a, f, d;
      const int n = 2 + i % 4;
      for (int k = 0; k < n; ++k) {
        a.push_back(sign() * mag(305, 308));
        f.push_back(sign() * mag(305, 308));
        d.push_back(sign() * mag(305, 308));
      }
      out.push_back({"ie_tracking_signal", "{\"actual\":" + list(a) + ",\"forecast\":" + list(f) + "}"});
      out.push_back({"ie_exponential_smoothing", "{\"data\":" + list(d) + ",\"alpha\":" + num(u(0.05, 1)) + "}"});
      std::string rows;
      for (int y = 0; y < 2 + i % 3; ++y) {
        std::vector<double> row;
        for (int k = 0; k < 2 + i % 4; ++k) row.push_back(mag(306, 308));
        rows += (rows.empty() ? "" : ",") + list(row);
      }
      out.push_back({"ie_seasonal_index", "{\"data\":[" + rows + "]}"});
    }
    {  // Tasks of 1e-300 beside tasks near the cycle time, at cycles near the top of the range.
      const double cycle = mag(250, 307);
      std::vector<double> t = {cycle * u(0.3, 1), mag(-300, -250), cycle * u(0.3, 1), mag(-300, -250)};
      const std::string chain = i % 2 ? "[[1,2],[2,3],[3,4]]" : "[[2,1],[4,3]]";
      out.push_back({"ie_ranked_positional_weight",
                     "{\"task_times\":" + list(t) + ",\"precedence\":" + chain + ",\"cycle_time\":" + num(cycle) + "}"});
      out.push_back({"ie_largest_candidate_rule",
                     "{\"task_times\":" + list(t) + ",\"precedence\":[],\"cycle_time\":" + num(cycle) + "}"});
    }
  }
  return out;
}

// Whether a shown value is the reference's: lists item by item; a reference below the normal
// range keeps fewer than 12 digits, and only a value as small is asked of it.
bool holds(const Value& got, const Value& want) {
  if (want.is_array()) {
    if (!got.is_array() || got.items().size() != want.items().size()) return false;
    for (size_t i = 0; i < want.items().size(); ++i)
      if (!holds(got.items()[i], want.items()[i])) return false;
    return true;
  }
  if (!got.is_number() || !want.is_number()) return false;
  const double g = *got.as_double(), w = *want.as_double();
  if (std::fabs(w) < 0x1p-1022) return std::fabs(g) <= 0x1p-1022;
  return ie::testing::holds_12_digits(g, w);
}

bool past_the_range(const Value& v) {
  if (v.is_array()) {
    for (const Value& x : v.items())
      if (past_the_range(x)) return true;
    return false;
  }
  return v.is_string();
}

bool names_an_input(const std::string& key, const std::string& message) {
  const qz::ProcedureRecord* rec = qz::find_procedure(ie::ie_model().procedures, key);
  for (const auto& in : rec->inputs)
    if (message.find(in.symbol) != std::string::npos) return true;
  return false;
}

// Solves each request, asks the reference for it, and holds the answer to it.
void hold_to_reference(const std::vector<Request>& requests, const char* what) {
  std::vector<qz::Answer> answers;
  std::string input;
  for (const Request& r : requests) {
    answers.push_back(ie::testing::solve_with(r.key, r.inputs));
    std::string stations = "0";
    for (const qz::ValueRow& row : answers.back().values)
      if (row.name == "stations") stations = qz::json::write(row.value);
    if (r.key == "ie_line_efficiency") stations = qz::json::write(*qz::json::parse(r.inputs).value().find("stations"));
    input += "{\"key\":\"" + r.key + "\",\"inputs\":" + r.inputs + ",\"stations\":" + stations + "}\n";
  }
  auto lines = qz::testing::run_python(ie::testing::kIntermediatesPython, input);
  ASSERT_TRUE(lines && lines->size() == requests.size());
  qz::testing::Tally tally(40);
  for (size_t i = 0; i < requests.size(); ++i) {
    const Request& r = requests[i];
    const qz::Answer& a = answers[i];
    const std::string request = r.key + " " + r.inputs;
    auto want = qz::json::parse((*lines)[i]);
    ASSERT_TRUE(want.is_ok()) << (*lines)[i];
    bool fits = true;
    for (const qz::json::Member& m : want.value().members()) fits = fits && !past_the_range(m.value);
    if (!fits) {
      const bool truthful = (a.outcome == "INVALID_INPUT" && names_an_input(r.key, a.message)) ||
                            (a.outcome == "INTERNAL_ERROR" && a.message == qz::kUncheckedMessage);
      tally(truthful, request + ": an output past the float range answered " + a.outcome + " " + a.message);
      continue;
    }
    if (a.outcome != "SOLVED") {
      tally(false, request + ": " + a.outcome + " " + a.message);
      continue;
    }
    std::string wrong;
    for (const qz::json::Member& m : want.value().members()) {
      const qz::ValueRow* row = nullptr;
      for (const qz::ValueRow& v : a.values)
        if (v.name == m.key) row = &v;
      if (!row) wrong += " no " + m.key + ";";
      else if (!holds(row->value, m.value))
        wrong += " " + m.key + " " + qz::json::write(row->value) + ", reference " + qz::json::write(m.value) + ";";
    }
    tally(wrong.empty(), request + ":" + wrong);
  }
  tally.report(what);
}

TEST(FloatRangeIntermediates, TheCasesMetAnswerAsTheReference) {
  hold_to_reference(std::vector<Request>(std::begin(kTable), std::end(kTable)), "cases met");
}

TEST(FloatRangeIntermediates, GeneratedCasesAnswerAsTheReference) {
  const uint64_t s = qz::testing::test_seed("QZ_FLOAT_RANGE_SEED", 57);
  std::vector<Request> all = generated(s, 24), walked;
  for (size_t i = 0; i < all.size(); ++i)
    if (qz::walked_here(i, 7)) walked.push_back(all[i]);
  hold_to_reference(walked, "generated cases");
}

// Results past the float range met where a whole number or a quotient is taken: each answer is
// the engine's "did not pass the checks" (or a refusal naming an input), as an infinite output's
// is, never the defect answer.
TEST(FloatRangeIntermediates, ResultsPastTheRangeAreNotDefects) {
  // clang-format off
  const Request past[] = {
    {"ie_takt_time", R"({"available_time":1,"demand":1e300,"total_task_time":1e10})"},  // 1e310 stations
    {"ie_kanban_count", R"({"demand_rate":1e308,"lead_time":10,"container_size":1e-10})"},  // 1e319 kanbans
    {"ie_inventory_turnover", R"({"cost_of_goods_sold":1e308,"average_inventory":1e-10})"},  // turns of 1e318
    {"ie_work_sampling_sample_size", R"({"proportion":0.5,"accuracy":1e-170,"confidence":0.95})"},  // 1e340
    {"ie_time_study_sample_size", R"({"mean":1e-300,"sd":1e300,"accuracy":0.5,"confidence":0.95})"},  // 1e1200
    {"ie_line_efficiency", R"({"task_times":[1e308,1e308],"cycle_time":1.1e308,"stations":3})"},  // 2e308 of work
    {"ie_weber_location", R"({"x":[0,1.1235582092889474e308,5.617791046444737e307,2.247116418577895e307],"y":[0,0,8.98846567431158e307,6.741349255733685e307],"weights":[1,1,1,1]})"},
  };
  // clang-format on
  qz::testing::Tally tally;
  for (const Request& r : past) {
    const qz::Answer a = ie::testing::solve_with(r.key, r.inputs);
    const bool truthful = (a.outcome == "INVALID_INPUT" && names_an_input(r.key, a.message)) ||
                          (a.outcome == "INTERNAL_ERROR" && a.message == qz::kUncheckedMessage);
    tally(truthful, r.key + " " + r.inputs + ": " + a.outcome + " " + a.message);
  }
  tally.report("results past the range");
}

// A result that does not fit, where the engine would have shown 0 for a true non-zero value or
// an MTBF bound failed its check: refused, naming the input and the output it concerns (its key,
// or the key's words).
TEST(FloatRangeIntermediates, ResultsThatDoNotFitAreRefusedByName) {
  struct Case {
    std::string key, inputs, output;
  };
  // clang-format off
  const Case cases[] = {
    {"ie_learning_rate_from_two_units", R"({"unit1":1,"time1":1.7976931348623157e308,"unit2":2,"time2":5e-324})", "learning_rate"},  // 2^-2098
    {"ie_learning_rate_from_two_units", R"({"unit1":1,"time1":1e308,"unit2":1.0000000000000002,"time2":1})", "learning_rate"},  // b of -3e18
    {"ie_learning_curve_fit", R"({"units":[1,2],"times":[1.7976931348623157e308,5e-324]})", "learning_rate"},
    {"ie_learning_curve_fit", R"({"units":[1,2,3],"times":[1e-300,1e-300,1e-300]})", ""},  // fits: solved
    {"ie_work_sampling_sample_size", R"({"proportion":0.5,"accuracy":0.1,"confidence":5e-324})", "exact"},  // about 4e-647
    {"ie_time_study_sample_size", R"({"mean":1e300,"sd":1e-300,"accuracy":0.5,"confidence":0.95})", "exact"},  // about 4e-1200
    {"ie_mtbf_confidence", R"({"total_time":1.7e308,"failures":1,"confidence":0.999999,"test":"time"})", "upper_two_sided"},
    {"ie_mtbf_confidence", R"({"total_time":1.7e308,"failures":1,"confidence":1e-300,"test":"time"})", "lower_one_sided"},
    {"ie_mtbf_confidence", R"({"total_time":1e308,"failures":3,"confidence":1e-200,"test":"failure"})", "lower_one_sided"},
  };
  // clang-format on
  qz::testing::Tally tally;
  for (const Case& c : cases) {
    const qz::Answer a = ie::testing::solve_with(c.key, c.inputs);
    const std::string said = c.key + " " + c.inputs + ": " + a.outcome + " " + a.message;
    if (c.output.empty()) {
      tally(a.outcome == "SOLVED", said);
      continue;
    }
    std::string words = c.output;
    std::replace(words.begin(), words.end(), '_', ' ');
    const bool names_output = a.message.find(c.output) != std::string::npos ||
                              a.message.find(words) != std::string::npos;
    tally(a.outcome == "INVALID_INPUT" && names_an_input(c.key, a.message) && names_output, said);
  }
  tally.report("results that do not fit");
}

// A coefficient of variation below the float range beside an accuracy as small: the exact size
// (z 1e-30 / (1e300 x 1e-300))^2 fits and is given, not 0 (z = Phi^-1(0.975) and the size from
// mpmath at 40 digits).
TEST(FloatRangeIntermediates, TimeStudySizeOfAVanishingSpreadIsGiven) {
  const qz::Answer a = ie::testing::solve_with(
      "ie_time_study_sample_size", R"({"mean":1e300,"sd":1e-30,"accuracy":1e-300,"confidence":0.95})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  const qz::ValueRow* exact = nullptr;
  for (const qz::ValueRow& row : a.values)
    if (row.name == "exact") exact = &row;
  ASSERT_NE(exact, nullptr);
  EXPECT_TRUE(ie::testing::holds_12_digits(*exact->value.as_double(), 3.841458820694125958e-60))
      << qz::json::write(exact->value);
}

}  // namespace

}  // namespace float_range_intermediates_test
