// A value's unit of time is read from its whole clause (after the number, in brackets after its
// name, in brackets after the value, once after a list), a question is answered only when its
// values agree in one system of units, a standard deviation per period is never converted into
// another period, and every conversion made is named with its factor.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "test_seed.h"
#include "ask/tokens.h"
#include "common/sanitizers.h"
#include "answer_output.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "reference_command.h"
#include "solved_forms.h"

namespace ie {
namespace ask_clause_units_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }
bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }
std::string message(const Value& r) { return text_of(r.find("message")); }

const Value* placed(const Value& r, const std::string& symbol) {
  const Value* inputs = r.find("inputs");
  return inputs ? inputs->find(symbol) : nullptr;
}

std::optional<double> output(const Value& r, const std::string& name) { return testing::answer_output(r, name); }

bool near(double a, double b, double rel = 1e-9) { return std::fabs(a - b) <= rel * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// How many `to` one `from` is, by GNU units' database (which exits 1 when the two do not conform);
// each pair asked of it once.
std::optional<double> gnu_units_ratio(const std::string& from, const std::string& to) {
  static std::map<std::pair<std::string, std::string>, std::optional<double>> known;
  if (auto it = known.find({from, to}); it != known.end()) return it->second;
  std::optional<double>& answer = known[{from, to}];
  const std::optional<std::string> out = qz::testing::reference_output({"units", "-t", "-d", "17", "--", from, to}, "", 1);
  if (!out || out->find("rror") != std::string::npos) return std::nullopt;
  std::istringstream in(*out);
  double x;
  if (in >> x) answer = x;
  return answer;
}

// Each example of the faults: what it is answered with, or which values it leaves unplaced, and
// what its message says.
struct Example {
  const char* question;
  bool answered;
  std::vector<std::pair<const char*, double>> inputs;   // placed, with these values
  std::vector<const char*> unplaced;                    // inputs left without a value
  std::vector<std::pair<const char*, double>> outputs;  // of the answer
  std::vector<const char*> said;                        // pieces of the message
};

TEST(AskClauseUnits, TheExamplesOfTheFaultsAnswerAsTheirUnitsSay) {
  const std::vector<Example> examples = {
      // A unit before the value or in brackets.
      {"Reorder point with daily demand = 40, lead time (in weeks) = 2.", true, {{"lead_time", 14}}, {}, {{"reorder_point", 560}},
       {"1 week = 7 days"}},
      {"Reorder point with daily demand = 40, lead time (weeks) = 2.", true, {{"lead_time", 14}}, {}, {{"reorder_point", 560}}, {"1 week = 7 days"}},
      {"Reorder point with daily demand = 40, lead time (wks) = 2.", true, {{"lead_time", 14}}, {}, {{"reorder_point", 560}}, {"1 week = 7 days"}},
      {"Reorder point with daily demand = 40, lead time (weeks): 2.", true, {{"lead_time", 14}}, {}, {{"reorder_point", 560}}, {"1 week = 7 days"}},
      {"Reorder point with daily demand = 40, lead time = 2 (in weeks).", true, {{"lead_time", 14}}, {}, {{"reorder_point", 560}}, {}},
      {"Reorder point with daily demand = 40, lead time = 2 (weeks).", true, {{"lead_time", 14}}, {}, {{"reorder_point", 560}}, {}},
      {"Reorder point with demand rate = 280 (per week), lead time = 5 (days).", true, {{"demand_rate", 280}}, {},
       {{"reorder_point", 200}}, {"1 week = 7 days"}},
      {"Exponential reliability with failure rate (per hour) = 0.0002 and mission time (days) = 30.", true, {{"time", 720}}, {},
       {{"reliability", std::exp(-0.0002 * 720)}}, {"1 day = 24 hours"}},
      {"Number of kanbans with demand (per hour) = 100, replenishment time (minutes) = 45, container capacity = 20.", true,
       {{"lead_time", 0.75}}, {}, {{"kanbans", 4}}, {"1 hour = 60 minutes"}},
      {"Availability with mean time between failures = 500, mean time to repair (days) = 5.", true, {{"mttr", 120}}, {},
       {{"availability", 500.0 / 620.0}}, {"1 day = 24 hours"}},
      // A unit written once for a list.
      {"Reliability of a series system with component failure rates = 0.0001, 0.0002 and 0.00005 per hour, mission time = 30 days.",
       true, {{"time", 720}}, {}, {{"reliability", std::exp(-0.00035 * 720)}}, {"1 day = 24 hours"}},
      {"Series system failure rate with component failure rates = 1, 2 and 0.5 per year, mission time = 6 months. What is the reliability?",
       true, {{"time", 0.5}}, {}, {{"reliability", std::exp(-3.5 * 0.5)}}, {"1 year = 12 months"}},
      {"Balance delay of a line with 4 workstations, a cycle time of 90 seconds and task times 0.5, 1.2, 0.8, 0.4, 1.0 and 0.6 min.",
       true, {{"cycle_time", 90}}, {}, {{"balance_delay", 0.25}}, {"1 minute = 60 seconds"}},
      {"Balance delay of a line with 4 workstations, a cycle time of 1.5 minutes and task times 0.5, 1.2, 0.8, 0.4, 1.0 and 0.6 hours.",
       false, {}, {}, {}, {}},
      // A value without a unit beside values in different units.
      {"Periodic review system: review interval of 7 wks, lead time 2, mean demand 40 per day, standard deviation of demand 10, "
       "service level 95%. What is the order-up-to level?",
       false, {{"review_period", 7}}, {"lead_time", "sd_demand"}, {}, {"'2' writes no unit of time"}},
      {"Uncertain lead time: lead time of 10 periods, standard deviation of lead time 3 mins, mean demand per day 45, standard "
       "deviation per period 9, service level 95%. Safety stock?",
       false, {}, {"mean_lead_time", "sd_demand", "mean_demand"}, {}, {"'9' writes no unit of time"}},
      // A standard deviation per period is never converted.
      {"Expected weekly demand is 500 units with a standard deviation of 30 per day, lead time is 14 days and we want a 90% "
       "service level. What is the reorder point?",
       false, {{"mean_demand", 500}}, {"sd_demand"}, {}, {"a standard deviation per day is not converted into one per week"}},
      {"We review every 2 weeks, the lead time is 1 week, average daily demand is 20 units with a standard deviation of 4 "
       "units, service level 95%. What is the order-up-to level?",
       false, {}, {"mean_demand", "sd_demand"}, {}, {"mean_demand is not converted into one per week"}},
      {"Newsvendor order quantity with selling price = 10, unit cost = 6, average weekly demand = 500, standard deviation of "
       "daily demand = 40.",
       false, {{"mean_demand", 500}}, {"sd_demand"}, {}, {"a standard deviation per day is not converted"}},
      // A unit in a value's name says what the value is counted in, not which input it is (the
      // demand's meaning gives "per day" as an example); a length of time has no period.
      {"Reorder point with daily demand = 40, lead time in days = 6.", true, {{"demand_rate", 40}, {"lead_time", 6}}, {},
       {{"reorder_point", 240}}, {}},
      {"Safety stock with average demand = 50 per day, standard deviation of daily demand = 12, lead time = 9 days, cycle "
       "service level = 0.95.",
       true, {{"mean_demand", 50}, {"lead_time", 9}}, {}, {{"safety_stock", 1.6448536269514722 * 12 * 3}}, {}},
      {"Reorder point with daily demand = 40, lead time in days = 6 every two years.", false, {}, {"lead_time"}, {}, {"'6"}},
      // A time per several units is that time over as many units: 28,800 seconds per 24 hours are
      // 1,200 seconds an hour, never 28,800.
      {"Takt time with available time 28,800 seconds per 24 hours and demand 960 per day.", true, {{"available_time", 1200}},
       {}, {{"cycle_time", 30}}, {"1 per 24 hours = 1/24 per hour"}},
      {"Takt time with available time 960 minutes per 2 days and demand 240 per day.", true, {{"available_time", 480}}, {},
       {{"cycle_time", 2}}, {"1 per 2 days = 1/2 per day"}},
      // Calendar factors are named.
      {"Capacity utilization with design capacity = 1200 per week, effective capacity = 1100 per week, actual output = 150 per day.",
       true, {{"actual_output", 1050}}, {}, {{"utilization", 0.875}}, {"1 week = 7 days"}},
      {"M/M/1 queue with arrival rate = 700 per day and service rate = 40 per hour. What is the utilization?", true,
       {{"service_rate", 960}}, {}, {{"utilization", 700.0 / 960.0}}, {"1 day = 24 hours"}},
      {"Number of kanbans with demand = 48 per hour, replenishment time = 2 days, container capacity = 20.", true,
       {{"lead_time", 48}}, {}, {{"kanbans", 116}}, {"1 day = 24 hours"}},
  };
  size_t failed = 0;
  for (const Example& e : examples) {
    const Value r = ask(e.question);
    std::vector<std::string> faults;
    if (solved(r) != e.answered) faults.push_back(e.answered ? "not answered" : "answered");
    for (const auto& [symbol, x] : e.inputs) {
      const Value* v = placed(r, symbol);
      if (!v || !v->is_number() || !near(*v->as_double(), x)) faults.push_back(std::string(symbol) + " is not " + std::to_string(x));
    }
    for (const char* symbol : e.unplaced)
      if (placed(r, symbol)) faults.push_back(std::string(symbol) + " is placed");
    for (const auto& [name, x] : e.outputs) {
      const std::optional<double> got = output(r, name);
      if (!got || !near(*got, x)) faults.push_back(std::string(name) + " is not " + std::to_string(x));
    }
    for (const char* piece : e.said)
      if (message(r).find(piece) == std::string::npos) faults.push_back(std::string("does not say '") + piece + "'");
    if (faults.empty()) continue;
    ++failed;
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    ADD_FAILURE() << e.question << all << "\n  " << qz::json::write(r).substr(0, 700);
  }
  std::printf("examples: %zu, failed: %zu\n", examples.size(), failed);
}

// A unit of time as GNU units names it, the family it converts exactly within (0: seconds to
// weeks; 1: months to years), and the spellings a user writes it in.
struct Unit {
  const char* gnu;
  int family;
  std::vector<const char*> spellings;  // plural or abbreviated, for a time
  std::vector<const char*> per;        // after "per"
};

const std::vector<Unit>& units() {
  static const std::vector<Unit> u = {
      {"second", 0, {"seconds", "secs", "sec"}, {"second", "sec"}},
      {"minute", 0, {"minutes", "mins", "min"}, {"minute", "min"}},
      {"hour", 0, {"hours", "hrs", "hr"}, {"hour", "hr"}},
      {"day", 0, {"days"}, {"day"}},
      {"week", 0, {"weeks", "wks", "wk"}, {"week", "wk"}},
      {"month", 1, {"months", "mths"}, {"month", "mth"}},
      {"quarteryear", 1, {"quarters", "qtrs"}, {"quarter", "qtr"}},
      {"year", 1, {"years", "yrs"}, {"year", "yr"}},
  };
  return u;
}

// Where a value's unit is written: after the number, in brackets after its name (with or without
// "in" or "per"), or in brackets after the number.
enum class Position { After, NameBracket, NameBracketIn, ValueBracket };
const Position kPositions[] = {Position::After, Position::NameBracket, Position::NameBracketIn, Position::ValueBracket};

// One value of a generated question: its name, its number, and its unit of time (none: -1), a
// rate per that unit or a time in it, written at a position.
struct Stated {
  const char* name;
  double x;
  int unit = -1;
  bool rate = false;
  Position at = Position::After;
  size_t spelling = 0;
};

std::string number(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

std::string written(const Stated& v) {
  if (v.unit < 0) return std::string(v.name) + " = " + number(v.x);
  const Unit& u = units()[static_cast<size_t>(v.unit)];
  const std::string word = v.rate ? std::string("per ") + u.per[v.spelling % u.per.size()]
                                  : std::string(u.spellings[v.spelling % u.spellings.size()]);
  switch (v.at) {
    case Position::After: return std::string(v.name) + " = " + number(v.x) + " " + word;
    case Position::NameBracket: return std::string(v.name) + " (" + word + ") = " + number(v.x);
    case Position::NameBracketIn: return std::string(v.name) + " (" + (v.rate ? "" : "in ") + word + ") = " + number(v.x);
    case Position::ValueBracket: return std::string(v.name) + " = " + number(v.x) + " (" + word + ")";
  }
  return "";
}

// A capability's question with two values of time or rate, their inputs, and what the answer is
// checked on.
struct Template {
  const char* open;
  const char* close;
  const char* first_name;
  const char* first_symbol;
  bool first_rate;
  const char* second_name;
  const char* second_symbol;
  bool second_rate;
  const char* checked;  // an output
};

const Template kTemplates[] = {
    {"Reorder point with ", ".", "demand rate", "demand_rate", true, "lead time", "lead_time", false, "reorder_point"},
    {"Exponential reliability with ", ".", "failure rate", "failure_rate", true, "mission time", "time", false, "reliability"},
    {"Number of kanbans with ", ", container capacity = 20.", "demand", "demand_rate", true, "replenishment time", "lead_time",
     false, "exact"},
    {"M/M/1 queue with ", ". What is the utilization?", "arrival rate", "arrival_rate", true, "service rate", "service_rate", true,
     "utilization"},
};

// Generated questions: each value's unit written in every position, in units of GNU units'
// database. Where both units convert exactly, the answer is the answer of the question written in
// the first unit with the second value converted by GNU units' factor; where they do not, the
// second value is named and not placed.
TEST(AskClauseUnits, AUnitWrittenAnywhereInItsClauseIsItsValuesUnit) {
  const unsigned seed = static_cast<unsigned>(qz::testing::test_seed("QZ_CLAUSE_SEED", 55));
  std::mt19937 gen(seed);
  auto ratio = [&](int from, int to) {
    return gnu_units_ratio(units()[static_cast<size_t>(from)].gnu, units()[static_cast<size_t>(to)].gnu);
  };
  size_t asked = 0, failed = 0, turn = 0;
  for (const Template& t : kTemplates) {
    for (int trial = 0; trial < 24; ++trial) {
      Stated a{t.first_name, static_cast<double>(1 + gen() % 40) / 8.0, static_cast<int>(gen() % units().size()), t.first_rate,
               kPositions[gen() % 4], gen()};
      Stated b{t.second_name, 0.0, static_cast<int>(gen() % units().size()), t.second_rate, kPositions[gen() % 4], gen()};
      if (!qz::walked_here(turn++, 3)) continue;
      // The second value as it reads in the first unit: above the first rate for a service rate, a
      // few periods for a time; small enough that a reliability is not 0.
      const double b_in_a = t.second_rate ? a.x * (1.25 + (gen() % 8) / 4.0) : static_cast<double>(1 + gen() % 8) / 4.0;
      Stated reference_b = b;
      reference_b.unit = a.unit;
      reference_b.at = Position::After;
      reference_b.x = b_in_a;
      Stated reference_a = a;
      reference_a.at = Position::After;
      const std::string reference = std::string(t.open) + written(reference_a) + ", " + written(reference_b) + t.close;
      const Value want = ask(reference);
      ++asked;
      const std::optional<double> want_out = output(want, t.checked);
      if (!solved(want) || !want_out) {
        ++failed;
        ADD_FAILURE() << reference << ": the reference question is not answered (seed " << seed << ")";
        continue;
      }
      const bool convertible = units()[static_cast<size_t>(a.unit)].family == units()[static_cast<size_t>(b.unit)].family;
      if (convertible) {
        // b per ub = b_in_a per ua: b = b_in_a * (how many ua one ub is) for a rate, b_in_a / that for a time.
        const std::optional<double> r = ratio(b.unit, a.unit);
        ASSERT_TRUE(r.has_value()) << "install the Debian package 'units'";
        b.x = t.second_rate ? b_in_a * *r : b_in_a / *r;
      } else {
        b.x = b_in_a;
      }
      const std::string q = std::string(t.open) + written(a) + ", " + written(b) + t.close;
      const Value got = ask(q);
      std::string fault;
      if (convertible) {
        const std::optional<double> out = output(got, t.checked);
        if (!solved(got)) fault = "not answered";
        else if (!out || !near(*out, *want_out, 1e-8)) fault = "answered otherwise than " + reference;
        else if (a.unit != b.unit && message(got).find(" = ") == std::string::npos) fault = "its conversion is not named";
      } else {
        if (solved(got)) fault = "answered";
        else if (placed(got, t.second_symbol)) fault = "placed";
        else if (message(got).find(number(b.x)) == std::string::npos) fault = "not named";
      }
      if (fault.empty()) continue;
      if (++failed <= 12) ADD_FAILURE() << q << "\n  " << fault << " (seed " << seed << ")\n  " << qz::json::write(got).substr(0, 500);
    }
  }
  std::printf("asked %zu, failed %zu (seed %u)\n", asked, failed, seed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 25u : 80u);
  EXPECT_EQ(failed, 0u);
}

// Generated periodic-review questions: a review interval and a lead time, a mean demand and its
// standard deviation, each written in a unit or none. Answered only when every value's unit is
// said and none needs a standard deviation converted: then with the values converted into the
// first unit by GNU units' factors. A value of no unit beside values in different units is named
// and not placed; a standard deviation in another period than the question's is never converted.
TEST(AskClauseUnits, AValueOfNoUnitBesideSeveralAndADeviationPerPeriodAreNotPlaced) {
  const unsigned seed = static_cast<unsigned>(qz::testing::test_seed("QZ_CLAUSE_SEED", 56));
  std::mt19937 gen(seed);
  const int kDayWeek[] = {3, 4};  // day and week: the periods of an inventory question
  size_t asked = 0, answered = 0, failed = 0;
  for (int trial = 0; trial < 60; ++trial) {
    if (!qz::walked_here(static_cast<unsigned long>(trial), 3)) continue;
    auto pick = [&](bool may_be_none) { return may_be_none && gen() % 4 == 0 ? -1 : kDayWeek[gen() % 2]; };
    Stated review{"review interval", static_cast<double>(1 + gen() % 4), pick(false), false, kPositions[gen() % 4], gen()};
    Stated lead{"lead time", static_cast<double>(1 + gen() % 3), pick(true), false, kPositions[gen() % 4], gen()};
    Stated mean{"average demand", static_cast<double>(20 + gen() % 40), pick(false), true, kPositions[gen() % 4], gen()};
    Stated sd{"standard deviation of demand", static_cast<double>(2 + gen() % 6), pick(true), true, kPositions[gen() % 4], gen()};
    const std::string q = "Order-up-to level with " + written(review) + ", " + written(lead) + ", " + written(mean) + ", " +
                          written(sd) + ", cycle service level = 0.95.";
    const Value got = ask(q);
    ++asked;
    const int to = review.unit;  // the first unit stated
    bool several = false;
    for (const Stated* v : {&lead, &mean, &sd})
      if (v->unit >= 0 && v->unit != to) several = true;
    std::string fault;
    if (sd.unit >= 0 && sd.unit != to) {
      // Never converted: unplaced, and the reading says why.
      if (solved(got)) fault = "answered with a deviation converted";
      else if (placed(got, "sd_demand")) fault = "the deviation is placed";
      else if (message(got).find("standard deviation per") == std::string::npos) fault = "the reading does not say why";
    } else if (several && (lead.unit < 0 || sd.unit < 0)) {
      const Stated& none = lead.unit < 0 ? lead : sd;
      if (solved(got)) fault = "answered with a value of no unit";
      else if (placed(got, lead.unit < 0 ? "lead_time" : "sd_demand")) fault = "a value of no unit is placed";
      else if (message(got).find("'" + number(none.x) + "'") == std::string::npos) fault = "a value of no unit is not named";
    } else if (sd.unit >= 0 || !several) {
      // Every unit said (or one unit only): the values converted into the first unit.
      auto in_first = [&](const Stated& v) -> double {
        if (v.unit < 0 || v.unit == to) return v.x;
        const std::optional<double> r = gnu_units_ratio(units()[static_cast<size_t>(v.unit)].gnu, units()[static_cast<size_t>(to)].gnu);
        EXPECT_TRUE(r.has_value()) << "install the Debian package 'units'";
        return v.rate ? v.x / r.value_or(1) : v.x * r.value_or(1);
      };
      const double meant_mean = in_first(mean), meant_lead = in_first(lead);
      const bool mean_converted = mean.unit != to;
      if (mean_converted && sd.unit < 0) {
        if (solved(got)) fault = "answered with the mean converted and the deviation not";
      } else {
        const Value* m = placed(got, "mean_demand");
        const Value* l = placed(got, "lead_time");
        if (!solved(got)) fault = "not answered";
        else if (!m || !near(*m->as_double(), meant_mean, 1e-12) || !l || !near(*l->as_double(), meant_lead, 1e-12))
          fault = "answered with other values than the converted ones";
        else ++answered;
      }
    }
    if (fault.empty()) continue;
    if (++failed <= 12) ADD_FAILURE() << q << "\n  " << fault << " (seed " << seed << ")\n  " << qz::json::write(got).substr(0, 600);
  }
  std::printf("asked %zu, answered %zu, failed %zu (seed %u)\n", asked, answered, failed, seed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 10u : 40u);
  EXPECT_EQ(failed, 0u);
}


// A rate per several of a unit ("per 2 weeks", "per 1.5 hours") is taken per one of the unit and the
// conversion is named with its fraction ("1 per 2 weeks = 1/2 per week"); a standard deviation per
// several of a unit is never taken per one (that would take the periods as independent or as one):
// it is not placed, the reading says why, and the question is not answered.
TEST(AskClauseUnits, ARatePerSeveralOfAUnitIsNamedAndADeviationPerSeveralIsNotPlaced) {
  struct Count {
    const char* written;
    double count;
    const char* each;  // 1 / count as a fraction
  };
  const Count kCounts[] = {{"2", 2, "1/2"}, {"3", 3, "1/3"}, {"1.5", 1.5, "2/3"}, {"4", 4, "1/4"}};
  const char* kUnits[] = {"hour", "day", "week", "month", "year"};
  size_t asked = 0, failed = 0;
  auto fail = [&](const std::string& q, const std::string& fault, const Value& got) {
    if (++failed <= 12) ADD_FAILURE() << q << "\n  " << fault << "\n  " << qz::json::write(got).substr(0, 600);
  };
  for (const Count& c : kCounts)
    for (const char* unit : kUnits) {
      const std::string per = std::string(" per ") + c.written + " " + unit + "s";
      const std::string named = std::string("1 per ") + c.written + " " + unit + "s = " + c.each + " per " + unit;
      // A rate in an input of any unit, beside a time in the same unit.
      const std::string rate_q = "Exponential reliability with failure rate = 0.3" + per + " and mission time = 5 " + unit + "s.";
      const Value rate = ask(rate_q);
      ++asked;
      const Value* r = placed(rate, "failure_rate");
      if (!solved(rate) || !r || !near(*r->as_double(), 0.3 / c.count, 1e-15)) fail(rate_q, "not answered with the rate per one", rate);
      else if (message(rate).find(named) == std::string::npos) fail(rate_q, "the conversion '" + named + "' is not named", rate);
      // A mean and its standard deviation per several of a unit.
      const std::string sd_q = "Safety stock with average demand = 100" + per + ", standard deviation of demand = 30" + per +
                               ", lead time = 4 " + unit + "s, cycle service level = 0.95.";
      const Value sd = ask(sd_q);
      ++asked;
      const std::string why = std::string("a standard deviation per ") + c.written + " " + unit + "s is not converted";
      if (solved(sd)) fail(sd_q, "answered with a deviation taken per one period", sd);
      else if (placed(sd, "sd_demand")) fail(sd_q, "the deviation is placed", sd);
      else if (message(sd).find(why) == std::string::npos) fail(sd_q, "the reading does not say why", sd);
      // Beside values that write no period, a rate per several units is not taken per one: the
      // others may be per one unit or per the several, and neither is said.
      const std::string alone[] = {
          "Capacity utilization with design capacity = 240, effective capacity = 200 and actual output = 150" + per + ".",
          "M/M/1 queue with arrival rate = 10 and service rate = 60" + per + ". What is the utilization?"};
      for (const std::string& q : alone) {
        const Value got = ask(q);
        ++asked;
        const std::string said = std::string("is per ") + c.written + " " + unit + "s, beside values that write no period";
        if (solved(got)) fail(q, "answered with the others taken per one " + std::string(unit), got);
        else if (message(got).find(said) == std::string::npos) fail(q, "the reading does not say why", got);
      }
    }
  // A rate per several years into an input per year.
  for (const Count& c : kCounts) {
    const std::string q = std::string("EOQ with demand 600 per ") + c.written + " years, order cost 100, holding cost 6.";
    const Value got = ask(q);
    ++asked;
    const Value* d = placed(got, "demand");
    const std::string named = std::string("1 per ") + c.written + " years = " + c.each + " per year";
    if (!solved(got) || !d || !near(*d->as_double(), 600 / c.count, 1e-15)) fail(q, "not answered with the demand per year", got);
    else if (message(got).find(named) == std::string::npos) fail(q, "the conversion '" + named + "' is not named", got);
  }
  std::printf("asked %zu, failed %zu\n", asked, failed);
  EXPECT_EQ(failed, 0u);
}

// The model's documented questions, each number named with "=" given a unit of time in brackets
// after its name, with or without "in", or in brackets after the number: the reading is the one of
// the same unit written right after the number (which the qualifier tests check against GNU units),
// placed alike or left unplaced and named alike.
TEST(AskClauseUnits, ADocumentedValuesUnitReadsAlikeInEveryPositionOfItsClause) {
  const unsigned seed = static_cast<unsigned>(qz::testing::test_seed("QZ_CLAUSE_SEED", 57));
  std::mt19937 gen(seed);
  size_t asked = 0, failed = 0, placed_alike = 0, turn = 0;
  testing::for_each_solved_form([&](const Value& form, const Value& inputs, const qz::ask::TokenizedText& text) {
    const qz::ask::Tokens& t = text.tokens;
    for (const qz::json::Member& m : inputs.members()) {
      if (!m.value.is_number()) continue;
      std::vector<size_t> at;
      for (size_t p = 0; p < t.size(); ++p)
        if (t[p].is_number() && !t[p].joined && t[p].value == *m.value.as_double()) at.push_back(p);
      if (at.size() != 1 || at[0] < 2 || t[at[0] - 1].text != "=" || !t[at[0] - 2].is_word()) continue;
      if (at[0] + 1 < t.size() && !t[at[0] + 1].spaced && t[at[0] + 1].is_word()) continue;
      // Every other number in the release tree; a fixed share of them under the sanitizers.
      if (turn++ % 2 != 0 || !qz::walked_here(turn, 5)) continue;
      const size_t p = at[0];
      const Unit& u = units()[gen() % units().size()];
      const bool rate = gen() % 2 == 0;
      const std::string word = rate ? std::string("per ") + u.per[gen() % u.per.size()] : u.spellings[gen() % u.spellings.size()];
      const Position where = kPositions[1 + gen() % 3];
      std::string after = text.normalised, moved = text.normalised;
      after.insert(t[p].end, " " + word);
      if (where == Position::ValueBracket) moved.insert(t[p].end, " (" + word + ")");
      else moved.insert(t[p - 1].begin, std::string("(") + (where == Position::NameBracketIn && !rate ? "in " : "") + word + ") ");
      const Value want = ask(after), got = ask(moved);
      asked += 2;
      const Value* w = placed(want, m.key);
      const Value* g = placed(got, m.key);
      std::string fault;
      if (solved(want) != solved(got)) fault = solved(got) ? "answered, where the unit after the number is not" : "not answered";
      else if ((w != nullptr) != (g != nullptr)) fault = g ? "placed, where the unit after the number is not" : "not placed";
      else if (w && g && !(w->is_number() && g->is_number() && near(*w->as_double(), *g->as_double(), 1e-12)))
        fault = "placed as " + qz::json::write(*g) + ", not " + qz::json::write(*w);
      else if (!g && text_of(got.find("capability")) == text_of(form.find("key")) && message(got).find(t[p].text) == std::string::npos)
        fault = "not named";
      else if (g) ++placed_alike;
      if (fault.empty()) continue;
      if (++failed <= 12)
        ADD_FAILURE() << moved << "\n  " << m.key << ": " << fault << " (seed " << seed << ")\n  " << message(got) << "\n  beside: "
                      << after << "\n  " << message(want);
    }
  });
  std::printf("asked %zu, placed alike %zu, failed %zu (seed %u)\n", asked, placed_alike, failed, seed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 40u : 200u);
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_clause_units_test
}  // namespace ie
