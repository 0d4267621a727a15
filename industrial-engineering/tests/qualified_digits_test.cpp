// A number written with a scale, percent or time word reads as the double nearest the exact value
// the text writes, rounded once, and the same in a question and in a form field: "2.3 lakh" is
// 230000, never 2.3 * 1e5 = 229999.99999999997. The texts are generated (whole numbers, decimals of
// 1 to 17 significant digits, exponents, numbers in groups of three) and every word is taken in
// turn, from a list written here in the words' common spellings, not from the reader's tables.
// The reference is python3's float(Fraction(text) * factor), compared bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "lib/written_number.h"
#include "engine/read_input.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "python_reference.h"
#include "tally.h"

namespace ie {
namespace qualified_digits_test {
namespace {

using qz::json::Value;
using qz::testing::Tally;

constexpr size_t kShownFailures = 20;

// A word with the exact factor it writes, num / den.
struct Word {
  const char* text;
  long num;
  long den;
};

// Scale words in their common spellings and letter cases, with what they multiply by.
const Word kScaleWords[] = {
    {"hundred", 100, 1},        {"hundreds", 100, 1},  {"dozen", 12, 1},        {"thousand", 1000, 1},
    {"Thousand", 1000, 1},      {"thousands", 1000, 1}, {"k", 1000, 1},         {"K", 1000, 1},
    {"thou", 1000, 1},          {"million", 1000000, 1}, {"millions", 1000000, 1}, {"mio", 1000000, 1},
    {"Mio", 1000000, 1},        {"Mio.", 1000000, 1},  {"MIO", 1000000, 1},     {"mln", 1000000, 1},
    {"mn", 1000000, 1},         {"mil", 1000000, 1},   {"mill", 1000000, 1},    {"billion", 1000000000, 1},
    {"billions", 1000000000, 1}, {"bn", 1000000000, 1}, {"Bn", 1000000000, 1},  {"bln", 1000000000, 1},
    {"trillion", 1000000000000, 1}, {"tn", 1000000000000, 1}, {"lakh", 100000, 1}, {"lakhs", 100000, 1},
    {"Lakh", 100000, 1},        {"lac", 100000, 1},    {"lacs", 100000, 1},     {"crore", 10000000, 1},
    {"crores", 10000000, 1},    {"cr", 10000000, 1},   {"Cr", 10000000, 1}};

// Letters that scale an amount of money, after a currency sign.
const Word kMoneyLetters[] = {{"M", 1000000, 1}, {"m", 1000000, 1}, {"MM", 1000000, 1}, {"B", 1000000000, 1}};

const Word kPercentWords[] = {{"%", 1, 100},          {"pct", 1, 100},         {"PCT", 1, 100},
                              {"pc", 1, 100},         {"percent", 1, 100},     {"Percent", 1, 100},
                              {"percentage", 1, 100}, {"per cent", 1, 100},    {"\u2030", 1, 1000},
                              {"permille", 1, 1000},  {"per mille", 1, 1000},  {"per mill", 1, 1000},
                              {"bps", 1, 10000},      {"bp", 1, 10000},        {"basis points", 1, 10000},
                              {"basis point", 1, 10000}};

// Units of time into an input counted in hours: how many hours one is.
const Word kDurations[] = {{"s", 1, 3600},      {"sec", 1, 3600},     {"secs", 1, 3600},   {"second", 1, 3600},
                           {"seconds", 1, 3600}, {"min", 1, 60},       {"mins", 1, 60},     {"minute", 1, 60},
                           {"minutes", 1, 60},  {"Mins", 1, 60},      {"h", 1, 1},         {"hr", 1, 1},
                           {"hrs", 1, 1},       {"Hrs", 1, 1},        {"hour", 1, 1},      {"hours", 1, 1},
                           {"day", 24, 1},      {"days", 24, 1},      {"Days", 24, 1},     {"wk", 168, 1},
                           {"wks", 168, 1},     {"week", 168, 1},     {"weeks", 168, 1}};

// Periods after the number into an input per year: how many of them make a year, over their count.
const Word kPeriods[] = {{"per month", 12, 1},   {"a month", 12, 1},     {"/month", 12, 1},     {"per mo", 12, 1},
                         {"per quarter", 4, 1},  {"per qtr", 4, 1},      {"a quarter", 4, 1},   {"per year", 1, 1},
                         {"/yr", 1, 1},          {"per annum", 1, 1},    {"per 2 years", 1, 2}, {"per 6 months", 2, 1},
                         {"per 3 months", 4, 1}, {"per 5 years", 1, 5},  {"k per month", 12000, 1},
                         {"lakh a month", 1200000, 1}, {"mio per quarter", 4000000, 1}, {"dozen per 2 years", 6, 1}};

// Period words before the input's name.
const Word kPeriodAdjectives[] = {{"monthly", 12, 1}, {"quarterly", 4, 1}, {"annual", 1, 1}, {"yearly", 1, 1}};

class Gen {
 public:
  explicit Gen(uint64_t seed) : rng_{seed} {}
  uint64_t below(uint64_t n) { return static_cast<uint64_t>(rng_.next() * static_cast<double>(n)); }

  std::string digits(size_t n) {
    std::string s(1, static_cast<char>('1' + below(9)));
    while (s.size() < n) s += static_cast<char>('0' + below(10));
    return s;
  }

  // A decimal of n significant digits with its point anywhere from five places before them to
  // after the last.
  std::string decimal(size_t n) {
    const std::string d = digits(n);
    const long point = static_cast<long>(below(n + 6)) - 5;  // digits before the point
    if (point <= 0) return "0." + std::string(static_cast<size_t>(-point), '0') + d;
    if (static_cast<size_t>(point) >= n) return d;
    return d.substr(0, static_cast<size_t>(point)) + "." + d.substr(static_cast<size_t>(point));
  }

  static std::string grouped(const std::string& whole) {
    std::string out;
    for (size_t k = 0; k < whole.size(); ++k) {
      if (k && (whole.size() - k) % 3 == 0) out += ',';
      out += whole[k];
    }
    return out;
  }

  // A number's text that reads one way: "1.630" may be 1630 with a point between thousands, and a
  // question's reader leaves it unread.
  std::string text() {
    std::string t = any_text();
    while (qz::reads_two_ways(t)) t = any_text();
    return t;
  }

  std::string any_text() {
    switch (below(4)) {
      case 0: return digits(1 + below(17));
      case 1: return decimal(1 + below(17));
      case 2: {
        const long e = static_cast<long>(below(41)) - 20;
        const char* mark = below(2) ? "e" : "E";
        const std::string sign = e < 0 ? "-" : (below(3) == 0 ? "+" : "");
        return decimal(1 + below(17)) + mark + sign + std::to_string(std::labs(e));
      }
      default: {
        std::string t = grouped(digits(4 + below(12)));
        if (below(2)) t += "." + std::to_string(below(1000));
        return t;
      }
    }
  }

 private:
  qz::testing::Lcg rng_;
};

// python3's float(Fraction(text) * Fraction(num, den)) for each case, as the double's exact hex.
struct Case {
  std::string text;
  long num;
  long den;
};
std::vector<std::optional<double>> python_reference(const std::vector<Case>& cases) {
  std::string input;
  for (const Case& c : cases) input += c.text + '\t' + std::to_string(c.num) + '\t' + std::to_string(c.den) + '\n';
  const std::optional<std::vector<std::string>> lines = qz::testing::run_python(
      "import sys\nfrom fractions import Fraction\n"
      "for line in sys.stdin:\n"
      "    t, n, d = line.rstrip(\"\\n\").split(\"\\t\")\n"
      "    print(float(Fraction(t.replace(\",\", \"\")) * Fraction(int(n), int(d))).hex())\n",
      input);
  std::vector<std::optional<double>> out;
  if (lines)
    for (const std::string& line : *lines) out.push_back(std::strtod(line.c_str(), nullptr));
  EXPECT_EQ(out.size(), cases.size()) << "python3 gave no reference for every case";
  out.resize(cases.size());
  return out;
}

std::string bits(std::optional<double> x) {
  if (!x) return "(none)";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g (%a)", *x, *x);
  return buf;
}

std::optional<double> placed(const Value& r, const char* symbol) {
  const Value* inputs = r.find("inputs");
  const Value* v = inputs ? inputs->find(symbol) : nullptr;
  if (!v || !v->is_number()) return std::nullopt;
  return v->as_double();
}

std::optional<double> field(const std::string& text) { return qz::read_plain_number(qz::InputValue::of_text(text)); }

// One kind of qualified question: where the number goes and what words surround it.
struct Shape {
  const char* symbol;
  std::string (*question)(const std::string& number_and_word, const std::string& word);
  bool field_reads;  // a form field reads the number with its word
  std::string prefix = "";  // written before the number, in the question and the field
};

std::string eoq_demand(const std::string& qualified, const std::string&) {
  return "EOQ with annual demand " + qualified + ", order cost 100, holding cost 6. What is the economic order quantity?";
}
std::string eoq_order_cost(const std::string& qualified, const std::string&) {
  return "EOQ with annual demand 1200, order cost " + qualified + ", holding cost 6. What is the economic order quantity?";
}
std::string service_level(const std::string& qualified, const std::string&) {
  return "Safety stock with average daily demand = 50, standard deviation of daily demand = 12, lead time in days = 9, "
         "cycle service level = " + qualified + ".";
}
std::string repair_time(const std::string& qualified, const std::string&) {
  return "Inherent availability with mean time between failures = 500, mean time to repair = " + qualified + ".";
}
std::string demand_per_period(const std::string& qualified, const std::string&) {
  return "EOQ with demand " + qualified + ", order cost 100, holding cost 6. What is the economic order quantity?";
}
std::string demand_by_adjective(const std::string& number, const std::string& adjective) {
  return "EOQ with " + adjective + " demand " + number + ", order cost 100, holding cost 6. What is the economic order quantity?";
}

// Every word of the list with `per_word` generated numbers: the question places the exact value
// rounded once, and a field (where it reads such text) reads the same bits.
void check_words(const char* seed_name, uint64_t seed, const Word* words, size_t n_words, const Shape& shape,
                 size_t per_word, bool word_before = false) {
  Gen gen(seed);
  std::vector<Case> cases;
  std::vector<const Word*> used;
  for (size_t w = 0; w < n_words; ++w)
    for (size_t k = 0; k < per_word; ++k) {
      cases.push_back({gen.text(), words[w].num, words[w].den});
      used.push_back(&words[w]);
    }
  const std::vector<std::optional<double>> want = python_reference(cases);
  ASSERT_EQ(want.size(), cases.size());
  Tally question_check{kShownFailures}, field_check{kShownFailures};
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string word = used[i]->text;
    const bool joined = word == "%" || word == "\u2030" || word[0] == '/';
    const std::string number = shape.prefix + cases[i].text;
    const std::string qualified = word_before ? number : number + (joined ? "" : " ") + word;
    const std::string question = shape.question(qualified, word);
    const std::optional<double> got = placed(ask(question), shape.symbol);
    question_check(got && want[i] && std::memcmp(&*got, &*want[i], sizeof(double)) == 0,
                   question + "\n  placed " + bits(got) + "\n  python " + bits(want[i]));
    if (!shape.field_reads) {
      // A form field takes a number, never a unit of time or a period.
      field_check(!field(qualified), "'" + qualified + "' as a field: " + bits(field(qualified)) + ", meant unread");
      continue;
    }
    const std::optional<double> f = field(qualified);
    field_check(f && want[i] && std::memcmp(&*f, &*want[i], sizeof(double)) == 0,
                "'" + qualified + "' as a field: " + bits(f) + "\n  python " + bits(want[i]));
  }
  question_check.report((std::string(seed_name) + " in questions").c_str());
  field_check.report((std::string(seed_name) + " in fields").c_str());
}

TEST(OneNumberLanguage, AScaleWordReadsTheExactValueOnceInAQuestionAndAField) {
  check_words("scale words", 2303, kScaleWords, std::size(kScaleWords), Shape{"demand", eoq_demand, true}, 12);
  check_words("money letters", 2304, kMoneyLetters, std::size(kMoneyLetters), Shape{"order_cost", eoq_order_cost, true, "$"},
              25);
}

TEST(OneNumberLanguage, APercentWordReadsTheExactShareOnceInAQuestionAndAField) {
  check_words("percent words", 95, kPercentWords, std::size(kPercentWords), Shape{"service_level", service_level, true}, 20);
}

TEST(AskQualifiedValues, ATimeInAnotherUnitIsConvertedExactlyAndRoundedOnce) {
  check_words("durations into hours", 3600, kDurations, std::size(kDurations), Shape{"mttr", repair_time, false}, 12);
}

// A fraction is converted from the fraction written, not from the decimal nearest it: a third of
// a day is 8 hours, never 7.999999999999999.
TEST(AskQualifiedValues, AFractionOfATimeIsConvertedFromTheFractionWritten) {
  const std::pair<const char*, double> kCases[] = {
      {"1/3 days", 8.0},       {"2/3 day", 16.0},       {"1 1/3 days", 32.0},    {"1/7 weeks", 24.0},
      {"1/3 wk", 56.0},        {"2 / 3 day", 16.0},     {"5/3 days", 40.0},      {"1/6 day", 4.0},
      {"2/3 mins", 1.0 / 90.0}, {"1/3 min", 1.0 / 180.0}, {"7/9 days", 56.0 / 3.0}, {"10/3 days", 80.0}};
  Tally check{kShownFailures};
  for (const auto& [text, hours] : kCases) {
    const std::string question = repair_time(text, "");
    const std::optional<double> got = placed(ask(question), "mttr");
    check(got == hours, question + "\n  placed " + bits(got) + "\n  meant " + bits(hours));
  }
  check.report("fractions of a time");
}

TEST(AskQualifiedValues, APerPeriodValueIsConvertedExactlyAndRoundedOnce) {
  check_words("periods into a year", 12, kPeriods, std::size(kPeriods), Shape{"demand", demand_per_period, false}, 12);
  Gen gen(52);
  // A period word before the name: the number alone is the field's text.
  std::vector<Case> cases;
  for (const Word& w : kPeriodAdjectives)
    for (int k = 0; k < 20; ++k) cases.push_back({gen.text(), w.num, w.den});
  const std::vector<std::optional<double>> want = python_reference(cases);
  ASSERT_EQ(want.size(), cases.size());
  Tally check{kShownFailures};
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string question = demand_by_adjective(cases[i].text, kPeriodAdjectives[i / 20].text);
    const std::optional<double> got = placed(ask(question), "demand");
    check(got && want[i] && std::memcmp(&*got, &*want[i], sizeof(double)) == 0,
          question + "\n  placed " + bits(got) + "\n  python " + bits(want[i]));
  }
  check.report("period words before the name");
}

// Texts that carry more than one scale or percent, or a scale the number cannot take: a field
// refuses them and a question places nothing for them and names them.
TEST(OneNumberLanguage, ANumberWithWordsNoReaderAppliesIsUnreadInAFieldAndNamedInAQuestion) {
  Tally check{kShownFailures};
  for (const char* text : {"2.5 M", "2.5 m", "1/2 k", "3/4 %", "1 1/2 lakh", "2k thousand", "2 lakh crore",
                           "5 pct %", "5 % pct", "1.2 million k", "2.5 gazillion", "2.5 dozen dozen", "2 k k"}) {
    const std::optional<double> f = field(text);
    check(!f, std::string("'") + text + "' as a field: " + bits(f) + ", meant unread");
    const Value r = ask(eoq_demand(text, ""));
    const Value* message = r.find("message");
    const bool named = message && message->is_string() && message->text().find(text) != std::string::npos;
    check(!placed(r, "demand") && named, eoq_demand(text, "") + "\n  -> " + qz::json::write(r));
  }
  check.report("numbers with words no reader applies");
}

}  // namespace
}  // namespace qualified_digits_test
}  // namespace ie
