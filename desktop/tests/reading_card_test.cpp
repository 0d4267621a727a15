// The reading card states only what the reader found: it says a question was read in full only
// when every number the question states was placed and the reader holds no doubt; it does not say
// that a question asking for a result names none; and a note that names a value describes that
// value as the reading holds it. Checked over questions made from every capability's worked
// question and example, with a stray number, another capability's name and an asked result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "data/capability_document.h"
#include "search/read_in_full.h"
#include "search/route_question.h"

namespace vornik {
namespace reading_card_test {
namespace {

const CapabilityDocument& document() { return capability_document(0); }

std::vector<std::string> keys() {
  std::vector<std::string> out;
  for (const auto& [key, data] : document().caps) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

// The numbers a text writes, thousands separators dropped; digits inside a word or a model's name
// ("M/M/1", "x2") are no number.
std::vector<double> numbers_in(const std::string& text) {
  static const std::regex kNumber(R"((^|[^A-Za-z0-9_/.])(\d[\d,]*(\.\d+)?([eE][-+]?\d+)?)(?![A-Za-z0-9_]))");
  std::vector<double> out;
  for (std::sregex_iterator it(text.begin(), text.end(), kNumber), end; it != end; ++it) {
    std::string digits = (*it)[2].str();
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    out.push_back(std::stod(digits));
  }
  return out;
}

bool same_number(double x, double v) { return std::fabs(x - v) <= 1e-9 * std::max(1.0, std::fabs(v)); }

// Whether the values hold v, or its share when it was written as a percentage.
bool holds(const std::vector<double>& values, double v, bool share = false) {
  return std::any_of(values.begin(), values.end(), [&](double x) { return same_number(x, v) || (share && same_number(x * 100, v)); });
}

std::vector<double> placed_numbers(const RouteReading& r) {
  std::vector<double> out;
  for (const RoutedInput& in : r.inputs)
    for (double v : numbers_in(in.value)) out.push_back(v);
  return out;
}

const RoutedInput* placed_input(const RouteReading& r, const std::string& symbol) {
  for (const RoutedInput& in : r.inputs)
    if (in.symbol == symbol) return &in;
  return nullptr;
}

struct Question {
  std::string text;
  bool asks_result = false;  // it asks for one of the capability's results by its meaning
};

std::vector<Question> questions_of(const std::string& key, const CapData& data, const CapData& other) {
  std::vector<Question> out;
  std::string q = data.question;
  while (!q.empty() && (q.back() == '.' || q.back() == '?' || q.back() == ' ')) q.pop_back();
  out.push_back({data.question});
  out.push_back({q + ", and 77.25."});
  out.push_back({other.name + ": " + q + "."});
  std::string values;
  std::vector<std::string> symbols;
  for (const auto& [symbol, v] : data.example) symbols.push_back(symbol);
  std::sort(symbols.begin(), symbols.end());
  for (const std::string& s : symbols) {
    std::string v = data.example.at(s).first;
    if (v.find(',') != std::string::npos || v.find(';') != std::string::npos) v = "[" + v + "]";
    values += (values.empty() ? "" : ", ") + s + " = " + v;
  }
  out.push_back({values + "."});
  for (const Output& o : data.outputs) {
    std::string meaning = o.meaning.substr(0, o.meaning.find_first_of("(:,;"));
    while (!meaning.empty() && meaning.back() == ' ') meaning.pop_back();
    // A meaning written as a formula ("1 - Pa") is no name to ask by.
    if (meaning.size() < 3 || meaning.find_first_of("0123456789/=") != std::string::npos) continue;
    out.push_back({q + ". What is the " + meaning + "?", true});
    out.push_back({values + ". What is the " + meaning + "?", true});
  }
  (void)key;
  return out;
}

TEST(ReadingCard, SaysOnlyWhatTheReaderFound) {
  const std::vector<std::string> all = keys();
  ASSERT_EQ(all.size(), 94u);
  size_t asked = 0, notes = 0, failed = 0;
  auto fail = [&](const std::string& q, const std::string& why, std::string_view note) {
    if (++failed <= 30) std::printf("%s\n  %s\n  card: %.*s\n", q.c_str(), why.c_str(), static_cast<int>(note.size()), note.data());
  };
  for (size_t k = 0; k < all.size(); ++k) {
    const CapData& data = *find_capability(document(), all[k]);
    const CapData& other = *find_capability(document(), all[(k + 1) % all.size()]);
    for (const Question& q : questions_of(all[k], data, other)) {
      ++asked;
      const Route route = route_question(q.text);
      const RouteReading* r = route.reading();
      if (!r || r->has_answer) continue;
      const std::optional<ReadingNote> note = reading_note(*r);
      if (!note) continue;
      ++notes;
      const std::string text(note->text);
      const std::vector<double> placed = placed_numbers(*r);
      const std::vector<double> stated = numbers_in(q.text);
      // Read in full: every number the question states is in the form.
      if (!note->incomplete) {
        for (double v : stated)
          if (!holds(placed, v, true)) {
            fail(q.text, "said to be read in full, but " + std::to_string(v) + " is in no input", text);
            break;
          }
      }
      // A question that asks for a result is not said to name none.
      if (q.asks_result && (text.find("names no single result") != std::string::npos ||
                            text.find("does not name a result to compute") != std::string::npos))
        fail(q.text, "asks for a result, said to name none", text);
      // "'75' ... placed in no input": no value so named is in the form.
      static const std::regex kUnplaced(R"('([^']*)'(?: and '([^']*)')?(?:, '([^']*)')* (?:was|were) placed in no input)");
      for (std::sregex_iterator it(text.begin(), text.end(), kUnplaced), end; it != end; ++it)
        for (size_t g = 1; g < it->size(); ++g)
          for (double v : numbers_in((*it)[g].str()))
            if (holds(placed, v) && std::count(stated.begin(), stated.end(), v) <= 1)
              fail(q.text, "names " + (*it)[g].str() + " as placed in no input, but it is placed", text);
      // "2400 was placed in demand, though ...": it is, there.
      static const std::regex kPlacedIn(R"(([^ ;(']+) was placed in (?!no input)([a-z_0-9]+))");
      for (std::sregex_iterator it(text.begin(), text.end(), kPlacedIn), end; it != end; ++it) {
        const RoutedInput* in = placed_input(*r, (*it)[2].str());
        const std::vector<double> named = numbers_in((*it)[1].str());
        if (!in || named.empty() || !holds(numbers_in(in->value), named[0]))
          fail(q.text, "names " + (*it)[1].str() + " as placed in " + (*it)[2].str() + ", which does not hold it", text);
      }
      // A value named as not describing its input, while the input holds it ("the words before 2400
      // describe a result, not demand" with demand 2400 in the form).
      static const std::regex kNotInput(R"(the words before ([^ ]+) describe a result, not ([a-z_0-9]+))");
      for (std::sregex_iterator it(text.begin(), text.end(), kNotInput), end; it != end; ++it) {
        const RoutedInput* in = placed_input(*r, (*it)[2].str());
        const std::vector<double> named = numbers_in((*it)[1].str());
        if (in && !named.empty() && holds(numbers_in(in->value), named[0]))
          fail(q.text, "says " + (*it)[1].str() + " is not " + (*it)[2].str() + ", which holds it", text);
      }
    }
  }
  std::printf("questions: %zu, cards with a note: %zu, notes that say what is not so: %zu\n", asked, notes, failed);
  EXPECT_GT(notes, 100u);
  EXPECT_EQ(failed, 0u);
}

// The card of a reading the reader doubts is the reader's own message, shown as incomplete,
// whatever numbers it placed; a reading the reader calls read in full is not.
TEST(ReadingCard, AReadingWithADoubtIsNeverReadInFull) {
  const struct {
    const char* question;
    bool in_full;
  } cases[] = {
      {"M/M/1 queue with lambda = 18 per hour and mu = 20 per hour, what is the average time in the system?", false},
      {"An M/D/1 queue with arrival rate 2 and service rate 3, what is the mean number in system of an M/M/1 queue?", false},
      {"Reorder point (constant demand) with demand_rate = 40, lead_time = 5", false},
  };
  for (const auto& c : cases) {
    const Route route = route_question(c.question);
    const RouteReading* r = route.reading();
    ASSERT_NE(r, nullptr) << c.question;
    if (r->has_answer) continue;
    const std::optional<ReadingNote> note = reading_note(*r);
    ASSERT_TRUE(note) << c.question;
    EXPECT_EQ(!note->incomplete, c.in_full) << c.question << "\n" << note->text;
    EXPECT_EQ(note->text.find("Every value"), std::string_view::npos) << note->text;
  }
}

// An answer read from values in several units of time is in the first unit stated: the card of an
// answered reading says which, names every conversion with its factor, and says nothing of units
// when every value stood as written.
TEST(ReadingCard, AnAnswerFromValuesBroughtIntoOneUnitSaysWhichUnit) {
  const struct {
    const char* question;
    const char* unit;         // nullptr: none brought into the first unit stated
    const char* conversions;  // nullptr: no values converted
  } cases[] = {
      {"MM1 queue, lambda = 0.2 per minute and mu = 15 per hour. Find the mean time in system.", "minute",
       "1 hour = 60 minutes"},
      {"M/M/1 queue, arrival rate 2 per minute, service rate 150 per hour, mean number in system?", "minute",
       "1 hour = 60 minutes"},
      {"Reorder point: demand 20 per day, lead time 2 weeks.", "day", "1 week = 7 days"},
      {"Kanban: demand 400 per hour, lead time 15 minutes, container 50, safety 10%.", "hour", "1 hour = 60 minutes"},
      {"Availability with MTBF = 500, MTTR = 5 days.", nullptr, "1 day = 24 hours"},
      {"M/M/1 queue with lambda = 18 per hour and mu = 20 per hour, what is the mean time in system?", nullptr, nullptr},
      {"Economic order quantity with annual demand = 2400, ordering cost = 75, carrying cost = 12.", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const Route route = route_question(c.question);
    const RouteReading* r = route.reading();
    ASSERT_NE(r, nullptr) << c.question;
    ASSERT_TRUE(r->has_answer) << c.question << "\n" << r->message;
    const std::optional<std::string_view> note = answered_reading_note(*r);
    if (!c.conversions) {
      EXPECT_FALSE(note) << c.question << "\n" << *note;
      continue;
    }
    ASSERT_TRUE(note) << c.question << "\n" << r->message;
    // The unit, and each conversion with its factor: a calendar factor is never used unnamed, nor
    // one into an input's own unit.
    const std::string unit =
        c.unit ? "Values in other units of time were converted into the first one stated, the " + std::string(c.unit) + ". " : "";
    EXPECT_EQ(*note, unit + "Units converted by " + c.conversions + ".") << c.question;
  }
}

// A value the reader formed from several stated numbers is not one the question states: the card of
// an answered reading says how each was formed, after any conversion of units. A stated value the
// capability does not take ("25 samples" beside the size of each) is said on the card as in the
// reader's message, not passed over as if the question had not stated it.
TEST(ReadingCard, AnAnswerSaysHowValuesWereFormedAndWhichStatedValuesItDidNotNeed) {
  const struct {
    const char* question;
    const char* note;
  } cases[] = {
      {"Annual demand 3,000 units, order cost $30, holding cost 25% of the $8 unit price per year. What is the EOQ?",
       "Values formed from the question: holding_cost = 25% of 8 = 2."},
      {"Process capability: the tolerance is 12 \u00b1 0.5, mean 12.2, standard deviation 0.1. What is Cpk?",
       "Values formed from the question: lsl = 12 - 0.5 = 11.5, usl = 12 + 0.5 = 12.5."},
      {"We took 25 samples of 5; x-double-bar = 100.2 and R-bar = 3.5. What are the control limits?",
       "Stated and not needed by this capability: 25 samples."},
  };
  for (const auto& c : cases) {
    const Route route = route_question(c.question);
    const RouteReading* r = route.reading();
    ASSERT_NE(r, nullptr) << c.question;
    ASSERT_TRUE(r->has_answer) << c.question << "\n" << r->message;
    const std::optional<std::string_view> note = answered_reading_note(*r);
    ASSERT_TRUE(note) << c.question << "\n" << r->message;
    EXPECT_EQ(*note, c.note) << c.question;
  }
}

}  // namespace
}  // namespace reading_card_test
}  // namespace vornik
