// The model's documented questions written without their "=" signs ("demand = 1200" becomes
// "demand 1200") or with "is" in their place ("demand is 1200"), as users type them: how many fill
// their form with the documented inputs (the count is printed and held at least where it stands),
// and none places a value other than the documented one.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace ask_documented_variants_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// "name = value" written "name<link>value": "name value" with a link " ", "name is value" with " is ".
std::string equals_written_as(const std::string& q, const std::string& link) {
  std::string out;
  for (size_t i = 0; i < q.size(); ++i) {
    if (q[i] != '=') {
      out += q[i];
      continue;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += link;
    while (i + 1 < q.size() && q[i + 1] == ' ') ++i;
  }
  return out;
}

// A value as a list where it is one: lists are written as text in the documents, and a list the
// question writes after "=" is placed as its text.
Value documented(const Value& v) {
  if (v.is_string())
    if (auto parsed = qz::json::parse(v.text()); parsed.is_ok() && parsed.value().is_array()) return parsed.value();
  return v;
}

struct Filled {
  size_t asked = 0, filled = 0, wrong = 0;
};

// Each whole number of four or more digits outside brackets (lists keep their plain items) rewritten
// by `habit`: "1200" as "1,200" or as "1.2k".
std::string numbers_written(const std::string& q, std::string (*habit)(const std::string&)) {
  std::string out;
  size_t depth = 0;
  for (size_t i = 0; i < q.size();) {
    const char c = q[i];
    depth += c == '[';
    depth -= c == ']' && depth > 0;
    const bool starts = c >= '0' && c <= '9' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(q[i - 1])) || q[i - 1] == '.'));
    if (!starts || depth > 0) {
      out += c, ++i;
      continue;
    }
    size_t j = i;
    while (j < q.size() && q[j] >= '0' && q[j] <= '9') ++j;
    const bool whole = j - i >= 4 && !(j < q.size() && (std::isalnum(static_cast<unsigned char>(q[j])) ||
                                                       (q[j] == '.' && j + 1 < q.size() && std::isdigit(static_cast<unsigned char>(q[j + 1])))));
    out += whole ? habit(q.substr(i, j - i)) : q.substr(i, j - i);
    i = j;
  }
  return out;
}

std::string with_thousands_commas(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// "12000" as "12k", "1200" as "1.2k", "1200000" as "1.2M"; other numbers as they are.
std::string in_thousands(const std::string& digits) {
  const long n = std::stol(digits);
  if (n >= 1000000 && n % 100000 == 0)
    return n % 1000000 == 0 ? std::to_string(n / 1000000) + "M" : std::to_string(n / 1000000) + "." + std::to_string(n % 1000000 / 100000) + "M";
  if (n >= 1000000 || n % 100 != 0) return digits;
  return n % 1000 == 0 ? std::to_string(n / 1000) + "k" : std::to_string(n / 1000) + "." + std::to_string(n % 1000 / 100) + "k";
}

std::string with_groups_split_by(const std::string& digits, const char* space) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += space;
    out += digits[i];
  }
  return out;
}
std::string with_space_groups(const std::string& digits) { return with_groups_split_by(digits, " "); }
std::string with_thin_space_groups(const std::string& digits) { return with_groups_split_by(digits, "\u2009"); }

// The "name = value" clauses after the last "with" before the first "=", separated by ", " outside
// brackets, written in the reverse order, each clause that points back with "its" kept after the
// clause it points to; the question as it is where they are fewer than two or a piece holds no "=".
std::string clauses_reversed(const std::string& q) {
  const size_t first = q.find('=');
  const size_t with = first == std::string::npos ? std::string::npos : q.rfind(" with ", first);
  if (with == std::string::npos) return q;
  std::string body = q.substr(with + 6), end;
  if (!body.empty() && (body.back() == '.' || body.back() == '?')) end = body.back(), body.pop_back();
  std::vector<std::string> clauses(1);
  size_t depth = 0;
  for (size_t i = 0; i < body.size(); ++i) {
    depth += body[i] == '[';
    depth -= body[i] == ']' && depth > 0;
    if (depth == 0 && body.compare(i, 2, ", ") == 0) {
      clauses.emplace_back();
      ++i;
      if (body.compare(i + 1, 4, "and ") == 0) i += 4;
      continue;
    }
    clauses.back() += body[i];
  }
  for (const std::string& c : clauses)
    if (c.find('=') == std::string::npos) return q;
  // A clause that points back with "its" ("its time = 100") belongs to the clause before it and
  // moves with it; one that opens the list points back before "with", and the list is kept.
  auto points_back = [](const std::string& c) { return c.rfind("its ", 0) == 0; };
  if (clauses.size() < 2 || points_back(clauses.front())) return q;
  std::vector<std::string> groups;
  for (const std::string& c : clauses) {
    if (points_back(c)) groups.back() += ", " + c;
    else groups.push_back(c);
  }
  if (groups.size() < 2) return q;
  std::string out = q.substr(0, with + 6);
  for (size_t i = groups.size(); i-- > 0;) out += groups[i] + (i ? ", " : "");
  return out + end;
}

// A "$" before the value of each clause whose name ends in a word of money ("unit cost = 7" as
// "unit cost = $7"); a rate or a share of money ("holding cost rate = 0.2") keeps its plain number.
std::string money_with_dollars(const std::string& q) {
  std::string out;
  for (size_t i = 0; i < q.size(); ++i) {
    out += q[i];
    if (q[i] != '=' || i + 2 >= q.size() || !std::isdigit(static_cast<unsigned char>(q[i + 2]))) continue;
    size_t start = i;
    while (start > 0 && q[start - 1] != ',' && q[start - 1] != '(') --start;
    std::string name = q.substr(start, i - start);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    for (const char* money : {"cost", "price", "salvage value", "revenue", "profit"}) {
      const std::string m = money;
      if (name.size() >= m.size() && name.compare(name.size() - m.size(), m.size(), m) == 0) {
        out += " $", ++i;
        break;
      }
    }
  }
  return out;
}

// "1200" as "1.200", thousands with points between them, which reads also as the decimal 1.2.
std::string with_thousands_points(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

// Every decimal point between digits outside brackets written as a comma ("0.95" as "0,95").
std::string decimal_commas(const std::string& q) {
  std::string out = q;
  size_t depth = 0;
  for (size_t i = 0; i < q.size(); ++i) {
    depth += q[i] == '[';
    depth -= q[i] == ']' && depth > 0;
    if (depth == 0 && q[i] == '.' && i > 0 && i + 1 < q.size() && std::isdigit(static_cast<unsigned char>(q[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(q[i + 1])))
      out[i] = ',';
  }
  return out;
}

std::string written_with_commas(const std::string& q) { return numbers_written(equals_written_as(q, " = "), with_thousands_commas); }
std::string written_in_thousands(const std::string& q) { return numbers_written(equals_written_as(q, " = "), in_thousands); }
std::string written_with_space_groups(const std::string& q) {
  return numbers_written(equals_written_as(q, " = "), with_space_groups);
}
std::string written_with_points(const std::string& q) {
  return numbers_written(equals_written_as(q, " = "), with_thousands_points);
}
std::string written_with_decimal_commas(const std::string& q) { return decimal_commas(equals_written_as(q, " = ")); }
std::string written_with_thin_space_groups(const std::string& q) {
  return numbers_written(equals_written_as(q, " = "), with_thin_space_groups);
}
std::string written_reversed(const std::string& q) { return clauses_reversed(equals_written_as(q, " = ")); }
std::string written_with_dollars(const std::string& q) { return money_with_dollars(equals_written_as(q, " = ")); }

// Each solved documented question asked with its "=" written as `link`: how many fill their documented
// inputs; a failure for each value placed otherwise.
Filled fill_with(const std::string& label, const std::string& link, std::string (*rewrite)(const std::string&) = nullptr) {
  Filled f;
  size_t wrong = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string question = rewrite ? rewrite(text_of(form.find("q"))) : equals_written_as(text_of(form.find("q")), link);
    const std::string key = text_of(form.find("key"));
    const Value* inputs = form.find("inputs");
    EXPECT_NE(inputs, nullptr) << key;
    if (!inputs) continue;
    ++f.asked;
    const Value r = ask(question);
    if (text_of(r.find("capability")) != key) {
      if (std::getenv("QZ_VARIANTS_LIST"))
        std::printf("  not read as %s: %s\n    %s\n", key.c_str(), question.c_str(), qz::json::write(r).c_str());
      if (text_of(r.find("outcome")) == "SOLVED") {
        ++wrong;
        ADD_FAILURE() << question << "\n  answered as " << text_of(r.find("capability"));
      }
      continue;
    }
    const Value* got = r.find("inputs");
    bool all = got != nullptr;
    for (const auto& [symbol, value] : inputs->members()) {
      const Value* placed = got ? got->find(symbol) : nullptr;
      all = all && placed && testing::same_value(documented(*placed), documented(value), true);
    }
    f.filled += all;
    // QZ_VARIANTS_LIST=1 prints each question that does not fill, with what the reader made of it.
    if (!all && std::getenv("QZ_VARIANTS_LIST"))
      std::printf("  not filled: %s\n    %s\n", question.c_str(), qz::json::write(r).c_str());
    if (got)
      for (const auto& [symbol, value] : got->members()) {
        const Value* meant = inputs->find(symbol);
        if (meant && testing::same_value(documented(value), documented(*meant), true)) continue;
        ++wrong;
        ADD_FAILURE() << question << "\n  " << symbol << " = " << qz::json::write(value);
      }
  }
  std::printf("documented questions %s: %zu of %zu fill as documented, %zu values placed or answered otherwise\n", label.c_str(),
              f.filled, f.asked, wrong);
  f.wrong = wrong;
  return f;
}

// Numbers in the business habits: thousands separated by commas ("1,200") or counted in thousands
// ("1.2k"); every documented question fills as it does with plain digits.
TEST(AskDocumentedVariants, NumbersInBusinessHabitsFillAsTheirDocumentedInputs) {
  for (auto rewrite : {written_with_commas, written_in_thousands}) {
    const Filled f = fill_with(rewrite == written_with_commas ? "with numbers written 1,200" : "with numbers written 1.2k or 1.2M", "",
                               rewrite);
    EXPECT_EQ(f.filled, f.asked);
  }
}

TEST(AskDocumentedVariants, QuestionsWithoutEqualsFillAsTheirDocumentedInputs) {
  const Filled f = fill_with("without \"=\"", " ");
  EXPECT_GE(f.asked, 180u);
  // 112 before the clause rules, 139 before this round's rules of placing, 141 before the items of
  // a list of values named by all their words, 148 before Greek letters written by their names, 153
  // before a name held by several inputs settled by the symbol it writes, 157 before this round's
  // families of wordings, 161 before the names the documents give their inputs, 181 before a choice
  // written after its input's name, 182 before "its" pointed back at the clause before it and a
  // number after "next year" was read as a value, 185 before a question headed by the tracking
  // signal's first name was read as it). The two left: two safety stocks whose lead time writes no
  // unit beside a demand per day, which is named and not placed (written "= 6" they are answered
  // only as the documented question itself, whose words the model reads in the demand's periods).
  EXPECT_GE(f.filled, 186u);
}

// "standard deviation of daily demand is 12" put 12 into the mean demand (6 questions, one of them
// answered so) before a parameter's name was told from a plain statement of its quantity.
TEST(AskDocumentedVariants, QuestionsWithIsFillAsTheirDocumentedInputs) {
  const Filled f = fill_with("with \"is\" for \"=\"", " is ");
  EXPECT_GE(f.asked, 180u);
  // Where the reader stands (136 before the parameters told from plain statements, 140 before this
  // round's other rules, 142 before the items of a list of values named by all their words, 149
  // before the Greek letters by their names and names settled by their symbols, 154 before this
  // round's families of wordings, 158 before a form of "be" between an item's name and its value
  // joined them as "=" does, 181 before it joined a symbol and its value, 182 before a choice written
  // after its input's name, 183 before "its" pointed back at the clause before it, 185 before a
  // question headed by the tracking signal's first name was read as it); the two left are those
  // left without "=".
  EXPECT_GE(f.filled, 186u);
}


// The same clauses in the reverse order ("x = 1, y = 2" as "y = 2, x = 1"): the order of the values
// tells nothing, so each fills as in the documented order.
TEST(AskDocumentedVariants, ClausesInAnotherOrderFillAsTheirDocumentedInputs) {
  const Filled f = fill_with("with their clauses reversed", "", written_reversed);
  EXPECT_GE(f.asked, 180u);
  // 159 of 188 when this was first asked, 174 after a name the documents give an input was read
  // before "=" in any order, 175 before a list was named as the documents name it "its" was read
  // where every "its" points back at a clause, and a name that counts its thing ("machine 2 times") by its number,
  // 183 before a clause pointing back with "its" was moved with the clause it points to (reversed
  // one by one, "its time" came after the other unit's number and said another thing) and a
  // question headed by the tracking signal's first name was read as it. The 2 others are left
  // unplaced rightly: a lead time with no unit of time beside a daily demand.
  EXPECT_GE(f.filled, 186u);
  EXPECT_EQ(f.wrong, 0u);
}

// A clause that points back with "its" ("its time = 100") tells of the clause before it, and moves
// with it: written after another clause it would be that clause's.
TEST(AskDocumentedVariants, AClausePointingBackMovesWithTheClauseItPointsTo) {
  const std::pair<const char*, const char*> rows[] = {
      {"Learning rate from two units with first unit number = 1, its time = 100, second unit number = 8, its time = 51.2.",
       "Learning rate from two units with second unit number = 8, its time = 51.2, first unit number = 1, its time = 100."},
      // Guards: clauses that point back at none are reversed one by one.
      {"EOQ with annual demand = 1200, ordering cost = 100, holding cost = 6.",
       "EOQ with holding cost = 6, ordering cost = 100, annual demand = 1200."},
      {"Item with its cost = 5, demand = 7.", "Item with its cost = 5, demand = 7."},
  };
  for (const auto& [question, reversed] : rows) EXPECT_EQ(clauses_reversed(question), reversed);
}

// Thousands in groups of three with a space or a thin space between them, as SI writes them ("1 200",
// "1 200 000"), and money with its currency sign ("unit cost = $7").
TEST(AskDocumentedVariants, SpaceGroupsAndDollarsFillAsTheirDocumentedInputs) {
  const Filled spaced = fill_with("with numbers written 1 200", "", written_with_space_groups);
  // 187 of 188 when first asked ("cogs = 1 200 000" unread; every one once three or more space
  // groups after a short lead were read as one number), and 182 with the dollars (186 after the
  // documents' names of the inputs were read before "=" in any question, every one once the names
  // they give lists were too).
  EXPECT_GE(spaced.filled, 188u);
  EXPECT_EQ(spaced.wrong, 0u);
  const Filled thin = fill_with("with numbers written 1\u2009200 (a thin space)", "", written_with_thin_space_groups);
  EXPECT_GE(thin.filled, 188u);
  EXPECT_EQ(thin.wrong, 0u);
  const Filled dollars = fill_with("with money written $7", "", written_with_dollars);
  EXPECT_GE(dollars.filled, 188u);
  EXPECT_EQ(dollars.wrong, 0u);
}

// Numbers that read two ways: thousands with points between them ("1.200": 1200, or the decimal 1.2)
// and a decimal comma ("0,95": 0.95, or 0 and 95). Neither is read one way silently: no value is
// placed otherwise than documented, and a question whose value is written so is not filled.
TEST(AskDocumentedVariants, NumbersThatReadTwoWaysArePlacedNowhere) {
  const Filled points = fill_with("with numbers written 1.200", "", written_with_points);
  EXPECT_EQ(points.wrong, 0u);
  const Filled commas = fill_with("with decimals written 0,95", "", written_with_decimal_commas);
  EXPECT_EQ(commas.wrong, 0u);
  size_t plain_points = 0, plain_commas = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string q = equals_written_as(text_of(form.find("q")), " = ");
    plain_points += written_with_points(q) == q;
    plain_commas += written_with_decimal_commas(q) == q;
  }
  EXPECT_LE(points.filled, plain_points);
  EXPECT_LE(commas.filled, plain_commas);
}

// A verb of being or amounting between a name and its value, in place of "=" (WordNet's commonest
// senses of "be", "amount" and "cost": "demand equals 1200", "order cost comes to 100", "the total
// amounts to 5000", "lead time totals 6").
TEST(AskDocumentedVariants, VerbsOfBeingAndAmountingFillAsTheirDocumentedInputs) {
  const std::pair<const char*, size_t> verbs[] = {
      {" equals ", 188u}, {" comes to ", 188u}, {" amounts to ", 188u}, {" totals ", 188u}};
  // Where the reader stands, the floors (146, 144, 144 and 143 when first asked, 187 each once such a
  // verb before a value was read as "=", every one with "equals" and "totals" once it was before a
  // choice closing its clause too, and with "comes to" and "amounts to" once their "to" was).
  for (const auto& [verb, floor] : verbs) {
    const Filled f = fill_with(std::string("with \"") + verb + "\" for \"=\"", verb);
    EXPECT_GE(f.filled, floor) << verb;
    EXPECT_EQ(f.wrong, 0u) << verb;
  }
}

}  // namespace
}  // namespace ask_documented_variants_test
}  // namespace ie
