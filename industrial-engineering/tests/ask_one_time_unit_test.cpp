// Rates and times of one question stated in different units of time, for inputs that take any unit
// of time the same for all: generated questions whose second value is stated in another unit than
// the first. Where the two units convert exactly (by GNU units' own factors, within seconds to
// weeks or within months to years), the answer equals the answer of the same question written in
// the first unit alone; where they do not (a day and a month), the second value is not placed, it
// is named, and the question is not answered.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "reference_command.h"
#include "written_inputs.h"

namespace ie {
namespace ask_one_time_unit_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// How many `to` one `from` is, by GNU units' database (which exits 1 when the two do not conform);
// each pair asked of it once (the cases draw the same few pairs again and again), an answer kept
// only when there is one.
std::optional<double> gnu_units_ratio(const std::string& from, const std::string& to) {
  static std::map<std::pair<std::string, std::string>, double> known;
  if (auto it = known.find({from, to}); it != known.end()) return it->second;
  const std::optional<std::string> out = qz::testing::reference_output({"units", "-t", "-d", "15", "--", from, to}, "", 1);
  if (!out) return std::nullopt;
  std::istringstream in(*out);
  double x;
  if (out->find("rror") == std::string::npos && (in >> x)) return known[{from, to}] = x;
  return std::nullopt;
}

// A unit of time as GNU units names it, the family it converts exactly within, spellings a user
// writes a time in, and those a rate is written per.
struct Unit {
  const char* gnu;
  int family;  // 0: seconds to weeks; 1: months to years
  std::vector<const char*> spellings;
  std::vector<const char*> per;
};

const std::vector<Unit>& units() {
  static const std::vector<Unit> u = {
      {"second", 0, {"second", "seconds", "sec", "secs", "s"}, {"second", "sec", "s"}},
      {"minute", 0, {"minute", "minutes", "min", "mins", "Min"}, {"minute", "min", "Min"}},
      {"hour", 0, {"hour", "hours", "hr", "hrs", "Hrs", "h"}, {"hour", "hr", "h"}},
      {"day", 0, {"day", "days", "Day"}, {"day", "Day"}},
      {"week", 0, {"week", "weeks", "wk", "wks"}, {"week", "wk"}},
      {"month", 1, {"month", "months", "mth"}, {"month", "mth"}},
      {"quarteryear", 1, {"quarter", "quarters", "qtr"}, {"quarter", "qtr"}},
      {"year", 1, {"year", "years", "yr", "yrs"}, {"year", "yr"}},
  };
  return u;
}

// One capability's question with a rate and a second rate or a time, each written in a unit.
struct Template {
  const char* key;
  const char* second;  // the input the second value goes into
  bool second_is_time;
  // Pieces around the two values: before the first, between the first's unit and the second, after
  // the second's unit.
  const char* open;
  const char* middle;
  const char* close;
};

const Template kTemplates[] = {
    {"ie_mm1_queue", "service_rate", false, "MM1 queue, lambda = ", " and mu = ", ". Find the mean time in system."},
    {"ie_mm1_queue", "service_rate", false, "M/M/1 queue with an arrival rate of ", " and a service rate of ",
     ". What is the mean wait in queue?"},
    {"ie_md1_queue", "service_rate", false, "M/D/1 queue, arrival rate ", ", service rate ", ". What is the mean number waiting?"},
    {"ie_reorder_point", "lead_time", true, "Reorder point with demand rate = ", ", lead time = ", "."},
    {"ie_kanban_count", "lead_time", true, "Number of kanbans with demand = ", ", replenishment time = ",
     ", container capacity = 20, safety factor = 0.1."},
};

std::string number(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

std::string write_rate(double x, const char* unit) { return number(x) + " per " + unit; }
std::string write_time(double x, const char* unit) { return number(x) + " " + unit; }

std::string question(const Template& t, double a, const char* ua, double b, const char* ub) {
  return std::string(t.open) + write_rate(a, ua) + t.middle + (t.second_is_time ? write_time(b, ub) : write_rate(b, ub)) +
         t.close;
}

// Every computed value of a SOLVED answer, by name.
std::vector<std::pair<std::string, double>> answer_values(const Value& r) {
  std::vector<std::pair<std::string, double>> out;
  const Value* answer = r.find("answer");
  const Value* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return out;
  for (const Value& row : values->items())
    if (row.is_array() && row.size() >= 2 && row.items()[0].is_string() && row.items()[1].is_number())
      out.emplace_back(row.items()[0].text(), *row.items()[1].as_double());
  return out;
}

bool same_answers(const Value& a, const Value& b) {
  const auto x = answer_values(a), y = answer_values(b);
  if (x.empty() || x.size() != y.size()) return false;
  for (size_t k = 0; k < x.size(); ++k) {
    if (x[k].first != y[k].first) return false;
    // The answers print 12 significant digits; the converted value differs from the one written
    // in the first unit by a rounding of the conversion.
    if (std::fabs(x[k].second - y[k].second) > 1e-8 * std::max(1.0, std::fabs(y[k].second))) return false;
  }
  return true;
}

TEST(AskOneTimeUnit, ValuesInUnitsThatConvertAreAnsweredInTheFirstAndOthersAreNamed) {
  std::mt19937 gen(48);
  std::uniform_int_distribution<size_t> pick_unit(0, units().size() - 1);
  size_t asked = 0, converted = 0, refused = 0, failed = 0;
  for (const Template& t : kTemplates) {
    for (int trial = 0; trial < 60; ++trial) {
      const Unit& ua = units()[pick_unit(gen)];
      const Unit& ub = units()[pick_unit(gen)];
      if (&ua == &ub) continue;
      const char* sa = ua.per[gen() % ua.per.size()];
      const char* sb = t.second_is_time ? ub.spellings[gen() % ub.spellings.size()] : ub.per[gen() % ub.per.size()];
      // The first rate, and the second value as it reads in the first unit: a service rate above the
      // arrival rate, a lead time of a few periods.
      const double a = static_cast<double>(1 + gen() % 40) / 4.0;
      const double b_in_a = t.second_is_time ? static_cast<double>(1 + gen() % 20) / 2.0 : a * (1.25 + (gen() % 8) / 4.0);
      ++asked;
      const std::string reference = question(t, a, sa, b_in_a, t.second_is_time ? ua.spellings[0] : sa);
      const Value want = ask(reference);
      std::string fault;
      if (text_of(want.find("outcome")) != "SOLVED") {
        ++failed;
        std::printf("%s\n  not answered in one unit\n", reference.c_str());
        continue;
      }
      std::string q;
      Value got;
      if (ua.family == ub.family) {
        // b per ub = b_in_a per ua: b = b_in_a * (ub in ua) for a rate, b_in_a / (ub in ua) for a time.
        const std::optional<double> r = gnu_units_ratio(ub.gnu, ua.gnu);
        ASSERT_TRUE(r.has_value()) << ub.gnu << " in " << ua.gnu << ": install the Debian package 'units'";
        const double b = t.second_is_time ? b_in_a / *r : b_in_a * *r;
        q = question(t, a, sa, b, sb);
        got = ask(q);
        ++converted;
        if (text_of(got.find("outcome")) != "SOLVED" || text_of(got.find("capability")) != t.key) fault = "not answered";
        else if (!same_answers(got, want)) fault = "answered otherwise than " + reference;
      } else {
        const double b = b_in_a;
        q = question(t, a, sa, b, sb);
        got = ask(q);
        ++refused;
        const std::string written = t.second_is_time ? write_time(b, sb) : write_rate(b, sb);
        const Value* inputs = got.find("inputs");
        if (text_of(got.find("outcome")) == "SOLVED") fault = "answered";
        else if (inputs && inputs->find(t.second)) fault = "placed";
        else if (text_of(got.find("message")).find("'" + written + "'") == std::string::npos) fault = "not named";
      }
      if (fault.empty()) continue;
      if (++failed <= 12) std::printf("%s\n  %s\n  %s\n", q.c_str(), fault.c_str(), qz::json::write(got).substr(0, 400).c_str());
    }
  }
  std::printf("asked %zu: %zu in units that convert, %zu in units that do not; failed %zu\n", asked, converted, refused,
              failed);
  EXPECT_GT(converted, 100u);
  EXPECT_GT(refused, 50u);
  EXPECT_EQ(failed, 0u);
}

// Lengths of time written with their unit ("planned time 450 minutes, downtime 45 minutes") are
// named by the words before them as plain numbers are: a name that one input holds, or whose
// symbol it writes whole, places the time there, in the question's one unit of time. What can
// really change a value stays a doubt and is named: a time that writes no unit beside times in two
// units, and a rate where a length of time is meant.
using Written = testing::WrittenInputs;

// clang-format off
const Written kTimesNamedWithTheirUnits[] = {
    {"OEE with planned time 450 minutes, downtime 45 minutes, ideal cycle time 0.5, total count 380, good count 365",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":0.5,"total_count":380,"good_count":365})", nullptr},
    {"OEE with planned time 450 minutes, downtime 45 minutes, ideal cycle time 0.5 minutes, total count 380, good count 365",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":0.5,"total_count":380,"good_count":365})", nullptr},
    // Units that convert are brought into the first one stated.
    {"OEE: planned time 480 min, downtime 60 min, ideal cycle time 30 s, total count 800, good count 776",
     "ie_oee", R"({"planned_time":480,"downtime":60,"ideal_cycle_time":0.5,"total_count":800,"good_count":776})", nullptr},
    // An effectiveness, a ratio of its times, goes into the unit written more often than the others.
    {"OEE with planned time 7.5 hours, downtime 45 minutes, ideal cycle time 0.5 minutes, total count 380, good count 365",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":0.5,"total_count":380,"good_count":365})", "1 hour = 60 minutes"},
    // A time that writes no unit beside times in hours and minutes: which unit it is in is not said.
    {"OEE with planned time 8 hours, downtime 45 minutes, ideal cycle time 0.5, total count 380, good count 365",
     "ie_oee", R"({"planned_time":8,"downtime":0.75,"total_count":380,"good_count":365})", "'0.5' writes no unit of time"},
    // A rate is no cycle time as written: the time of one part is its reciprocal (1/60 hour), never 60.
    {"OEE with planned time 450 minutes, downtime 45 minutes, ideal rate 60 parts per hour, total count 380, good count 365",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":1,"total_count":380,"good_count":365})", nullptr},
    // A length of another thing is no time available.
    {"Takt time: the crew takes a 30-minute lunch and demand is 300 units a day.",
     "ie_takt_time", R"({"demand":300})", nullptr},
    // A time without its unit beside one with it was read before, and stays so.
    {"OEE with planned time 450, downtime 45 minutes, ideal cycle time 0.5, total count 380, good count 365",
     "ie_oee", R"({"planned_time":450,"downtime":45,"ideal_cycle_time":0.5,"total_count":380,"good_count":365})", nullptr},
};
// Values whose words name two inputs alike are placed in neither, and the message says which.
const Written kValuesNamedAlike[] = {
    {"OEE: planned time of 450 minutes with 45 minutes of planned time lost; ideal cycle time 0.5 minutes, total count 380, good count 365",
     "ie_oee", R"({"ideal_cycle_time":0.5,"total_count":380,"good_count":365})", "named by the words of planned_time and of downtime alike"},
    {"OEE: we planned 450 minutes and the machine was down 45 minutes of the planned time; ideal cycle time 0.5 minutes, total count 380, good count 365",
     "ie_oee", R"({"ideal_cycle_time":0.5,"total_count":380,"good_count":365})", "'45 minutes' is named by the words of planned_time and of downtime alike"},
    // Two values whose words name one input as much as each other.
    {"Takt time: 450 minutes are available each day and another 30 minutes are available for overtime, demand 300 units a day",
     "ie_takt_time", R"({"demand":300})", "'450 minutes' and '30 minutes' are both named by the words of available_time"},
};
// clang-format on

TEST(AskTimesNamedWithTheirUnits, AValueWhoseWordsNameTwoInputsAlikeIsInNeitherAndTheMessageSaysWhich) {
  testing::written_failures(std::span<const Written>(kValuesNamedAlike), true, "values named alike");
}

TEST(AskTimesNamedWithTheirUnits, ATimeWrittenWithItsUnitIsNamedByItsWordsAsAPlainNumberIs) {
  testing::written_failures(std::span<const Written>(kTimesNamedWithTheirUnits), true, "times named with their units");
}

}  // namespace
}  // namespace ask_one_time_unit_test
}  // namespace ie
