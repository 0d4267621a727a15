// Words the reader has already read, or that are said to the reader and not of any value, withhold no
// answer: the unit every placed value is written in ("120,000 cycles ... at 40,000 cycles"), the
// period a rate written with a slash is per ("$30k/mo") where the count is asked per the same
// period, and a short word of courtesy ("pls", "plz", "thx"). A unit after a value left unplaced, another
// unit beside a placed value, a count asked per another period than the rates' and a period beside a
// rate or a capacity per day still do. A limit said not to be there ("no upper spec") is read as absent,
// and no message says its word went unread; a negation left unread is named as it is written ("can't").
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_words_already_read_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

const AnsweredRow kAnswered[] = {
    // The unit of the characteristic life and of the time asked at: R = exp(-(t / eta)^beta).
    {"Valve seals wear out following a Weibull with shape 1.8 and characteristic life 120,000 cycles. Reliability at "
     "40,000 cycles?",
     "ie_weibull_reliability", "reliability", 0.8707376536273743},
    {"Hinge fatigue is Weibull, beta 2.5, eta 60,000 cycles. What is R at 25,000 cycles?", "ie_weibull_reliability",
     "reliability", 0.8939857081537128},
    // Fixed cost per month over the margin, asked per month: 30,000 / (25 - 15); 18,000 / (40 - 28).
    {"Fixed costs run $30k/mo, price $25 each and variable cost $15 each. How many a month to break even?",
     "ie_break_even", "break_even_units", 3000.0},
    {"Rent and salaries come to $18k/mo; each lamp sells for $40 and costs $28 to make. How many lamps a month to "
     "break even?",
     "ie_break_even", "break_even_units", 1500.0},
    // Courtesy: p + 3 sqrt(p (1 - p) / n) with p = 0.02, n = 250; np + 3 sqrt(np (1 - p)) with np = 6.
    {"p chart limits pls: we inspect 250 labels per lot and 2% are misprinted on average.", "ie_p_chart_limits", "ucl",
     0.046563132345414385},
    {"np chart limits plz, 150 per sample, 4% defective on average", "ie_np_chart_limits", "ucl", 13.2},
};

// A word that can change a value: the question is not answered, and the doubt names it.
struct Doubted {
  const char* question;
  const char* word;
};

const Doubted kStillDoubted[] = {
    // The unit after a value that found no input.
    {"Hinge fatigue is Weibull, beta 2.5, eta 60,000 hours. What is R at 25,000 cycles?", "cycles"},
    // A count asked per another period than the one the fixed cost is per.
    {"Fixed costs run $30k/mo, price $25 each and variable cost $15 each. How many a week to break even?", "week"},
    {"Rent and salaries come to $18k/mo; each lamp sells for $40 and costs $28 to make. How many lamps a year to "
     "break even?",
     "year"},
    // A period beside a rate and a time, or beside capacities per day: what the value is per.
    {"Every morning 30 trucks arrive and unloading takes 20 minutes on average. How long does a truck wait?", "morning"},
    {"Every morning we make 450 units; design capacity is 500 units per day and effective capacity 480 units per day. "
     "Utilization?",
     "morning"},
};

// Two units beside the placed values: not answered, whatever the doubt says.
const char* const kUnanswered[] = {
    "Hinge fatigue is Weibull, beta 2.5, eta 60,000 cycles. What is R at 25,000 hours?",
    "Valve seals wear out following a Weibull with shape 1.8 and characteristic life 120,000 cycles. Reliability at "
    "40,000 strokes?",
};

// A limit the question says there is none of is read as absent: no message says its word went unread.
const char* const kSaidAbsent[] = {
    "The lower spec is 12.0 kg and there is no upper spec; mean 12.6 kg, sigma 0.25 kg. What fraction is nonconforming?",
    "Crush strength must be at least 300 N, no upper limit; mean 340 N, standard deviation 15 N. Fraction below the "
    "limit?",
};
// A limit named and not said absent whose value is not given: its word is still named as unread.
const char* const kNamedUnread[] = {
    "The lower spec is 12.0 kg and the upper spec is tight; mean 12.6 kg, sigma 0.25 kg. Fraction below spec?",
};
const char kUpperUnread[] = "'upper' of the optional input usl, which is not read";

// A negation the reader does not read is named as the question writes it, apostrophe and all.
const Doubted kNegationsAsWritten[] = {
    {"The two planners can't agree: demand 2400 per year, ordering cost $50, holding $4 per unit per year. What is the "
     "EOQ?",
     "can't"},
    {"We don't know the holding cost exactly; demand 2400 per year, ordering cost $50, holding $4 per unit per year. "
     "EOQ?",
     "don't"},
};

// Phrases that change no value, a verb before a fixed cost written with its period after a slash,
// "one" standing for a thing named, and "order" asked of a sequence. Worked apart from the program:
// SS = z(0.95) sd sqrt(L) = 1.6448536269514722 * 20 * 2; series R = product of the parts;
// break-even = fixed / (price - variable cost) per the fixed cost's period.
const AnsweredRow kPhrasesAndVerbs[] = {
    {"Daily demand averages 90 units with a standard deviation of 20, and lead time is 4 days. How much safety stock "
     "should we hold on hand for a 95% service level?",
     "ie_safety_stock", "safety_stock", 65.79414507805889},
    {"Four parts work in series, 0.99, 0.97, 0.96 and 0.98 reliable. What is the system reliability as a whole?",
     "ie_series_reliability", "reliability", 0.99 * 0.97 * 0.96 * 0.98},
    {"Fixed overhead runs $25k/mo, price $50 each and variable cost $30 each. How many a month to break even?",
     "ie_break_even", "break_even_units", 1250.0},
    {"Fixed runs $16k/mo; we sell at $20 a unit and each one costs $12 to make. How many a month to break even?",
     "ie_break_even", "break_even_units", 2000.0},
};

// The field's abbreviation for a thing before its number names that thing: a label, no value.
// SS = z sd sqrt(L): 1.6448536269514722 * 30 * 2; 1.2815515655446004 * 12 * 3.
const AnsweredRow kThingLabels[] = {
    {"Safety stock for sku 8812 please: daily demand 150 units, standard deviation 30, lead time 4 days, 95% service "
     "level.",
     "ie_safety_stock", "safety_stock", 98.69121761708833},
    {"What safety stock does sku 3104 need? Demand averages 60 a day, sd 12, lead time 9 days, 90% cycle service level.",
     "ie_safety_stock", "safety_stock", 46.13585635960561},
};
// The guard: the label fills no input left open (no lead time is stated).
const char* const kLabelFillsNothing[] = {
    "Safety stock for sku 8812: daily demand 150 units, standard deviation 30, 95% service level.",
};

// Words no doubt may be raised over, whatever else holds the answer back.
const Doubted kNotADoubt[] = {
    // "one" as the subject standing for a thing named, not a count.
    {"Pump life is Weibull with beta 2.2 and eta 9,000 hours. How likely is one still working at 3,000 hours?", "one"},
    {"Bearings fail per a Weibull, shape 1.5, scale 20,000 h. What are the odds one is still turning at 8,000 h?", "one"},
    // "order" asking for a sequence.
    {"Five jobs take 3, 7, 2, 5 and 4 hours on the lathe. Which order gives the smallest average flow time?", "order"},
    {"Jobs of 6, 3, 8 and 2 hours wait at the press. In what order should they run to cut the mean flow time?", "order"},
};

// The guards: a value told on hand that no input takes; a count asked per another period than the
// fixed cost's, whatever verb states that cost.
const char* const kOnHandUnread[] = {
    "We have 400 units on hand; daily demand averages 90 with a standard deviation of 20 and lead time is 4 days. "
    "Safety stock for a 95% service level?",
};
const Doubted kOtherPeriodStillDoubted[] = {
    {"Fixed overhead runs $25k/mo, price $50 each and variable cost $30 each. How many a quarter to break even?",
     "quarter"},
    {"Fixed runs $16k/mo; we sell at $20 a unit and each one costs $12 to make. How many a week to break even?", "week"},
};

TEST(AskWordsAlreadyRead, APhraseOrVerbThatChangesNothingWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kPhrasesAndVerbs) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  for (const Doubted& row : kNotADoubt) {
    const std::string message = text_member(ask(row.question), "message");
    EXPECT_EQ(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskWordsAlreadyRead, AThingsNumberIsALabel) {
  size_t failed = 0;
  for (const AnsweredRow& row : kThingLabels) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  testing::expect_unanswered(kLabelFillsNothing);
}

TEST(AskWordsAlreadyRead, AValueOnHandOrAnotherPeriodStillWithholdsTheAnswer) {
  testing::expect_unanswered(kOnHandUnread);
  for (const Doubted& row : kOtherPeriodStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskWordsAlreadyRead, AWordAlreadyReadWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskWordsAlreadyRead, AWordThatCanChangeAValueIsStillADoubt) {
  for (const Doubted& row : kStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
  testing::expect_unanswered(kUnanswered);
}

TEST(AskWordsAlreadyRead, AMessageSaysOnlyWhatIsSo) {
  for (const char* question : kSaidAbsent) {
    const std::string message = text_member(ask(question), "message");
    EXPECT_EQ(message.find(kUpperUnread), std::string::npos) << question << "\n  " << message;
  }
  for (const char* question : kNamedUnread) {
    const Value r = ask(question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << question << "\n  " << message;
    EXPECT_NE(message.find(kUpperUnread), std::string::npos) << question << "\n  " << message;
  }
  for (const Doubted& row : kNegationsAsWritten) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("the word '") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_words_already_read_test
}  // namespace ie
