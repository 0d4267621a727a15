// Every written number is read whole or not at all, wherever it is written: in a question (the ask
// path), in a request's number, whole-number and list inputs (the solve path), with or without
// brackets. The spellings are generated: every currency sign, magnitude, grouping (right and
// wrong), joined letter and look-alike digit, inside scalars and inside lists of each separator.
//
// The property: a spelling that means a value is placed as exactly that value (and a request with
// it solves as the plain number does); a spelling that does not read whole places nothing, is not
// SOLVED, and is named in the reading or the refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coerce/coerce.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/reader.h"
#include "tally.h"

namespace ie {
namespace {

using qz::json::Value;
using qz::testing::Tally;
using testing::text_of;

struct Spelling {
  std::string text;
  std::optional<double> value;  // nothing: the text is not one whole number
};

bool agrees(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1.0}); }

// Whole numbers: every mantissa with every currency and magnitude.
std::vector<Spelling> whole_spellings() {
  const std::pair<const char*, double> mantissas[] = {
      {"1200", 1200},     {"1,200", 1200},       {"12,000", 12000},  {"1,234,567", 1234567},
      {"1200.5", 1200.5}, {"1,200.5", 1200.5},   {"0.75", 0.75},     {".5", 0.5},
      {"150", 150},       {"1.2", 1.2},          {"2", 2},           {"+40", 40},
  };
  const std::pair<const char*, double> magnitudes[] = {
      {"", 1},   {"k", 1e3}, {"K", 1e3},  {" thousand", 1e3}, {"M", 1e6},
      {"mn", 1e6}, {" million", 1e6}, {"bn", 1e9}, {" billion", 1e9}, {"thousand", 1e3},
  };
  std::vector<Spelling> out;
  for (const char* currency : {"", "$"})
    for (const auto& [m, x] : mantissas)
      for (const auto& [suffix, scale] : magnitudes)
        out.push_back({std::string(currency) + m + suffix, x * scale});
  for (const auto& [text, x] : std::initializer_list<std::pair<const char*, double>>{
           {"1.2e3", 1200}, {"2.5E-1", 0.25}, {"4e2", 400}})
    out.push_back({text, x});
  return out;
}

// Texts that are not one whole number: groupings that are not whole three-digit groups, decimal
// commas, doubled or stray separators, joined letters and digits that only look like ASCII digits.
std::vector<Spelling> broken_spellings() {
  std::vector<Spelling> out;
  for (const char* text :
       {"1,20,000", "12,00", "12,5", "1200,5", "1,2345", "1,,0", "1_0", "1_000", "5m", "3x", "12kg", "2bnx", "7mins",
        "1O0", "1l0", "12OO", "\uFF11\uFF12\uFF10\uFF10", "\u0661\u0662\u0660\u0660", "1.2.3", "1,200,30"})
    for (const char* currency : {"", "$"}) out.push_back({std::string(currency) + text, std::nullopt});
  return out;
}

struct ScalarQuestion {
  const char* key;
  const char* before;  // the question up to the number
  const char* after;   // the question after it
  const char* symbol;  // the input the number goes into
  const char* others;  // the request's other inputs, as JSON members
};

const ScalarQuestion kScalarQuestions[] = {
    {"ie_inventory_turnover", "Inventory turnover with cost of goods sold ", " and average inventory 150. What is the turnover?",
     "cost_of_goods_sold", R"("average_inventory": 150)"},
    {"ie_break_even", "Break-even point with fixed cost ", ", price 25 per unit and variable cost 15 per unit. What is the break-even quantity?",
     "fixed_cost", R"("price": 25, "variable_cost": 15)"},
    {"ie_eoq", "EOQ with annual demand ", ", order cost 100 and holding cost 6. What is the economic order quantity?",
     "demand", R"("order_cost": 100, "holding_cost": 6)"},
};

// The answer to a request written in plain numbers. Many spellings mean one value ("1200",
// "1,200", "$1.2k"), and the request they are held against is solved once in the process.
const qz::Answer& plain_answer(const std::string& key, const std::string& request) {
  static std::map<std::pair<std::string, std::string>, qz::Answer> solved;
  auto it = solved.find({key, request});
  if (it == solved.end()) it = solved.emplace(std::pair{key, request}, testing::solve_with(key, request)).first;
  return it->second;
}

// Where the reading puts a symbol, as a number.
std::optional<double> placed_number(const Value& response, const char* symbol) {
  const Value* inputs = response.find("inputs");
  const Value* v = inputs ? inputs->find(symbol) : nullptr;
  if (!v || !v->is_number()) return std::nullopt;
  return v->as_double();
}

bool placed(const Value& response, const char* symbol) {
  const Value* inputs = response.find("inputs");
  return inputs && inputs->find(symbol);
}

// The text the reading or refusal should name: the number as written, without a currency sign.
std::string named_text(const std::string& spelling) { return spelling[0] == '$' ? spelling.substr(1) : spelling; }

TEST(WrittenNumbersProperty, ScalarsInQuestionsAreReadWholeOrNotAtAll) {
  Tally check;
  for (const ScalarQuestion& q : kScalarQuestions) {
    for (const Spelling& s : whole_spellings()) {
      if (s.text[0] == '+' || s.text[0] == '.') continue;  // a sign or point after a word is read apart
      const std::string question = q.before + s.text + q.after;
      const Value r = ask(question);
      const std::optional<double> got = placed_number(r, q.symbol);
      check(got && agrees(*got, *s.value),
            question + "\n  means " + std::to_string(*s.value) + "\n  -> " + qz::json::write(r));
    }
    for (const Spelling& s : broken_spellings()) {
      const std::string question = q.before + s.text + q.after;
      const Value r = ask(question);
      const bool nothing = !placed(r, q.symbol) && text_of(r, "outcome") != "SOLVED";
      const bool named = text_of(r, "message").find("'" + named_text(s.text) + "'") != std::string::npos;
      check(nothing && named, question + "\n  is not a number\n  -> " + qz::json::write(r));
    }
  }
  check.report("scalar spellings in questions");
}

TEST(WrittenNumbersProperty, ScalarsInRequestsAreReadWholeOrRefused) {
  Tally check;
  for (const ScalarQuestion& q : kScalarQuestions) {
    for (const Spelling& s : whole_spellings()) {
      const std::string request = std::string("{\"") + q.symbol + "\": \"" + s.text + "\", " + q.others + "}";
      char plain[64];
      std::snprintf(plain, sizeof plain, "%.17g", *s.value);
      const std::string reference = std::string("{\"") + q.symbol + "\": " + plain + ", " + q.others + "}";
      const qz::Answer a = testing::solve_with(q.key, request);
      const qz::Answer& b = plain_answer(q.key, reference);
      check(a.outcome == b.outcome && testing::value_texts(a) == testing::value_texts(b),
            std::string(q.key) + " " + request + "\n  -> " + a.outcome + " " + a.message + "\n  as " + b.outcome);
    }
    for (const Spelling& s : broken_spellings()) {
      const std::string request = std::string("{\"") + q.symbol + "\": \"" + s.text + "\", " + q.others + "}";
      const qz::Answer a = testing::solve_with(q.key, request);
      check(a.outcome == "INVALID_INPUT" && a.message.find(s.text) != std::string::npos,
            std::string(q.key) + " " + request + "\n  -> " + a.outcome + " " + a.message);
    }
  }
  // A whole-number input reads the same grammar: "5,0", "1,,0", ",1,0," and "1_0" are refused.
  for (const char* text : {"5,0", "1,,0", ",1,0,", "1_0", "5m", "1,20"}) {
    const std::string request = std::string(R"({"p_bar": 0.1, "sample_size": ")") + text + "\"}";
    const qz::Answer a = testing::solve_with("ie_p_chart_limits", request);
    check(a.outcome == "INVALID_INPUT" && a.message.find(text) != std::string::npos,
          request + "\n  -> " + a.outcome + " " + a.message);
  }
  for (const auto& [text, n] : std::initializer_list<std::pair<const char*, int>>{
           {"1,000", 1000}, {"2k", 2000}, {"50", 50}, {"+50", 50}}) {
    const qz::Answer a = testing::solve_with("ie_p_chart_limits", std::string(R"({"p_bar": 0.1, "sample_size": ")") + text + "\"}");
    const qz::Answer b = testing::solve_with("ie_p_chart_limits", R"({"p_bar": 0.1, "sample_size": )" + std::to_string(n) + "}");
    check(a.outcome == "SOLVED" && testing::value_texts(a) == testing::value_texts(b), std::string(text) + " -> " + a.message);
  }
  check.report("scalar spellings in requests");
}

// A percentage is its share wherever it is written; what is no number without the "%" is none with it.
TEST(WrittenNumbersProperty, PercentagesAreTheirShare) {
  const std::pair<const char*, double> shares[] = {
      {"95%", 0.95}, {"95 %", 0.95}, {"99.5%", 0.995}, {"9.5e1%", 0.95}, {"80%", 0.8}, {"97.5 %", 0.975},
  };
  const char* broken[] = {"95m%", "9,5%", "95_0%", "9.5.1%", "\uFF19\uFF15%"};
  const std::string before = "Safety stock with mean demand 50, demand standard deviation 12, lead time 9 and service level ";
  const std::string after = ". What is the safety stock?";
  const std::string others = R"("mean_demand": 50, "sd_demand": 12, "lead_time": 9)";
  Tally check;
  for (const auto& [text, share] : shares) {
    const Value r = ask(before + text + after);
    const std::optional<double> got = placed_number(r, "service_level");
    check(got && agrees(*got, share), std::string(text) + " -> " + qz::json::write(r));
    char plain[64];
    std::snprintf(plain, sizeof plain, "%.17g", share);
    const qz::Answer a = testing::solve_with("ie_safety_stock", "{\"service_level\": \"" + std::string(text) + "\", " + others + "}");
    const qz::Answer& b = plain_answer("ie_safety_stock", "{\"service_level\": " + std::string(plain) + ", " + others + "}");
    check(a.outcome == "SOLVED" && testing::value_texts(a) == testing::value_texts(b), std::string(text) + " -> " + a.message);
  }
  for (const char* text : broken) {
    const std::string written = std::string(text).substr(0, std::string(text).size() - 1);
    const Value r = ask(before + text + after);
    check(!placed(r, "service_level") && text_of(r, "outcome") != "SOLVED" &&
              text_of(r, "message").find("'" + written + "'") != std::string::npos,
          std::string(text) + " -> " + qz::json::write(r));
    const qz::Answer a = testing::solve_with("ie_safety_stock", "{\"service_level\": \"" + std::string(text) + "\", " + others + "}");
    check(a.outcome == "INVALID_INPUT" && a.message.find(text) != std::string::npos, std::string(text) + " -> " + a.message);
  }
  check.report("percentages");
}

// Lists: items written with one separator throughout.
struct ListText {
  std::string text;                        // without brackets
  std::string separator;
  std::optional<std::vector<double>> values;  // nothing: the list is not read
};

std::vector<ListText> list_texts() {
  const std::vector<std::vector<Spelling>> item_sets = {
      {{"12", 12}, {"13", 13}, {"12.5", 12.5}, {"14", 14}},
      {{"1,200", 1200}, {"1,350", 1350}, {"1,280", 1280}, {"1,410", 1410}},
      {{"90,000", 90000}, {"15,000", 15000}, {"5,000", 5000}, {"2,000", 2000}},
      {{"150k", 150000}, {"1.2M", 1.2e6}, {"80k", 80000}, {"2bn", 2e9}},
      {{"500", 500}, {"12000", 12000}, {"300", 300}, {"8000", 8000}},
      {{"12,5", {}}, {"13,0", {}}, {"12,8", {}}, {"14,1", {}}},
      {{"1,20,000", {}}, {"1,35,000", {}}, {"1,28,000", {}}, {"1,10,000", {}}},
      {{"12,00", {}}, {"13,50", {}}, {"12,80", {}}, {"11,20", {}}},
      {{"12", 12}, {"5m", {}}, {"14", 14}, {"15", 15}},
      {{"12", 12}, {"1_0", {}}, {"14", 14}, {"15", 15}},
      {{"1O", {}}, {"11", 11}, {"14", 14}, {"15", 15}},
      {{"1 200", 1200}, {"1 350", 1350}, {"1 280", 1280}, {"1 410", 1410}},
      {{"1 20", {}}, {"1 35", {}}, {"1 28", {}}, {"1 41", {}}},
  };
  std::vector<ListText> out;
  for (const std::vector<Spelling>& items : item_sets) {
    bool whole = true, commas = false, spaces = false, grouped_all = true;
    std::vector<double> values;
    for (const Spelling& s : items) {
      whole = whole && s.value.has_value();
      commas = commas || s.text.find(',') != std::string::npos;
      spaces = spaces || s.text.find(' ') != std::string::npos;
      grouped_all = grouped_all && s.value && s.text.find(',') != std::string::npos;
      if (s.value) values.push_back(*s.value);
    }
    for (const char* sep : {", ", "; ", ",", " ", " ; ", " , "}) {
      const std::string separator = sep;
      std::string text;
      for (size_t k = 0; k < items.size(); ++k) text += (k ? separator : "") + items[k].text;
      std::optional<std::vector<double>> meant;
      if (whole) meant = values;
      // White space, or commas alone, between items that hold white space write another list ("1 200
      // 1 350" is four items), and so do commas alone between items that hold commas other than thousands
      // separators ("12,5,13,0" is four items): those texts are the cases below.
      if ((separator == " " || separator == ",") && spaces) continue;
      if (separator == "," && commas && !grouped_all) continue;
      out.push_back({text, separator, meant});
    }
  }
  // One missing space: "1,200,1,350" is then one item that is not a whole number.
  out.push_back({"1,200,1,350, 1,280, 1,410", ", ", std::nullopt});
  // Commas alone between grouped numbers: each comma before a group of three digits is a separator
  // of thousands.
  out.push_back({"1,200,1,350,1,280,1,410", ",", std::vector<double>{1200, 1350, 1280, 1410}});
  out.push_back({"1,000,2,000,3,000", ",", std::vector<double>{1000, 2000, 3000}});
  out.push_back({"12,5,13,0,12,8,14,1", ",", std::vector<double>{12, 5, 13, 0, 12, 8, 14, 1}});
  out.push_back({"12,00,13,50,12,80", ",", std::nullopt});
  out.push_back({"1 200 1 350", " ", std::vector<double>{1, 200, 1, 350}});
  out.push_back({"1,20,000,1,35,000,1,28,000", ",", std::nullopt});
  // Three-digit items after one- and two-digit ones could be groups as well: not read.
  out.push_back({"1,250,000,2,500,000,3,750,000", ",", std::vector<double>{1250000, 2500000, 3750000}});
  out.push_back({"100,000,250,000", ",", std::nullopt});
  out.push_back({"5,10,150,200", ",", std::nullopt});
  out.push_back({"100,200,300", ",", std::vector<double>{100, 200, 300}});
  out.push_back({"1,2,3,4", ",", std::vector<double>{1, 2, 3, 4}});
  return out;
}

std::optional<std::vector<double>> placed_list(const Value& response, const char* symbol) {
  const Value* inputs = response.find("inputs");
  const Value* v = inputs ? inputs->find(symbol) : nullptr;
  if (!v) return std::nullopt;
  Value list = *v;
  if (v->is_string()) {
    // A list kept as its text (a documented wording) is what a request with that text reads.
    std::optional<std::vector<std::string>> items = qz::list_text_items(v->text());
    if (!items) return std::nullopt;
    std::vector<double> out;
    for (const std::string& item : *items) out.push_back(std::stod(item));
    return out;
  }
  if (!list.is_array()) return std::nullopt;
  std::vector<double> out;
  for (const Value& item : list.items()) {
    if (!item.is_number()) return std::nullopt;
    out.push_back(*item.as_double());
  }
  return out;
}

bool lists_agree(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (!agrees(a[k], b[k])) return false;
  return true;
}

std::string show(const std::optional<std::vector<double>>& xs) {
  if (!xs) return "(not read)";
  std::string out = "[";
  for (size_t k = 0; k < xs->size(); ++k) out += (k ? ", " : "") + std::to_string((*xs)[k]);
  return out + "]";
}

TEST(WrittenNumbersProperty, ListsReadTheSameInQuestionsAndRequests) {
  Tally check;
  for (const ListText& l : list_texts()) {
    // A question, with and without brackets (without them only lists separated by commas are lists).
    std::vector<std::string> questions = {"ABC classification with values = [" + l.text + "], a cutoff = 0.7, b cutoff = 0.9."};
    if (l.separator == ", " || l.separator == ",")
      questions.push_back("ABC classification with annual values " + l.text + ". What is the classification?");
    for (const std::string& question : questions) {
      const Value r = ask(question);
      const std::optional<std::vector<double>> got = placed_list(r, "annual_values");
      if (l.values) {
        check(got && lists_agree(*got, *l.values), question + "\n  means " + show(l.values) + "\n  -> " + qz::json::write(r));
      } else {
        check(!got && text_of(r, "outcome") != "SOLVED", question + "\n  is not a list\n  -> " + qz::json::write(r));
      }
    }
    // A request, the list given as a text with and without brackets.
    for (const std::string& text : {l.text, "[" + l.text + "]"}) {
      // Exponential smoothing: its forecast weighs every item, so any other list answers otherwise.
      const qz::Answer a = testing::solve_with("ie_exponential_smoothing", "{\"alpha\": 0.2, \"data\": \"" + text + "\"}");
      if (l.values) {
        std::string plain = "[";
        for (size_t k = 0; k < l.values->size(); ++k) {
          char item[64];
          std::snprintf(item, sizeof item, "%.17g", (*l.values)[k]);
          plain += (k ? ", " : "") + std::string(item);
        }
        const qz::Answer& b = plain_answer("ie_exponential_smoothing", "{\"alpha\": 0.2, \"data\": " + plain + "]}");
        check(a.outcome == "SOLVED" && testing::value_texts(a) == testing::value_texts(b),
              text + "\n  means " + show(l.values) + "\n  -> " + a.outcome + " " + a.message);
      } else {
        check(a.outcome == "INVALID_INPUT", text + "\n  is not a list\n  -> " + a.outcome + " " + a.message);
      }
    }
  }
  check.report("list spellings");
}

}  // namespace
}  // namespace ie
