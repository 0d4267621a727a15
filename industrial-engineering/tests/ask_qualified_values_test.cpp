// The words that qualify a stated number, checked on the model's documented questions: each number
// a documented question places gets one qualifying word after it (a unit name of GNU units'
// database, a scale, percent or currency-subunit word) or a period word before its name. The
// reader then either places the value the qualified number means, or places nothing for it and
// names it; it never answers with the bare number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ask/index_cache.h"
#include "common/sanitizers.h"
#include "ask/tokens.h"
#include "ask/words.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "procedures/common/dispatch.h"
#include "reference_command.h"

namespace ie {
namespace ask_qualified_values_test {
namespace {

using qz::json::Value;

constexpr const char* kUnitsDatabase = "/usr/share/units/definitions.units";

// A unit of time by its length: seconds for seconds to weeks, months for months to years. GNU
// units' own year is 365.25 days, so a year is never a whole number of weeks or days.
struct TimeLength {
  double seconds = 0;  // 0: not in the day-and-week family
  double months = 0;   // 0: not in the calendar family
};

// What a qualifier says the number is, by the outside database or by the words' plain meaning.
struct Qualifier {
  std::string text;
  bool before_name = false;          // a period word written before the number's name
  bool name_bracket = false;         // written in brackets after the number's name: "demand (weekly) = 40"
  bool period_word = false;          // a period word (not a unit or a phrase) written after the number
  std::optional<double> factor;      // a pure number the qualified number is multiplied by
  bool percent = false;              // a percent word: the factor, unless the input means a percent
  std::optional<TimeLength> time;    // a duration in this unit
  std::optional<TimeLength> period;  // per this period
  double period_count = 1;           // "per 2 years"
  std::string before_number;         // words written right before the number ("at least")
  bool joined = false;               // the text follows the number with no space ("-9")
};

// GNU units' reading of one unit name: its length in seconds, its value as a pure number, or
// neither (another dimension).
struct UnitMeaning {
  std::optional<double> seconds;
  std::optional<double> number;
};

UnitMeaning gnu_units_meaning(const std::string& name) {
  UnitMeaning m;
  auto number_of = [](const std::string& text) -> std::optional<double> {
    std::istringstream in(text);
    double x;
    if (in >> x) return x;
    return std::nullopt;
  };
  // units exits 1 when the name is not of that dimension.
  auto units = [&](const char* to) { return qz::testing::reference_output({"units", "-t", "--", name, to}, "", 1); };
  const std::optional<std::string> seconds = units("s");
  if (seconds && seconds->find("error") == std::string::npos) m.seconds = number_of(*seconds);
  const std::optional<std::string> pure = units("1");
  if (pure && pure->find("error") == std::string::npos) m.number = number_of(*pure);
  return m;
}

// Unit names of GNU units' database (plain words, neither a prefix nor a function), a spread
// sample of them, each also in its plural. Names the reader knows as words of this model or as
// its joining words ("in", "are", "point") are left out: after a number they name the next
// quantity, not a unit.
std::vector<Qualifier> gnu_unit_qualifiers(size_t wanted) {
  std::ifstream in(kUnitsDatabase);
  EXPECT_TRUE(in.good()) << kUnitsDatabase << " is missing: install the Debian package 'units'";
  qz::ask::SharedIndex index = qz::ask::reader_index(ie_model());
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
    const size_t end = line.find_first_of(" \t");
    if (end == std::string::npos) continue;
    const std::string name = line.substr(0, end);
    if (name.size() < 2 || !std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
      continue;
    const std::string lower = qz::ask::lower_text(name);
    if (qz::ask::is_stop_word(lower) || qz::ask::is_connector_word(lower) || index->idf.count(qz::ask::word_form(lower)))
      continue;
    names.push_back(name);
  }
  EXPECT_GT(names.size(), 1000u);
  std::vector<Qualifier> out;
  const size_t step = std::max<size_t>(1, names.size() / wanted);
  for (size_t k = 0; k < names.size() && out.size() < 2 * wanted; k += step) {
    const std::string& name = names[k];
    const UnitMeaning m = gnu_units_meaning(name);
    for (const std::string& written : {name, name + "s"}) {
      Qualifier q;
      q.text = written;
      if (m.seconds) q.time = TimeLength{*m.seconds, 0};
      else if (m.number) q.factor = *m.number;
      out.push_back(q);
    }
  }
  return out;
}

TimeLength seconds(double s) { return {s, 0}; }
TimeLength months(double m) { return {0, m}; }

// Scale, percent, currency-subunit and period words in their common spellings.
std::vector<Qualifier> word_qualifiers() {
  std::vector<Qualifier> out;
  for (auto [text, f] : std::initializer_list<std::pair<const char*, double>>{
           {"k", 1e3}, {"K", 1e3}, {"thousand", 1e3}, {"million", 1e6}, {"mio", 1e6}, {"Mio.", 1e6}, {"mln", 1e6},
           {"mn", 1e6}, {"bn", 1e9}, {"billion", 1e9}, {"lakh", 1e5}, {"crore", 1e7}}) {
    Qualifier q;
    q.text = text;
    q.factor = f;
    out.push_back(q);
  }
  for (const char* text : {"%", "pct", "percent", "per cent", "PCT"}) {
    Qualifier q;
    q.text = text;
    q.factor = 0.01;
    q.percent = true;
    out.push_back(q);
  }
  for (const char* text : {"cents", "cent", "ct", "pence", "paise"}) {
    Qualifier q;
    q.text = text;  // no factor, no time: nothing this model's money is counted in
    out.push_back(q);
  }
  const std::pair<const char*, TimeLength> kDurations[] = {
      {"days", seconds(86400)}, {"hrs", seconds(3600)},  {"Hrs.", seconds(3600)},
      {"mins", seconds(60)},       {"secs", seconds(1)},     {"wks", seconds(604800)}, {"months", months(1)},
      {"yrs", months(12)},         {"shifts", {}}};
  for (const auto& [text, length] : kDurations) {
    Qualifier q;
    q.text = text;
    q.time = length;
    out.push_back(q);
  }
  const std::tuple<const char*, TimeLength, double> kPeriods[] = {
      {"per year", months(12), 1},  {"per 2 years", months(12), 2}, {"a month", months(1), 1},
      {"per quarter", months(3), 1}, {"/yr", months(12), 1},        {"a week", seconds(604800), 1},
      {"per day", seconds(86400), 1}, {"per hour", seconds(3600), 1}};
  for (const auto& [text, length, count] : kPeriods) {
    Qualifier q;
    q.text = text;
    q.period = length;
    q.period_count = count;
    out.push_back(q);
  }
  const std::pair<const char*, TimeLength> kBefore[] = {{"monthly", months(1)},     {"weekly", seconds(604800)},
                                                        {"daily", seconds(86400)},   {"quarterly", months(3)},
                                                        {"annual", months(12)},      {"Annual", months(12)}};
  for (const auto& [text, length] : kBefore) {
    Qualifier q;
    q.text = text;
    q.before_name = true;
    q.period = length;
    out.push_back(q);
  }
  return out;
}

// WordNet's overview of a word ("wn WORD -over"); wn exits with the number of senses it found.
std::string wordnet_overview(const std::string& word) {
  static std::map<std::string, std::string> asked;
  auto it = asked.find(word);
  if (it == asked.end())
    it = asked.emplace(word, qz::testing::reference_output({"wn", word, "-over"}, "", 125).value_or("")).first;
  return it->second;
}

// The periods a WordNet gloss writes, by the plain words of English: "every two weeks", "every
// half year", "every second year", "twice a month", "once a month", "every hour", "by the hour".
struct GlossPeriod {
  TimeLength base;
  double count = 1;
  double seconds_long() const { return base.seconds * count; }
  double months_long() const { return base.months * count; }
};

std::vector<GlossPeriod> gloss_periods(const std::string& gloss) {
  static const std::map<std::string, double> kCounts = {
      {"two", 2},    {"three", 3}, {"four", 4}, {"five", 5},  {"six", 6},     {"seven", 7}, {"eight", 8},
      {"ten", 10},   {"twelve", 12}, {"second", 2}, {"third", 3}, {"fourth", 4}, {"other", 2}, {"half", 0.5}};
  std::vector<std::string> w;
  {
    std::string cur;
    for (char c : gloss) {
      if (std::isalpha(static_cast<unsigned char>(c))) cur.push_back(static_cast<char>(std::tolower(c)));
      else if (!cur.empty()) w.push_back(cur), cur.clear();
    }
    if (!cur.empty()) w.push_back(cur);
  }
  auto unit = [](std::string u) -> std::optional<TimeLength> {
    if (u.size() > 1 && u.back() == 's') u.pop_back();
    if (u == "hour") return seconds(3600);
    if (u == "day" || u == "night") return seconds(86400);
    if (u == "week") return seconds(604800);
    if (u == "fortnight") return seconds(1209600);
    if (u == "month") return months(1);
    if (u == "quarter") return months(3);
    if (u == "year") return months(12);
    return std::nullopt;
  };
  std::vector<GlossPeriod> out;
  for (size_t i = 0; i + 1 < w.size(); ++i) {
    const bool once = i > 0 && (w[i - 1] == "twice" || w[i - 1] == "once");
    if ((w[i] == "every" || w[i] == "each") && !once) {
      if (std::optional<TimeLength> u = unit(w[i + 1])) out.push_back({*u, 1});
      auto c = kCounts.find(w[i + 1]);
      if (c != kCounts.end() && i + 2 < w.size())
        if (std::optional<TimeLength> u = unit(w[i + 2])) out.push_back({*u, c->second});
    }
    if ((w[i] == "twice" || w[i] == "once") && i + 2 < w.size() && (w[i + 1] == "a" || w[i + 1] == "each"))
      if (std::optional<TimeLength> u = unit(w[i + 2])) out.push_back({*u, w[i] == "twice" ? 0.5 : 1});
    if (w[i] == "by" && w[i + 1] == "the" && i + 2 < w.size())
      if (std::optional<TimeLength> u = unit(w[i + 2])) out.push_back({*u, 1});
    // "in three month intervals"
    auto c = kCounts.find(w[i]);
    if (c != kCounts.end() && i + 2 < w.size() && w[i + 2] == "intervals")
      if (std::optional<TimeLength> u = unit(w[i + 1])) out.push_back({*u, c->second});
  }
  return out;
}

bool same_length(const GlossPeriod& a, const GlossPeriod& b) {
  return a.seconds_long() == b.seconds_long() && a.months_long() == b.months_long();
}

// A word's meaning as a period by WordNet: the periods its adjective and adverb senses' glosses
// write, and the words of those senses. One period: the word writes it; several: the word is
// ambiguous; none: the word writes no period WordNet knows.
struct WordNetPeriod {
  std::vector<GlossPeriod> periods;
  std::vector<std::string> synonyms;
};

WordNetPeriod wordnet_period(const std::string& word) {
  WordNetPeriod out;
  std::istringstream in(wordnet_overview(word));
  std::string line;
  bool modifier = false;
  while (std::getline(in, line)) {
    if (line.rfind("Overview of ", 0) == 0) {
      modifier = line.rfind("Overview of adj", 0) == 0 || line.rfind("Overview of adv", 0) == 0;
      continue;
    }
    const size_t dash = line.find(" -- (");
    if (!modifier || dash == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    const std::vector<GlossPeriod> periods = gloss_periods(line.substr(dash + 5));
    if (periods.empty()) continue;
    for (const GlossPeriod& p : periods)
      if (std::none_of(out.periods.begin(), out.periods.end(), [&](const GlossPeriod& q) { return same_length(p, q); }))
        out.periods.push_back(p);
    // "1. (37) daily -- (...)", "1. semiannual, biannual, biyearly, half-yearly -- (...)".
    std::string words = line.substr(line.find(". ") + 2, dash - line.find(". ") - 2);
    if (!words.empty() && words[0] == '(') words = words.substr(words.find(") ") + 2);
    std::istringstream list(words);
    std::string synonym;
    while (std::getline(list, synonym, ',')) {
      while (!synonym.empty() && synonym.front() == ' ') synonym.erase(synonym.begin());
      if (!synonym.empty() && synonym.find(' ') == std::string::npos) out.synonyms.push_back(synonym);
    }
  }
  return out;
}

// Period words taken from WordNet: the seeds below, a few common spellings of them that WordNet
// writes without the hyphen ("semi-annual") or as a count and an adjective ("six-monthly"), and
// every one-word synonym of their period senses. Each is written before a value's name, and the
// phrases of the glosses ("every two weeks", "every half year") after the number.
std::vector<Qualifier> wordnet_period_qualifiers() {
  const std::vector<std::string> seeds = {"hourly",     "daily",      "nightly",     "weekly",     "fortnightly",
                                          "biweekly",   "semiweekly", "monthly",     "bimonthly",  "semimonthly",
                                          "quarterly",  "yearly",     "annual",      "semiannual", "biannual",
                                          "half-yearly", "biennial",  "triennial"};
  std::vector<std::string> words = seeds;
  for (const std::string& seed : seeds)
    for (const std::string& w : wordnet_period(seed).synonyms)
      if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
  const size_t from_wordnet = words.size();
  for (const char* w : {"semi-annual", "semi-monthly", "bi-weekly", "bi-monthly", "bi-annual", "tri-annual",
                        "six-monthly", "three-monthly", "two-weekly"})
    words.push_back(w);
  std::vector<Qualifier> out;
  std::set<std::string> phrases;
  for (size_t k = 0; k < words.size(); ++k) {
    std::string looked_up = words[k];
    double times = 1;
    if (k >= from_wordnet) {
      // WordNet writes these without the hyphen, or not at all: "six-monthly" is every six of the
      // period "monthly" writes.
      const size_t dash = looked_up.find('-');
      const std::string prefix = looked_up.substr(0, dash);
      if (prefix == "six" || prefix == "three" || prefix == "two") {
        times = prefix == "six" ? 6 : prefix == "three" ? 3 : 2;
        looked_up = looked_up.substr(dash + 1);
      } else {
        looked_up.erase(dash, 1);
      }
    }
    const WordNetPeriod meaning = wordnet_period(looked_up);
    Qualifier q;
    q.text = words[k];
    q.before_name = true;
    if (meaning.periods.size() == 1) {
      q.period = meaning.periods[0].base;
      q.period_count = meaning.periods[0].count * times;
    }
    out.push_back(q);
    // The phrases WordNet glosses the period with.
    std::istringstream in(wordnet_overview(looked_up));
    std::string line;
    while (std::getline(in, line)) {
      for (size_t at = line.find("every "); at != std::string::npos; at = line.find("every ", at + 1)) {
        std::string phrase = line.substr(at);
        const size_t end = phrase.find_first_of(";,)\"");
        phrase = phrase.substr(0, end);
        const std::vector<GlossPeriod> p = gloss_periods(phrase);
        if (p.size() == 1 && std::count(phrase.begin(), phrase.end(), ' ') <= 2 && phrases.insert(phrase).second) {
          Qualifier after;
          after.text = phrase;
          after.period = p[0].base;
          after.period_count = p[0].count;
          out.push_back(after);
        }
      }
    }
  }
  return out;
}

// The period words of WordNet in the other positions of a value's clause: in brackets after its
// name ("demand (half-yearly) = 600") and right after its number ("demand = 600 half-yearly").
std::vector<Qualifier> wordnet_period_qualifiers_elsewhere() {
  std::vector<Qualifier> out;
  for (const Qualifier& q : wordnet_period_qualifiers()) {
    Qualifier bracket = q;
    bracket.before_name = false;
    bracket.name_bracket = true;
    out.push_back(bracket);
    if (!q.before_name) continue;  // a gloss's phrase is written after the number already
    Qualifier after = q;
    after.before_name = false;
    after.period_word = true;
    out.push_back(after);
  }
  return out;
}

// Bounds and ranges written around a number: no value of it is meant, so only unplaced is right.
std::vector<Qualifier> bound_qualifiers() {
  std::vector<Qualifier> out;
  for (const char* before : {"at least", "up to", "no more than", "not less than", "at most", "more than",
                             "fewer than", "in excess of"}) {
    Qualifier q;
    q.before_number = before;
    out.push_back(q);
  }
  for (const char* after : {"or more", "or less", "and above", "to 9999", "or 9999"}) {
    Qualifier q;
    q.text = after;
    out.push_back(q);
  }
  Qualifier range;
  range.text = "-9999";
  range.joined = true;
  out.push_back(range);
  Qualifier between;
  between.before_number = "between";
  between.text = "and 9999";
  out.push_back(between);
  Qualifier calendar;
  calendar.text = "business days";
  out.push_back(calendar);
  return out;
}

// The unit of time an input's meaning counts its number in ("(hours)", "operating hours in a year"),
// and the period it states its number per ("per year", "annual"), read from the model's own text;
// none when it states none or only an example ("per day, say").
std::optional<TimeLength> counted_unit(const qz::ProcedureInput& in) {
  const std::string m = qz::ask::lower_text(in.meaning);
  if (m.find("say") != std::string::npos) return std::nullopt;
  if (m.find("(hours)") != std::string::npos || m.find("hours in") != std::string::npos) return seconds(3600);
  if (m.find("(days)") != std::string::npos || m.find("days in") != std::string::npos) return seconds(86400);
  if (m.find("(years)") != std::string::npos) return months(12);
  return std::nullopt;
}

std::optional<TimeLength> stated_period(const qz::ProcedureInput& in) {
  const std::string m = qz::ask::lower_text(in.meaning);
  if (m.find("say") != std::string::npos) return std::nullopt;
  if (m.find("per year") != std::string::npos || m.find("annual") != std::string::npos ||
      m.find("a year") != std::string::npos)
    return months(12);
  if (m.find("per hour") != std::string::npos) return seconds(3600);
  if (m.find("per day") != std::string::npos) return seconds(86400);
  return std::nullopt;
}

// How many of `unit` one `length` is, when both lie in one family.
std::optional<double> in_units_of(const TimeLength& length, const TimeLength& unit) {
  if (length.seconds > 0 && unit.seconds > 0) return length.seconds / unit.seconds;
  if (length.months > 0 && unit.months > 0) return length.months / unit.months;
  return std::nullopt;
}

// The unit of time a word of the question writes for a value ("daily demand", "lead time in days",
// "per hour"), by the words' plain meaning.
std::optional<TimeLength> unit_word(const std::string& w) {
  static const std::map<std::string, TimeLength> kWords = {
      {"hourly", {3600, 0}},  {"hour", {3600, 0}},     {"hours", {3600, 0}},     {"daily", {86400, 0}},
      {"day", {86400, 0}},    {"days", {86400, 0}},    {"weekly", {604800, 0}},  {"week", {604800, 0}},
      {"weeks", {604800, 0}}, {"monthly", {0, 1}},     {"month", {0, 1}},        {"months", {0, 1}},
      {"quarterly", {0, 3}},  {"annual", {0, 12}},     {"yearly", {0, 12}},      {"year", {0, 12}},
      {"years", {0, 12}}};
  auto it = kWords.find(w);
  if (it == kWords.end()) return std::nullopt;
  return it->second;
}

// How many of `unit` one `length` is, when both lie in one family.
std::optional<double> in_units_of(const TimeLength& length, const TimeLength& unit);

// The values the qualified number may be placed as; empty when it may only be left unplaced.
// An input that states no unit of its own takes the question's unit: the first one a value of
// the question writes before this number, into which this number's unit converts exactly, else
// the number's own unit, and the number stands as written.
std::vector<double> meant_values(double x, const Qualifier& q, const qz::ProcedureInput& in,
                                 std::optional<TimeLength> question_unit = std::nullopt) {
  const std::optional<TimeLength> counted = counted_unit(in), period = stated_period(in);
  // A standard deviation of an amount per period is never converted into another period: per week
  // it is sqrt(7) times per day only if the days are independent. At most it stands as written.
  const std::string meaning = qz::ask::lower_text(in.meaning);
  if (q.period && meaning.find("standard deviation") != std::string::npos && meaning.find("time") == std::string::npos)
    return {x};
  if (q.factor) {
    if (q.percent && qz::ask::lower_text(in.meaning).find("percent") != std::string::npos) return {x, x * *q.factor};
    return {x * *q.factor};
  }
  if (q.time) {
    // A length of time, converted into the unit the input counts in; never an amount per period.
    if (counted) {
      if (std::optional<double> r = in_units_of(*q.time, *counted)) return {x * *r};
      return {};
    }
    if (period) return {};
    if (question_unit) {
      if (std::optional<double> r = in_units_of(*q.time, *question_unit)) return {x * *r};
      return {};
    }
    return {x};
  }
  if (q.period) {
    // x per period is x times the periods in one of the input's.
    if (period) {
      if (std::optional<double> r = in_units_of(*period, *q.period)) return {x * *r / q.period_count};
      return {};
    }
    if (counted) return {};
    if (question_unit) {
      if (std::optional<double> r = in_units_of(*question_unit, *q.period)) return {x * *r / q.period_count};
      return {};
    }
    // The input takes the value per any unit of time: x per period, in any unit of the period's
    // family ("every seven days" is x/7 per day or x per week).
    std::vector<double> any = {x / q.period_count};
    for (const TimeLength& u : {seconds(3600), seconds(86400), seconds(604800), months(1), months(3), months(12)})
      if (std::optional<double> r = in_units_of(u, *q.period)) any.push_back(x * *r / q.period_count);
    return any;
  }
  return {};
}

// Whether an input takes its number in any unit of time, the one the question's values share: a
// time or an amount per period whose meaning states no unit or period of its own.
bool takes_any_unit(const qz::ProcedureInput& in) {
  const std::string m = qz::ask::lower_text(in.meaning), s = qz::ask::lower_text(in.symbol);
  if (counted_unit(in) || stated_period(in)) return false;
  for (const char* w : {"decimal", "fraction", "probability", "percent"})
    if (m.find(w) != std::string::npos) return false;
  return s.find("time") != std::string::npos || s.find("rate") != std::string::npos ||
         m.find("period") != std::string::npos || m.find("time unit") != std::string::npos;
}

// A length of time (not a time available per period), and a rate or an amount per period.
bool a_length_of_time(const qz::ProcedureInput& in) {
  const std::string m = qz::ask::lower_text(in.meaning), s = qz::ask::lower_text(in.symbol);
  return s.find("time") != std::string::npos && s.find("rate") == std::string::npos &&
         m.find("per period") == std::string::npos && m.find("available") == std::string::npos;
}
bool per_period(const qz::ProcedureInput& in) {
  const std::string m = qz::ask::lower_text(in.meaning), s = qz::ask::lower_text(in.symbol);
  return s.find("time") == std::string::npos && m.find("time") == std::string::npos;
}

// Whether a question writes a unit of time or a period anywhere ("lead time in days = 5", "daily
// demand = 40").
bool writes_time(const qz::ask::Tokens& t) {
  static const std::set<std::string> kTimeWords = {
      "second", "seconds", "sec", "secs", "s", "minute", "minutes", "min", "mins", "hour", "hours", "hr", "hrs", "h",
      "hourly", "day", "days", "daily", "week", "weeks", "wk", "wks", "weekly", "month", "months", "monthly", "year",
      "years", "yr", "yrs", "yearly", "annual", "annually", "quarter", "quarters", "quarterly", "shift", "shifts"};
  return std::any_of(t.begin(), t.end(), [](const qz::ask::QuestionToken& x) { return kTimeWords.count(x.lower) != 0; });
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

struct StatedNumber {
  size_t position;     // its token
  std::string symbol;  // the input it is documented for
  double value;
};

// The numbers of a documented question that stand for one documented scalar input each.
std::vector<StatedNumber> documented_numbers(const qz::ask::Tokens& t, const Value& inputs) {
  std::vector<StatedNumber> out;
  for (const qz::json::Member& m : inputs.members()) {
    if (!m.value.is_number()) continue;
    const double v = *m.value.as_double();
    std::vector<size_t> at;
    for (size_t p = 0; p < t.size(); ++p)
      if (t[p].is_number() && !t[p].joined && t[p].value == v) at.push_back(p);
    if (at.size() != 1) continue;
    const size_t p = at[0];
    if (p > 0 && (t[p - 1].text == "^" || t[p - 1].text == "/")) continue;
    if (p + 1 < t.size() && (!t[p + 1].spaced && t[p + 1].is_word())) continue;
    if (p + 1 < t.size() && t[p + 1].text == "%") continue;
    out.push_back({p, m.key, v});
  }
  return out;
}

// Where a period word goes before the number's name: back over "=", "is", "of" and the like, then
// over the words of the name to the word that joins it to the rest of the question.
size_t name_start(const qz::ask::Tokens& t, size_t p) {
  size_t j = p;
  auto links = [&](const qz::ask::QuestionToken& x) {
    return x.text == "=" || x.text == ":" || x.text == "$" || x.lower == "is" || x.lower == "of" || x.lower == "are";
  };
  while (j > 0 && links(t[j - 1])) --j;
  while (j > 0 && t[j - 1].is_word() && !qz::ask::is_stop_word(t[j - 1].lower) &&
         !qz::ask::is_connector_word(t[j - 1].lower))
    --j;
  return j;
}

const qz::ProcedureRecord* procedure(const std::string& key) {
  for (const qz::ProcedureRecord& p : ie_model().procedures)
    if (p.key == key) return &p;
  return nullptr;
}

const qz::ProcedureInput* input_of(const qz::ProcedureRecord& p, const std::string& symbol) {
  for (const qz::ProcedureInput& in : p.inputs)
    if (in.symbol == symbol) return &in;
  return nullptr;
}

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// The questions of the tally: each documented number with each qualifier, and with `per_number`
// further ones taken in turn from `rotating`; every `walk`th case in the sanitizer tree.
struct QualifiedTally {
  size_t asked = 0, failed = 0, bare_solved = 0;
};

QualifiedTally ask_qualified(const std::vector<Qualifier>& qualifiers, const std::vector<Qualifier>& rotating,
                             size_t per_number, size_t walk) {
  QualifiedTally tally;
  size_t& asked = tally.asked;
  size_t& failed = tally.failed;
  size_t& bare_solved = tally.bare_solved;
  size_t gnu_turn = 0, turn = 0;
  std::map<std::string, size_t> failed_by_key;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string key = text_of(form.find("key"));
    const qz::ProcedureRecord* proc = procedure(key);
    if (!proc || find_native_procedure(key) == nullptr) continue;
    const Value* inputs = form.find("inputs");
    if (!inputs || !inputs->is_object()) continue;
    const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(text_of(form.find("q")));
    const std::vector<StatedNumber> numbers = documented_numbers(text.tokens, *inputs);
    for (const StatedNumber& n : numbers) {
      const qz::ProcedureInput* in = input_of(*proc, n.symbol);
      if (!in) continue;

      const qz::ask::QuestionToken& tok = text.tokens[n.position];
      const std::string written = text.normalised.substr(tok.begin, tok.end - tok.begin);
      std::vector<Qualifier> these = qualifiers;
      for (size_t k = 0; k < per_number && !rotating.empty(); ++k) these.push_back(rotating[gnu_turn++ % rotating.size()]);
      for (const Qualifier& q : these) {
        if (!qz::walked_here(turn++, walk)) continue;
        std::string question = text.normalised;
        if (q.before_name) {
          question.insert(text.tokens[name_start(text.tokens, n.position)].begin, q.text + " ");
        } else if (q.name_bracket) {
          // Between the name and its "=" or ":", else right before the number.
          const bool linked = n.position > 0 && (text.tokens[n.position - 1].text == "=" || text.tokens[n.position - 1].text == ":");
          question.insert(text.tokens[linked ? n.position - 1 : n.position].begin, "(" + q.text + ") ");
        } else {
          if (!q.text.empty()) question.insert(tok.end, (q.joined ? "" : " ") + q.text);
          if (!q.before_number.empty()) {
            // Before a currency sign joined to the number: "at least $25".
            const bool sign = n.position > 0 && !tok.spaced && text.tokens[n.position - 1].is_symbol();
            question.insert(sign ? text.tokens[n.position - 1].begin : tok.begin, q.before_number + " ");
          }
        }
        // The first unit of time the question writes before this number, for another value.
        std::optional<TimeLength> question_unit;
        if (takes_any_unit(*in) && !q.before_name && !q.name_bracket)
          for (size_t k = 0; k < n.position && !question_unit; ++k) question_unit = unit_word(text.tokens[k].lower);
        std::vector<double> meant = meant_values(n.value, q, *in, question_unit);
        // A period word before a name that already says another period ("monthly annual demand")
        // leaves the value with two periods: only unplaced is right.
        if (q.before_name || q.name_bracket || q.period_word) {
          for (size_t k = name_start(text.tokens, n.position); k < n.position; ++k) {
            const std::string& w = text.tokens[k].lower;
            const bool period = w == "annual" || w == "monthly" || w == "weekly" || w == "daily" ||
                                w == "quarterly" || w == "yearly";
            const std::optional<TimeLength> other = unit_word(w);
            const bool same = q.period && other && q.period_count == 1 && q.period->seconds == other->seconds &&
                              q.period->months == other->months;
            if (period && w != qz::ask::lower_text(q.text) && !same) meant.clear();
          }
        }
        const Value r = ask(question);
        ++asked;
        const Value* got_inputs = r.find("inputs");
        const Value* got = got_inputs ? got_inputs->find(n.symbol) : nullptr;
        // A rate or an amount per period placed as written, with no period written anywhere: its
        // period is the question's unnamed unit, so a length of time in a unit written after this
        // number may not be in it, and only unplaced is right.
        const bool beside_unnamed_unit = std::any_of(numbers.begin(), numbers.end(), [&](const StatedNumber& other) {
          const qz::ProcedureInput* o = input_of(*proc, other.symbol);
          const Value* placed = got_inputs ? got_inputs->find(other.symbol) : nullptr;
          return other.position != n.position && o && takes_any_unit(*o) && per_period(*o) && placed &&
                 placed->is_number() && near(*placed->as_double(), other.value);
        });
        if (q.time && beside_unnamed_unit && !writes_time(text.tokens) && takes_any_unit(*in) && a_length_of_time(*in))
          meant.clear();
        const bool solved = text_of(r.find("outcome")) == "SOLVED";
        const bool same_capability = text_of(r.find("capability")) == key;
        const bool bare_meant = std::any_of(meant.begin(), meant.end(), [&](double m) { return near(m, n.value); });
        std::string fault;
        if (same_capability && got && got->is_number()) {
          const double x = *got->as_double();
          if (std::none_of(meant.begin(), meant.end(), [&](double m) { return near(m, x); }))
            fault = "placed " + qz::json::write(*got);
        } else if (same_capability) {
          // Which input the words give a value is the placing's question, not the qualifier's: the
          // number may stand in another input, as what it means there.
          bool placed_as_meant_elsewhere = false;
          for (const qz::ProcedureInput& other : proc->inputs) {
            const Value* v = got_inputs ? got_inputs->find(other.symbol) : nullptr;
            if (!v || !v->is_number() || inputs->find(other.symbol) == nullptr) continue;
            if (near(*v->as_double(), *inputs->find(other.symbol)->as_double())) continue;  // its own value
            for (double m : meant_values(n.value, q, other))
              if (near(m, *v->as_double())) placed_as_meant_elsewhere = true;
          }
          if (!placed_as_meant_elsewhere && text_of(r.find("message")).find(written) == std::string::npos)
            fault = "not named as not placed";
        } else if (solved && got_inputs && !bare_meant) {
          for (const qz::json::Member& m : got_inputs->members())
            if (m.value.is_number() && near(*m.value.as_double(), n.value)) fault = "answered by another with the bare number";
        }
        if (solved && same_capability && got && got->is_number() && near(*got->as_double(), n.value) && !bare_meant)
          ++bare_solved;
        if (fault.empty()) continue;
        ++failed;
        if (++failed_by_key[key] <= 3)
          std::printf("%s\n  %s: %s (meant %s)\n  %s\n", question.c_str(), n.symbol.c_str(), fault.c_str(),
                      meant.empty() ? "unplaced" : std::to_string(meant[0]).c_str(), text_of(r.find("message")).c_str());
      }
    }
  }
  for (const auto& [key, n] : failed_by_key) std::printf("%s: %zu\n", key.c_str(), n);
  std::printf("qualified questions: %zu, failed: %zu, answered with the bare number: %zu\n", asked, failed, bare_solved);
  return tally;
}

TEST(AskQualifiedValues, AQualifiedNumberIsPlacedAsItIsQualifiedOrNamedAsNotPlaced) {
  const std::vector<Qualifier> gnu = gnu_unit_qualifiers(40);
  ASSERT_GE(gnu.size(), 60u);
  const QualifiedTally tally = ask_qualified(word_qualifiers(), gnu, 6, 5);
  EXPECT_GT(tally.asked, qz::kBuiltWithSanitizers ? 1000u : 5000u);
  EXPECT_EQ(tally.bare_solved, 0u);
  EXPECT_EQ(tally.failed, 0u);
}

// Period words of WordNet before a value's name, and the phrases of their glosses after its number:
// a word of one period is applied exactly where its period converts exactly, and any other leaves
// the value unplaced and named.
TEST(AskQualifiedValues, APeriodWordOfWordNetIsReadAsItsGlossSaysOrNamed) {
  const std::vector<Qualifier> words = wordnet_period_qualifiers();
  ASSERT_GE(words.size(), 30u);
  // Six words to each documented number, in turn: every word meets some thirty numbers.
  const QualifiedTally tally = ask_qualified({}, words, 6, 5);
  EXPECT_GT(tally.asked, qz::kBuiltWithSanitizers ? 300u : 1500u);
  EXPECT_EQ(tally.bare_solved, 0u);
  EXPECT_EQ(tally.failed, 0u);
}

// The same words in brackets after a value's name and right after its number: read as before its
// name, or the value is named and not placed; a standard deviation per period is never converted.
TEST(AskQualifiedValues, APeriodWordOfWordNetIsReadAlikeInEveryPositionOfItsClause) {
  const std::vector<Qualifier> words = wordnet_period_qualifiers_elsewhere();
  ASSERT_GE(words.size(), 60u);
  const QualifiedTally tally = ask_qualified({}, words, 4, 5);
  EXPECT_GT(tally.asked, qz::kBuiltWithSanitizers ? 200u : 1000u);
  EXPECT_EQ(tally.bare_solved, 0u);
  EXPECT_EQ(tally.failed, 0u);
}

// A period word of WordNet, or a phrase of its gloss, written once after a list of rates ("failure
// rates = 1, 2 and 0.5 half-yearly", "[1, 2, 0.5] every two weeks") beside a mission time in a unit:
// answered only where the period converts exactly into the time's unit, with the reliability that
// rates per that period give over that time (computed here from the periods' lengths); else not
// answered, and the rates or the time named as not placed.
TEST(AskQualifiedValues, APeriodWordOfWordNetAfterAListIsEachItemsPeriod) {
  const std::vector<Qualifier> words = wordnet_period_qualifiers();
  const std::pair<const char*, TimeLength> kTimes[] = {
      {"hours", seconds(3600)}, {"days", seconds(86400)}, {"weeks", seconds(604800)}, {"months", months(1)}, {"years", months(12)}};
  const double rates[] = {0.25, 0.5, 0.125};
  size_t asked = 0, answered = 0, failed = 0, turn = 0;
  for (const Qualifier& q : words) {
    for (const bool brackets : {false, true}) {
      const auto& [unit, length] = kTimes[turn % std::size(kTimes)];
      if (!qz::walked_here(turn++, 4)) continue;
      const std::string list = brackets ? "[0.25, 0.5, 0.125]" : "0.25, 0.5 and 0.125";
      const std::string question =
          "Reliability of a series system with component failure rates = " + list + " " + q.text + ", mission time = 3 " + unit + ".";
      const Value r = ask(question);
      ++asked;
      const bool solved = text_of(r.find("outcome")) == "SOLVED";
      const Value* inputs = r.find("inputs");
      const bool placed = inputs && inputs->find("failure_rates");
      std::string fault;
      std::optional<double> periods;  // mission time over the period's length
      if (q.period) periods = in_units_of(length, *q.period);
      if (periods) {
        double sum = 0;
        for (double x : rates) sum += x;
        const double meant = std::exp(-sum / q.period_count * 3 * *periods);
        const Value* answer = r.find("answer");
        const Value* values = answer ? answer->find("values") : nullptr;
        std::optional<double> got;
        for (const Value& row : values ? values->items() : std::vector<Value>{})
          if (row.items()[0].text() == "reliability") got = row.items()[1].as_double();
        if (solved) ++answered;
        if (solved && !(got && std::fabs(*got - meant) <= 1e-9 * meant)) fault = "answered with another reliability";
        else if (!solved && placed) fault = "placed and not answered";
      } else if (solved) {
        fault = "answered, though the period does not convert exactly into the time's unit";
      }
      // Not answered: the rates, or the time beside rates in a unit it cannot take, named as not placed.
      const std::string said = text_of(r.find("message"));
      if (fault.empty() && !solved && said.find("0.125") == std::string::npos && said.find("'3 ") == std::string::npos)
        fault = "nothing named as not placed";
      if (fault.empty()) continue;
      if (++failed <= 12) ADD_FAILURE() << question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 500);
    }
  }
  std::printf("lists with a period: %zu, answered: %zu, failed: %zu\n", asked, answered, failed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 10u : 40u);
  EXPECT_EQ(failed, 0u);
}

// A bound or a range around a documented number is no value: it is named and placed nowhere.
TEST(AskQualifiedValues, ABoundOrARangeIsNamedAndNotPlaced) {
  const QualifiedTally tally = ask_qualified({}, bound_qualifiers(), 4, 5);
  EXPECT_GT(tally.asked, qz::kBuiltWithSanitizers ? 250u : 1200u);
  EXPECT_EQ(tally.bare_solved, 0u);
  EXPECT_EQ(tally.failed, 0u);
}

}  // namespace
}  // namespace ask_qualified_values_test
}  // namespace ie
