// The period words of a question and the small counts written as words.
#include "ask/period_words.h"

#include <array>
#include <string>
#include <unordered_map>

namespace qz::ask {

namespace {

struct ExactPeriod {
  TimeUnit unit;
  double count;
};

// Words with one meaning as a period. WordNet 3.0 glosses each so: "semiannual, half-yearly:
// occurring or payable twice each year", "fortnightly: occurring every two weeks", "semimonthly:
// occurring twice a month", "biennial: occurring every second year".
const std::unordered_map<std::string_view, ExactPeriod>& exact_periods() {
  static const std::unordered_map<std::string_view, ExactPeriod> kWords = {
      {"hourly", {TimeUnit::Hour, 1}},          {"daily", {TimeUnit::Day, 1}},
      {"nightly", {TimeUnit::Day, 1}},          {"day-to-day", {TimeUnit::Day, 1}},
      {"day-by-day", {TimeUnit::Day, 1}},       {"day-after-day", {TimeUnit::Day, 1}},
      {"weekly", {TimeUnit::Week, 1}},          {"hebdomadal", {TimeUnit::Week, 1}},
      {"hebdomadary", {TimeUnit::Week, 1}},     {"fortnightly", {TimeUnit::Week, 2}},
      {"semiweekly", {TimeUnit::Week, 0.5}},    {"semi-weekly", {TimeUnit::Week, 0.5}},
      {"monthly", {TimeUnit::Month, 1}},        {"semimonthly", {TimeUnit::Month, 0.5}},
      {"semi-monthly", {TimeUnit::Month, 0.5}}, {"quarterly", {TimeUnit::Quarter, 1}},
      {"semiannual", {TimeUnit::Month, 6}},     {"semi-annual", {TimeUnit::Month, 6}},
      {"semiannually", {TimeUnit::Month, 6}},   {"semi-annually", {TimeUnit::Month, 6}},
      {"half-yearly", {TimeUnit::Month, 6}},    {"halfyearly", {TimeUnit::Month, 6}},
      {"annual", {TimeUnit::Year, 1}},          {"annually", {TimeUnit::Year, 1}},
      {"yearly", {TimeUnit::Year, 1}},          {"annualized", {TimeUnit::Year, 1}},
      {"annualised", {TimeUnit::Year, 1}},      {"biennial", {TimeUnit::Year, 2}},
      {"biennially", {TimeUnit::Year, 2}},      {"triennial", {TimeUnit::Year, 3}},
      {"triennially", {TimeUnit::Year, 3}}};
  return kWords;
}

// The endings of period words: a word that ends so and is not in the table above writes a period
// the reader does not know ("biweekly", "bi-monthly", "tri-annual", "twice-daily", "quadrennial",
// "bimestrial").
constexpr std::array<std::string_view, 18> kPeriodEndings = {
    "hourly", "daily",     "nightly",  "weekly",     "monthly",    "quarterly", "yearly",   "annual",  "annually",
    "ennial", "ennially",  "fortnightly", "annualized", "annualised", "mestrial", "mestral", "mestrially", "diurnal"};

bool ends_with(std::string_view w, std::string_view end) {
  return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

}  // namespace

std::optional<double> count_word(std::string_view w) {
  static const std::unordered_map<std::string_view, double> kWords = {
      {"one", 1},   {"two", 2},   {"three", 3}, {"four", 4},     {"five", 5},     {"six", 6},    {"seven", 7},
      {"eight", 8}, {"nine", 9},  {"ten", 10},  {"eleven", 11},  {"twelve", 12},  {"other", 2}, {"half", 0.5}};
  auto it = kWords.find(w);
  if (it == kWords.end()) return std::nullopt;
  return it->second;
}

std::optional<double> ordinal_word(std::string_view w) {
  static const std::unordered_map<std::string_view, double> kWords = {
      {"second", 2}, {"third", 3}, {"fourth", 4}, {"fifth", 5}, {"sixth", 6}};
  auto it = kWords.find(w);
  if (it == kWords.end()) return std::nullopt;
  return it->second;
}

std::optional<PeriodWord> period_word(std::string_view w) {
  const auto& exact = exact_periods();
  if (auto it = exact.find(w); it != exact.end()) return PeriodWord{true, it->second.unit, it->second.count};
  // A count joined to a period word of one period: "six-monthly" is every six months, "two-weekly"
  // every two weeks.
  if (const size_t dash = w.find('-'); dash != std::string_view::npos) {
    const std::optional<double> n = count_word(w.substr(0, dash));
    auto it = exact.find(w.substr(dash + 1));
    if (n && it != exact.end() && it->second.count == 1)
      return PeriodWord{true, it->second.unit, *n * it->second.count};
  }
  for (std::string_view end : kPeriodEndings)
    if (ends_with(w, end)) return PeriodWord{false};
  return std::nullopt;
}

}  // namespace qz::ask
