// Words that stand for things the question has already named change no value: "ones" ("count the
// porous ones", "which ones fall in class A") and a count word after "the" that closes its clause
// ("between the two"). A count word before a noun ("the three cells") or without "the" ("for two")
// is a count, which can change a value, and keeps its doubt.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"

namespace ie {
namespace ask_pronoun_counts_test {
namespace {

struct WordRow {
  const char* question;
  const char* word;  // the word the doubt would name
};

std::string doubt_of(const char* word) { return std::string("asks about '") + word + "', which this capability does not mention"; }

const WordRow kPronouns[] = {
    {"We pull 150 castings a shift and count the porous ones: 7, 5, 9, 6, 4 and 8. Where do the p chart limits go?",
     "ones"},
    {"Yearly usage value of our 5 parts: $61,000, $14,000, $8,200, $3,100 and $700. Which ones fall in class A?", "ones"},
    {"Bins of 30 frames feed the weld cell, which uses 120 frames an hour; a bin takes 2 hours to come back. How many "
     "bins should circulate between the two?",
     "two"},
};

// Guard rows: counts, not pronouns.
const WordRow kCounts[] = {
    {"Bins of 30 frames feed the weld cell, which uses 120 frames an hour; a bin takes 2 hours to come back. How many "
     "bins should circulate for two?",
     "two"},
    {"Bins of 30 frames feed the weld cell, which uses 120 frames an hour; a bin takes 2 hours to come back. How many "
     "bins should circulate between the three cells?",
     "three"},
};

TEST(AskPronounCounts, AWordStandingForNamedThingsRaisesNoDoubt) {
  for (const WordRow& row : kPronouns) {
    const std::string message = testing::text_member(ie::ask(row.question), "message");
    EXPECT_EQ(message.find(doubt_of(row.word)), std::string::npos) << row.question << "\n  " << message;
  }
}

TEST(AskPronounCounts, ACountKeepsItsDoubt) {
  for (const WordRow& row : kCounts) {
    const std::string message = testing::text_member(ie::ask(row.question), "message");
    EXPECT_NE(message.find(doubt_of(row.word)), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_pronoun_counts_test
}  // namespace ie
