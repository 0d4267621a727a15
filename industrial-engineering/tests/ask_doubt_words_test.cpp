// A doubt is raised by a word that can change a value, not by one that only names what the question
// is about. The period of a list of counted moves or trips whose capability weighs them by no period,
// a count of the shifts that make up hours already stated, a count of the items or the rows listed,
// the labels of the quarters a table is given for, and a name written before the thing it names
// ("Christmas hams") and a word in another form of the name that tells two capabilities apart
// ("backordered") change nothing; a count that is no count of what is listed, a period before
// the value's own name ("holiday demand"), an amount stated over a quarter and periods that differ
// within one list still do.
// The name of the physical dimension a value measures ("a mean diameter of 25.02 mm", "daily
// temperatures") and a possessive or accented noun ("the press's", "a café's") say what the value is
// of, not how it is measured; the same dimension where its unit would stand still does.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_doubt_words_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

const AnsweredRow kAnswered[] = {
    // Weights 5, 3, 6, 2 (16 in all): x sorted 2 (5), 3 (11 > 8); y sorted 1 (5), 4 (7), 5 (10 > 8).
    {"Four docks at (2,1), (6,5), (3,8) and (9,4) handle 5, 3, 6 and 2 moves a day along aisles (rectilinear). "
     "Best location?",
     "ie_rectilinear_location", "x", 3.0},
    // Two shifts make up the 3,600 hours: downtime = 3600 x 4 / (200 + 4).
    {"The packer works two shifts, 3,600 operating hours a year; MTBF 200 h, MTTR 4 h. Expected downtime per year?",
     "ie_availability", "downtime_per_year", 3600.0 * 4.0 / 204.0},
    // Critical ratio (45 - 20) / (45 - 5) = 0.625: cumulative 0.3 at 50, 0.8 at 60.
    {"Christmas hams cost us $20 and sell for $45; unsold ones go for $5. Demand is 50, 60 or 70 hams with "
     "probabilities 0.3, 0.5 and 0.2. How many hams should we order?",
     "ie_newsvendor_discrete", "Q", 60.0},
    // "Backordered" is the model's backorders written as a verb: Q = sqrt(2 x 900 x 50 / 4 x (4 + 12) / 12).
    {"Stockouts are backordered; annual demand 900, ordering cost $50, holding cost $4 per unit per year, shortage "
     "cost $12 per unit per year. What is the optimal order quantity?",
     "ie_eoq_backorders", "Q", 173.20508075688772},
};

// A word the doubts must no longer name, whatever else the reading lacks; the question is still read
// as `capability`.
struct Undoubted {
  const char* question;
  const char* capability;
  const char* word;
};

const Undoubted kUndoubted[] = {
    {"Stores at (1,2), (5,6), (8,3) and (7,7) take 4, 7, 2 and 3 loads a week. Where should the depot go on a "
     "street grid (rectilinear)?",
     "ie_rectilinear_location", "week"},
    // The count of the rows of the table, and the labels of its columns.
    {"Quarterly demand for three years: 2022: 20, 30, 40, 10; 2023: 30, 40, 50, 20; 2024: 25, 35, 45, 15. Seasonal "
     "indices?",
     "ie_seasonal_index", "three"},
    {"Seasonal indices for Q1 to Q4 from three years of data: year 1 = 20, 30, 40, 10, year 2 = 30, 40, 50, 20 and "
     "year 3 = 25, 35, 45, 15.",
     "ie_seasonal_index", "q1"},
};

// A word that can change a value: the question is not answered, and the message names `named`.
struct Doubted {
  const char* question;
  const char* named;
};

const Doubted kStillDoubted[] = {
    // Four warehouses, two listed.
    {"Centre of gravity for four warehouses: P at x=2, y=3 shipping 100 tons; Q at x=8, y=5 shipping 300 tons.", "four"},
    // Demand over a holiday, not a year.
    {"Holiday demand is 500 units, order cost 100, holding cost 2 per unit per year. EOQ?", "Holiday"},
    // An amount over a quarter.
    {"EOQ: demand 1200 units in Q1, order cost 100, holding cost 0.5 per unit per year.", "in Q1"},
    // Hours stated per shift, not per year.
    {"The packer works two shifts, 1,800 operating hours a shift; MTBF 200 h, MTTR 4 h. Expected downtime per year?",
     "'two'"},
    // Shortages, in no form of the word that tells backorders from lost sales.
    {"Shortages are allowed: D = 900 per year, S = $50, H = $4/unit/yr, shortage cost $12 per unit per year. Minimum "
     "annual cost?",
     "'backorders'"},
    // Trips stated per day and per week in one list.
    {"Stores at (1,2), (5,6), (8,3) and (7,7) take 4, 7 and 2 loads a day and 3 loads a week. Where should the depot "
     "go on a street grid (rectilinear)?",
     "'3"},
};

// The dimension a value measures, named before it, and a possessive or accented noun.
const AnsweredRow kNamedDimensionAnswered[] = {
    // Phi((24.97 - 25.02) / 0.01) + 1 - Phi((25.03 - 25.02) / 0.01) = Phi(-5) + Phi(-1).
    {"Shafts have a mean diameter of 25.02 mm with sd 0.01 mm; the spec is 25.00 \u00b1 0.03 mm. What fraction is out "
     "of spec?",
     "ie_fraction_nonconforming", "fraction_out", 0.15865554058302894},
    // min(25.05 - 25.01, 25.01 - 24.95) / (3 x 0.01).
    {"Bore diameter: USL 25.05, LSL 24.95, mean 25.01, standard deviation 0.01. What is Cpk?", "ie_process_capability",
     "cpk", 0.04 / 0.03},
    {"The shaft length has USL 25.05, LSL 24.95, mean 25.01 and standard deviation 0.01. What is Cpk?",
     "ie_process_capability", "cpk", 0.04 / 0.03},
    // 400 / (400 + 8).
    {"The press's MTBF is 400 h and its MTTR is 8 h. What is the availability?", "ie_availability", "availability",
     400.0 / 408.0},
    {"The caf\u00e9's espresso machine has an MTBF of 400 h and an MTTR of 8 h. What is the availability?",
     "ie_availability", "availability", 400.0 / 408.0},
    // 9000 / (4 - 1.5).
    {"The business's fixed costs are $9,000 a month; each unit sells at $4 and costs $1.50 to make. How many units "
     "must we sell to break even?",
     "ie_break_even", "break_even_units", 3600.0},
};

const Undoubted kNamedDimensionUndoubted[] = {
    {"Daily temperatures were 18, 22, 25, 28 and 31 degrees and ice cream orders were 140, 165, 190, 210 and 236. "
     "Regress orders on temperature: what is r squared?",
     "ie_regression_forecast", "temperatures"},
    {"The oven temperature averages 180 with a standard deviation of 2; spec limits 175 and 185. What fraction is "
     "nonconforming?",
     "ie_fraction_nonconforming", "temperature"},
    {"A caf\u00e9's fixed costs are 12 000 a month. Coffee sells at 3.50 (variable cost 1.00), sandwiches at 6.00 "
     "(variable 3.60) and pastries at 2.50 (variable 1.25); the revenue mix is 50%, 30% and 20%. What monthly sales do "
     "we need to break even?",
     "ie_multiproduct_break_even", "caf\u00e9's"},
};

const Doubted kNamedDimensionStillDoubted[] = {
    // A dimension where a unit would stand.
    {"Bore: USL 25.05, LSL 24.95, mean 25.01 diameters, standard deviation 0.01. What is Cpk?", "diameters"},
    // A possessive word the lexicon does not know.
    {"The vurnish's MTBF is 400 h and its MTTR is 8 h. What is the availability?", "vurnish"},
};

TEST(AskDoubtWords, TheDimensionAValueMeasuresOrAPossessiveNounIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kNamedDimensionAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  for (const Undoubted& row : kNamedDimensionUndoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), row.capability) << row.question;
    EXPECT_EQ(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
  for (const Doubted& row : kNamedDimensionStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(row.named), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskDoubtWords, AWordThatOnlyNamesWhatTheQuestionIsAboutIsNoDoubt) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
  for (const Undoubted& row : kUndoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), row.capability) << row.question;
    EXPECT_EQ(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskDoubtWords, AWordThatCanChangeAValueIsStillADoubt) {
  for (const Doubted& row : kStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(row.named), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_doubt_words_test
}  // namespace ie
