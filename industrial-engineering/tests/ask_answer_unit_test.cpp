// A result asked for in a unit of time ("in minutes", "in seconds", "in months"): where the unit
// the result is computed in is known from the question's values and converts exactly into the
// asked one, the result is given in the asked unit and the conversion is named; where it is not
// known, or converts by no exact factor, or the result is no time at all, nothing is answered and
// the asked unit is named. The expected values come from the textbook formulas (M/M/1: W =
// 1/(mu - lambda), Wq = rho/(mu - lambda); takt time = available time / demand; EOQ: T = Q*/D with
// Q* = sqrt(2DS/H)) and the factors from GNU units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "reference_command.h"

namespace ie {
namespace ask_answer_unit_test {
namespace {

using qz::json::Value;

std::string unit_field_text(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// How many `to` one `from` is, by GNU units.
double asked_unit_factor(const std::string& from, const std::string& to) {
  const std::optional<std::string> out = qz::testing::reference_output({"units", "-t", "-d", "15", "--", from, to}, "", 1);
  double x = NAN;
  if (out) std::istringstream(*out) >> x;
  return x;
}

// The row of a result in a SOLVED answer: its value and unit.
std::optional<std::pair<double, std::string>> asked_unit_row(const Value& r, const std::string& symbol) {
  const Value* answer = r.find("answer");
  const Value* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return std::nullopt;
  for (const Value& row : values->items())
    if (row.is_array() && row.size() >= 3 && row.items()[0].is_string() && row.items()[0].text() == symbol &&
        row.items()[1].is_number())
      return std::pair{*row.items()[1].as_double(), row.items()[2].is_string() ? row.items()[2].text() : std::string()};
  return std::nullopt;
}

struct AskedInUnit {
  const char* question;
  const char* key;
  const char* target;
  double in_own_unit;   // the result in the unit of the question's values
  const char* own_unit;  // as GNU units names it
  const char* asked;     // the asked unit, as GNU units names it
  const char* asked_plural;
};

TEST(AskAnswerUnit, AResultAskedInAUnitOfTimeIsGivenInItWithTheConversionNamed) {
  const double mm1_w = 1.0 / (12.0 - 10.0), mm1_wq = (10.0 / 12.0) / (12.0 - 10.0);
  const double q = std::sqrt(2.0 * 1200.0 * 100.0 / 6.0);
  const AskedInUnit cases[] = {
      {"M/M/1 queue with arrival rate 10 per hour and service rate 12 per hour. What is the average time in the system "
       "in minutes?",
       "ie_mm1_queue", "W", mm1_w, "hour", "minute", "minutes"},
      {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour: what is the mean wait in queue in seconds?",
       "ie_mm1_queue", "Wq", mm1_wq, "hour", "second", "seconds"},
      {"What is the takt time in seconds with available time 480 minutes and demand 240 units?", "ie_takt_time",
       "cycle_time", 480.0 / 240.0, "minute", "second", "seconds"},
      {"EOQ with demand 1200, order cost 100, holding cost 6: what is the time between orders in months?", "ie_eoq",
       "cycle_time", q / 1200.0, "year", "month", "months"},
      // Into a larger unit: rates per minute, the time in hours.
      {"M/M/1 queue with arrival rate 2 per minute and service rate 3 per minute: mean time in system in hours?",
       "ie_mm1_queue", "W", 1.0 / (3.0 - 2.0), "minute", "hour", "hours"},
  };
  size_t failed = 0;
  for (const AskedInUnit& c : cases) {
    const double factor = asked_unit_factor(c.own_unit, c.asked);
    ASSERT_TRUE(std::isfinite(factor)) << "install the Debian package 'units'";
    const Value r = ask(c.question);
    const std::string message = unit_field_text(r.find("message"));
    const std::optional<std::pair<double, std::string>> row = asked_unit_row(r, c.target);
    const double want = c.in_own_unit * factor;
    std::string fault;
    if (unit_field_text(r.find("outcome")) != "SOLVED" || unit_field_text(r.find("capability")) != c.key) fault = "not answered";
    else if (unit_field_text(r.find("target")) != c.target) fault = "another result";
    else if (!row || std::fabs(row->first - want) > 1e-9 * std::fabs(want)) fault = "not in " + std::string(c.asked_plural);
    else if (row->second != c.asked_plural) fault = "unit written '" + row->second + "'";
    else {
      // The conversion is named with its factor, the larger unit first.
      const double f = factor >= 1.0 ? factor : 1.0 / factor;
      char count[32];
      std::snprintf(count, sizeof count, "%.17g", std::round(f));
      if (message.find("Units converted by") == std::string::npos || message.find(std::string("= ") + count + " ") == std::string::npos)
        fault = "conversion not named";
    }
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 600);
  }
  EXPECT_EQ(failed, 0u);
}

// Where the result's unit is not known, converts into the asked one by no exact factor (a year into
// weeks or days, a shift into anything), or the result is not a time, the question is not answered
// and the message names the asked unit.
TEST(AskAnswerUnit, AResultThatDoesNotConvertExactlyIntoTheAskedUnitIsNotAnswered) {
  const struct {
    const char* question;
    const char* named;
  } cases[] = {
      {"EOQ with demand 1200, order cost 100, holding cost 6: what is the time between orders in weeks?", "weeks"},
      {"EOQ with demand 1200, order cost 100, holding cost 6: what is the time between orders in days?", "days"},
      {"M/M/1 queue with arrival rate 10 and service rate 12. What is the average time in the system in minutes?",
       "minutes"},
      {"M/M/1 queue with arrival rate 10 per shift and service rate 12 per shift. What is the average time in the system "
       "in minutes?",
       "minutes"},
      {"M/M/1 queue with arrival rate 10 per hour and service rate 12 per hour. What is the mean number in system in "
       "minutes?",
       "minutes"},
      {"What is the takt time in seconds with available time 480 and demand 240 units?", "seconds"},
  };
  size_t failed = 0;
  for (const auto& c : cases) {
    const Value r = ask(c.question);
    const std::string message = unit_field_text(r.find("message"));
    std::string fault;
    if (unit_field_text(r.find("outcome")) == "SOLVED") fault = "answered";
    else if (message.find("'" + std::string(c.named) + "'") == std::string::npos &&
             message.find(" " + std::string(c.named)) == std::string::npos)
      fault = "unit not named";
    // The reason given is true: the capability's own words need not name a unit of time.
    else if (message.find("does not mention") != std::string::npos) fault = "reason untrue";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 600);
  }
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_answer_unit_test
}  // namespace ie
