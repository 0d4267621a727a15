// The grammar of written numbers: whole texts, list texts and runs in running text.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "lib/unicode.h"
#include "lib/written_number.h"
#include "pylib_oracle.h"

using namespace qz;

namespace {

struct WholeCase {
  const char* text;
  const char* plain;  // the plain decimal it reads as; nullptr: not a number
  bool percent = false;
};

// Every part of the grammar, right and wrong: signs, currency, points, exponents, magnitudes
// joined and as words, thousands groups, and what leaves a text unread.
TEST(WrittenNumber, WholeTextsReadWholeOrNotAtAll) {
  const WholeCase cases[] = {
      {"1200", "1200"},
      {" 1200 ", "1200"},
      {"+40", "40"},
      {"-5", "-5"},
      {"\u22123", "-3"},
      {".5", ".5"},
      {"5.", "5."},
      {"1.2e3", "1200"},
      {"2.5E-1", "2.5e-1"},
      {"1,200", "1200"},
      {"1,234,567.25", "1234567.25"},
      {"$1,200", "1200"},
      {"-$5", "-5"},
      {"$-5", "-5"},
      {"\u20AC12", "12"},
      {"150k", "150000"},
      {"150K", "150000"},
      {"$1.2M", "1200000"},
      {"3mn", "3000000"},
      {"2.5bn", "2500000000"},
      {".5M", "500000"},
      {"1e3k", "1000000"},
      {"0.0005k", "0.5"},
      {"1.2 million", "1200000"},
      {"150 thousand", "150000"},
      {"2 Billion", "2000000000"},
      {"1.2million", "1200000"},
      {"12,000k", "12000000"},
      {"95%", "95", true},
      {"95 %", "95", true},
      {"1,000%", "1000", true},
      // Not numbers: letters, digits of other scripts, underscores or a second point joined to it.
      {"5m", nullptr},
      {"3x", nullptr},
      {"1_0", nullptr},
      {"1_000", nullptr},
      {"12kg", nullptr},
      {"5B", nullptr},
      {"5Mn", nullptr},
      {"2k thousand", nullptr},
      {"1O0", nullptr},
      {"1l0", nullptr},
      {"\uFF11\uFF12", nullptr},
      {"\u0661\u0662", nullptr},
      {"1.2.3", nullptr},
      {"1e", nullptr},
      {"inf", nullptr},
      {"nan", nullptr},
      {"k", nullptr},
      {"$", nullptr},
      {"", nullptr},
      {"--1", nullptr},
      {"95%%", nullptr},
      // Commas that are not whole thousands groups, white space inside but between groups of three,
      // a decimal comma.
      {"5,0", nullptr},
      {"1,,0", nullptr},
      {",1,0,", nullptr},
      {"1,20,000", nullptr},
      {"12,00", nullptr},
      {"1,2345", nullptr},
      {"1234,567", nullptr},
      {"1.000,5", nullptr},
      {"1,5", nullptr},
      {"1 20", nullptr},
      {"1  200", nullptr},
      {"12 00 000", nullptr},
      {"1 2000", nullptr},
      {"0 200", nullptr},
      // White space between groups of three writes thousands, as SI writes them.
      {"1 200", "1200"},
      {"1\u00A0200", "1200"},
      {"12 000", "12000"},
      {"1 200 000.5", "1200000.5"},
      {"$45 000", "45000"},
      // A text of one number reads every number in whole groups of three, fractions, and what
      // shows nothing is not there; an apostrophe is no separator.
      {"100,200", "100200"},
      {"121,914", "121914"},
      {"123,456,789", "123456789"},
      {"1/2", "0.5"},
      {"1 1/2", "1.5"},
      {"-3 / 4", "-0.75"},
      {"12\u200B00", "1200"},
      {"1'200", nullptr},
      {"5 to 10", nullptr},
      {"1/2/3", nullptr},
      {"1,200,30", nullptr},
      // One scale word after a space and one percent, the words a question's reader applies too.
      {"2.3 lakh", "230000"},
      {"1.1 k", "1100"},
      {"1.1 K", "1100"},
      {"2.5 mio", "2500000"},
      {"2.5 Mio.", "2500000"},
      {"2.5 mln", "2500000"},
      {"2.5 bn", "2500000000"},
      {"3 crore", "30000000"},
      {"1.5 trillion", "1500000000000"},
      {"2.5 dozen", "30.0"},
      {"0.01 dozen", "0.12"},
      {"1e3 dozen", "12000"},
      {"$2.5 M", "2500000"},
      {"$2.5 MM", "2500000"},
      {"€3 B", "3000000000"},
      {"10 pct", "10", true},
      {"10 percent", "10", true},
      {"5 per cent", "5", true},
      {"25 bps", "25", true},
      {"3 basis points", "3", true},
      {"95‰", "95", true},
      {"2 k %", "2000", true},
      {"2.5 M", nullptr},
      {"2.5 B", nullptr},
      {"2k thousand", nullptr},
      {"2 lakh crore", nullptr},
      {"1/2 k", nullptr},
      {"3/4 pct", nullptr},
      {"5 pct %", nullptr},
      {"5 % pct", nullptr},
      {"5 pct pct", nullptr},
      {"5 per", nullptr},
      {"5 cents", nullptr},
      {"5 days", nullptr},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<WrittenQuantity> q = read_written_number(c.text);
    if (!c.plain) {
      EXPECT_FALSE(q.has_value()) << q->number.text;
      continue;
    }
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->number.text, c.plain);
    EXPECT_EQ(q->percent, c.percent);
  }
}

// A plain decimal is the double Python's float() reads, and a magnitude moves its point: "1.2M"
// is float("1.2e6"), never 1.2 * 1e6.
TEST(WrittenNumber, ValuesAreTheDoublesPythonReads) {
  std::mt19937 rng(41);
  auto digits = [&](int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s.push_back(static_cast<char>('0' + rng() % 10));
    return s;
  };
  const char* magnitudes[][2] = {{"", ""}, {"k", "e3"}, {"M", "e6"}, {"bn", "e9"}, {" thousand", "e3"}, {"mn", "e6"}};
  std::vector<std::pair<std::string, std::string>> cases;  // written, as Python writes it
  for (int i = 0; i < 3000; ++i) {
    std::string mantissa = digits(1 + static_cast<int>(rng() % 9));
    if (rng() % 2) mantissa += "." + digits(1 + static_cast<int>(rng() % 12));
    std::string exponent;
    if (rng() % 3 == 0) exponent = "e" + std::to_string(static_cast<int>(rng() % 40) - 20);
    const auto& m = magnitudes[rng() % 6];
    cases.push_back({mantissa + exponent + m[0], mantissa + exponent + m[1]});
  }
  std::string input;
  for (const auto& c : cases) input += c.second + "\n";
  // Exponents add: "1e5k" is float("1e5e3") in no Python, so the reference folds them itself.
  const std::string script =
      "import sys\n"
      "for line in sys.stdin.read().split('\\n')[:-1]:\n"
      "    parts = line.split('e')\n"
      "    e = sum(int(p) for p in parts[1:])\n"
      "    print(float(parts[0] + 'e' + str(e)).hex())\n";
  std::optional<std::vector<std::string>> want = qz::testing::run_python(script, input);
  ASSERT_TRUE(want.has_value());
  ASSERT_EQ(want->size(), cases.size());
  size_t differ = 0;
  for (size_t k = 0; k < cases.size(); ++k) {
    std::optional<WrittenQuantity> q = read_written_number(cases[k].first);
    ASSERT_TRUE(q.has_value()) << cases[k].first;
    char hex[64];
    std::snprintf(hex, sizeof hex, "%a", q->number.value);
    const double python = std::strtod((*want)[k].c_str(), nullptr);
    if (q->number.value != python) {
      ++differ;
      ADD_FAILURE() << cases[k].first << " reads " << hex << ", python3 " << (*want)[k];
    }
  }
  EXPECT_EQ(differ, 0u);
}

struct ListCase {
  const char* text;
  std::optional<std::vector<double>> values;
};

// A list decides its separator once and reads every item whole, or is unread as a whole.
TEST(WrittenNumber, ListsDecideTheirSeparatorOnce) {
  const ListCase cases[] = {
      {"", std::vector<double>{}},
      {"7", std::vector<double>{7}},
      {"1, 2, 3", std::vector<double>{1, 2, 3}},
      {"1 ,2 ,3", std::vector<double>{1, 2, 3}},
      {"1,000, 2,500", std::vector<double>{1000, 2500}},
      {"1,000; 2,500", std::vector<double>{1000, 2500}},
      {"1,000;2,500", std::vector<double>{1000, 2500}},
      {"1,000 2,500", std::vector<double>{1000, 2500}},
      {"150k, $1.2M", std::vector<double>{150000, 1.2e6}},
      {"1,2,3", std::vector<double>{1, 2, 3}},
      {"100,200,300", std::vector<double>{100, 200, 300}},
      {"500,12000,300,8000,200", std::vector<double>{500, 12000, 300, 8000, 200}},
      // Commas alone with thousands groups shown: one split into grouped numbers, or none.
      {"1,200", std::vector<double>{1200}},
      {"1,000,2,000", std::vector<double>{1000, 2000}},
      {"90,000,15,000,5,000,2,000", std::vector<double>{90000, 15000, 5000, 2000}},
      {"1,200,1,350,1,280,1,410", std::vector<double>{1200, 1350, 1280, 1410}},
      {"1,250,000,2,500,000", std::vector<double>{1250000, 2500000}},
      {"1,000.5,2,000.25", std::vector<double>{1000.5, 2000.25}},
      {"100,000,250,000", std::nullopt},
      {"1,20,000", std::nullopt},
      {"12,00,13,50", std::nullopt},
      {"5,10,150", std::nullopt},
      {"1,,0", std::nullopt},
      {",1,0", std::nullopt},
      // One separator: any item that is not one whole number leaves the list unread.
      {"12,5, 13,0, 12,8, 14,1", std::nullopt},
      {"1,20,000, 1,35,000, 1,28,000", std::nullopt},
      {"12,00, 13,50, 12,80", std::nullopt},
      {"1,200,1,350, 1,280, 1,410", std::nullopt},
      {"1 200, 1 350, 1 280", std::vector<double>{1200, 1350, 1280}},
      {"45 000; 3 200; 18 000", std::vector<double>{45000, 3200, 18000}},
      {"1 20, 1 350", std::nullopt},
      {"1, 2; 3", std::nullopt},
      {"1, 2 3", std::nullopt},
      {"1, 5m, 3", std::nullopt},
      {"1, , 3", std::nullopt},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<std::vector<WrittenNumber>> got = read_number_list(utf8_decode(c.text));
    ASSERT_EQ(got.has_value(), c.values.has_value());
    if (!got) continue;
    std::vector<double> values;
    for (const WrittenNumber& n : *got) values.push_back(n.value);
    EXPECT_EQ(values, *c.values);
  }
}

struct RunCase {
  const char* text;  // the run starts at the first character
  RunReading reading;
  const char* covers;  // the text the run takes
  std::vector<double> values;
};

// In running text a run takes every character joined to the number; after white space only a
// magnitude word.
TEST(WrittenNumber, RunsInRunningText) {
  const RunCase cases[] = {
      {"150k units", RunReading::Number, "150k", {150000}},
      {"1.2 million units", RunReading::Number, "1.2 million", {1.2e6}},
      {"4th unit", RunReading::Number, "4", {4}},
      {"2nd", RunReading::Number, "2", {2}},
      {"1,200.", RunReading::Number, "1,200", {1200}},
      {"1,200, 3", RunReading::Number, "1,200", {1200}},
      {"5 k 0.5", RunReading::Number, "5", {5}},
      {"-5 m", RunReading::Number, "-5", {-5}},
      {"1,2,3 and", RunReading::Pieces, "1,2,3", {1, 2, 3}},
      {"0,3 and", RunReading::Pieces, "0,3", {0, 3}},
      {"5m away", RunReading::Unread, "5m", {}},
      {"1_0 units", RunReading::Unread, "1_0", {}},
      {"12,00 units", RunReading::Unread, "12,00", {}},
      {"1.2.3 x", RunReading::Unread, "1.2.3", {}},
      {"\uFF11\uFF12 units", RunReading::Unread, "\uFF11\uFF12", {}},
      {"2k thousand", RunReading::Number, "2k", {2000}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.text);
    const std::u32string s = utf8_decode(c.text);
    NumberRun run = scan_number_run(s, 0);
    EXPECT_EQ(run.reading, c.reading);
    EXPECT_EQ(utf8_encode(std::u32string_view(s).substr(run.begin, run.end - run.begin)), c.covers);
    std::vector<double> values;
    for (const NumberPiece& p : run.pieces) values.push_back(p.number.value);
    EXPECT_EQ(values, c.values);
  }
  // A magnitude word the caller keeps for a whole list is left out.
  const std::u32string list_end = utf8_decode("10 thousand");
  EXPECT_EQ(scan_number_run(list_end, 0, false).end, 2u);
}

}  // namespace
