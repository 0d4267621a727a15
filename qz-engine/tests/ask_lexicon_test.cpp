// The reader's lexicon against the files it is extracted from: WordNet's indexes (every word it
// knows, in any part of speech) and GNU units' definitions (every unit name written as a word), and
// what it says of the words a value's meaning turns on and of the words it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/lexicon.h"
#include "ask/flat_word_map.h"
#include "file_lines.h"

namespace qz::ask {
namespace {

using qz::testing::file_lines;

bool plain_word(const std::string& w) {
  return !w.empty() && w[0] >= 'a' && w[0] <= 'z' &&
         std::all_of(w.begin(), w.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-' || c == '\''; });
}

TEST(AskLexicon, EveryWordOfWordNetIsKnown) {
  size_t words = 0, missing = 0;
  for (const char* pos : {"noun", "verb", "adj", "adv"}) {
    const std::vector<std::string> lines = file_lines(std::string("/usr/share/wordnet/index.") + pos);
    ASSERT_GT(lines.size(), 1000u) << pos;
    for (const std::string& line : lines) {
      if (line.empty() || line[0] == ' ') continue;
      const std::string lemma = line.substr(0, line.find(' '));
      if (!plain_word(lemma)) continue;
      ++words;
      if (!english_word(lemma).known && ++missing <= 10) ADD_FAILURE() << lemma << " (" << pos << ") is not known";
    }
  }
  EXPECT_GT(words, 80000u);
  EXPECT_EQ(missing, 0u);
}

TEST(AskLexicon, EveryUnitNameOfGnuUnitsIsAUnit) {
  size_t names = 0, missing = 0;
  for (const std::string& line : file_lines("/usr/share/units/definitions.units")) {
    if (line.empty() || !(line[0] >= 'a' && line[0] <= 'z')) continue;
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    if (!plain_word(name) || name.back() == '-') continue;
    ++names;
    if (!english_word(name).unit && ++missing <= 10) ADD_FAILURE() << name << " is not a unit";
  }
  EXPECT_GT(names, 1000u);
  EXPECT_EQ(missing, 0u);
}

TEST(AskLexicon, WordsThatCanChangeAValueAndWordsThatCannot) {
  // Periods that are no calendar unit, and period adjectives, whatever their form.
  for (const char* w : {"season", "seasons", "period", "shift", "quarter"})
    EXPECT_TRUE(english_word(w).period) << w;
  for (const char* w : {"monthly", "hourly", "nightly", "yearly"}) EXPECT_TRUE(english_word(w).period_adjective) << w;
  for (const char* w : {"season", "cycle", "period", "batch", "gallon", "kg"}) EXPECT_TRUE(unapplied_rate_noun(w)) << w;
  for (const char* w : {"day", "week", "hour"}) EXPECT_FALSE(unapplied_rate_noun(w)) << w;
  // Verbs, adverbs and adjectives that name nothing a value is counted in.
  for (const char* w : {"holds", "arrive", "expressed", "charged", "lightly"}) EXPECT_TRUE(names_nothing(w)) << w;
  for (const char* w : {"season", "gallons", "monthly", "percent", "million", "not"}) EXPECT_FALSE(names_nothing(w)) << w;
  // A period joined to a word naming no quantity is the value's period.
  ASSERT_TRUE(joined_period_word("monthly-average"));
  EXPECT_EQ(joined_period_word("monthly-average")->period, "monthly");
  EXPECT_FALSE(joined_period_word("monthly-gallon"));
  EXPECT_FALSE(joined_period_word("well-known"));
}

TEST(AskLexicon, LengthsOfTimeAreKnownByTheirSenses) {
  // What a result measured in a unit of time is called: a period, a unit or an interval of time.
  for (const char* w : {"time", "wait", "delay", "duration", "interval", "days"}) EXPECT_TRUE(english_word(w).length_of_time) << w;
  for (const char* w : {"number", "probability", "utilization", "cost", "quantity"})
    EXPECT_FALSE(english_word(w).length_of_time) << w;
}

// One lexicon: no source of the reader other than the lexicon's own files holds a table of words
// of units, periods, scales or money: no statement of another file names three or more words that
// the lexicon classes as units of time, periods, scales, currencies or months, or that GNU units
// defines as a unit and WordNet knows first as a noun of a quantity.
TEST(AskLexicon, NoOtherSourceOfTheReaderHoldsATableOfValueWords) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(QZ_SOURCE_DIR) / "qz-engine" / "src" / "ask";
  size_t files = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("lexicon", 0) == 0) continue;
    ++files;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string src = text.str();
    // Each statement's string literals (comments and character literals passed over) that can
    // change a value.
    std::vector<std::string> found;
    auto statement_end = [&] {
      if (found.size() >= 3)
        ADD_FAILURE() << name << " holds a table of value words: " << found[0] << ", " << found[1] << ", " << found[2];
      found.clear();
    };
    for (size_t i = 0; i < src.size(); ++i) {
      const char c = src[i];
      if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
        i = src.find('\n', i);
        if (i == std::string::npos) break;
      } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
        i = src.find("*/", i + 2);
        if (i == std::string::npos) break;
        ++i;
      } else if (c == '\'' || c == '"') {
        std::string literal;
        for (++i; i < src.size() && src[i] != c; ++i) {
          if (src[i] == '\\') ++i;
          if (i < src.size()) literal += src[i];
        }
        if (c == '\'') continue;
        const ValueWord k = reader_value_word(literal);
        const EnglishWord e = english_word(literal);
        if (k == ValueWord::Unit || k == ValueWord::Period || k == ValueWord::Scale || k == ValueWord::Money ||
            month_name(literal) || (k != ValueWord::Link && literal.size() > 2 && e.unit && e.names_quantity && e.noun_first))
          found.push_back(literal);
      } else if (c == ';') {
        statement_end();
      }
    }
    statement_end();
  }
  EXPECT_GT(files, 20u);
}

TEST(AskLexicon, ThingsCountedOrPointedAtAndWordsThatMeasure) {
  // Artifacts, foods, persons and places, in any form: what a question is about, never a measure.
  for (const char* w : {"cakes", "loaves", "cards", "machine", "customers", "depot", "compressor", "teller"})
    EXPECT_TRUE(names_a_thing(w)) << w;
  // Units, periods, counts of a quantity and attributes measure something.
  for (const char* w : {"gallons", "week", "season", "batch", "box", "units", "cost", "reliability", "demand", "hours"})
    EXPECT_FALSE(names_a_thing(w)) << w;
  for (const char* w : {"customers", "clerk", "teller"}) EXPECT_TRUE(english_word(w).person) << w;
  for (const char* w : {"cakes", "machine", "depot"}) EXPECT_FALSE(english_word(w).person) << w;
}

TEST(AskLexicon, WordsThatSayAThingIsWorthNothing) {
  // Written of the leftovers with no number, each states their value as 0.
  for (const char* w : {"nothing", "worthless", "valueless", "thrown", "discarded", "scrapped"})
    EXPECT_TRUE(says_worth_nothing(w)) << w;
  // Words that name a value or a way of getting one back state none by themselves.
  for (const char* w : {"value", "salvage", "sold", "returned", "recycled", "resold", "no", "not", "worth"})
    EXPECT_FALSE(says_worth_nothing(w)) << w;
}

TEST(AskLexicon, PluralNounsThatMeasureNothingAreCounted) {
  // Artefacts, documents and persons in the plural, whatever their first sense.
  for (const char* w : {"brackets", "invoices", "valves", "housings", "callers", "pharmacists"})
    EXPECT_TRUE(counted_noun(w) || names_a_thing(w)) << w;
  for (const char* w : {"brackets", "invoices", "valves"}) EXPECT_TRUE(counted_noun(w)) << w;
  // Units, periods, nouns that can measure, the reader's own words and singulars are not.
  for (const char* w : {"bags", "doses", "batches", "kilos", "gallons", "weeks", "hours", "units", "bracket",
                        "dollars", "diameters"})
    EXPECT_FALSE(counted_noun(w)) << w;
}

TEST(AskLexicon, ThePhysicalDimensionAValueMeasuresIsNoUnit) {
  // Dimensions, in any form: what a value measures; the unit stands elsewhere.
  for (const char* w : {"diameter", "temperatures", "length", "mass", "radius"}) EXPECT_TRUE(english_word(w).dimension) << w;
  // Units, periods, lengths of time and counts are no dimension.
  for (const char* w : {"gallon", "inch", "week", "season", "duration", "dozen", "number", "percentage"})
    EXPECT_FALSE(english_word(w).dimension) << w;
  // An accented word is the word WordNet writes without its accents.
  EXPECT_TRUE(english_word("caf\u00e9").known);
  EXPECT_TRUE(english_word("caf\u00e9").thing);
}

// The table the lexicon is held in finds what an ordered map of the same words finds: the first
// value of a word added twice, nothing for a word never added (nor for a prefix or an extension of
// one), and every word still after the table has grown past the room reserved for it.
TEST(AskFlatWordMap, FindsWhatAMapOfTheSameWordsFinds) {
  struct Case {
    std::vector<std::pair<std::string_view, int>> added;
    size_t reserved;
    std::vector<std::string_view> absent;
  };
  const std::vector<Case> cases = {
      {{}, 0, {"", "a", "goose"}},
      {{{"goose", 1}}, 0, {"", "geese", "goos", "gooses"}},
      {{{"goose", 1}, {"geese", 2}, {"goose", 3}}, 4, {"g", "gees"}},
      {{{"", 7}, {"a", 8}, {"a-bomb", 9}, {"a'man", 10}, {"a", 11}}, 2, {"a-", "bomb", "man"}},
      {{{"sell", 1}, {"selling", 2}, {"sells", 3}, {"sold", 4}, {"seller", 5}, {"sale", 6}}, 100000, {"sel", "sellers"}},
  };
  std::vector<std::string> many;  // enough words to grow the table several times over
  for (int i = 0; i < 5000; ++i) many.push_back("w" + std::to_string(i * 7919 % 10007));
  Case grown{{}, 16, {"w", "w10007", "x1"}};
  for (size_t i = 0; i < many.size(); ++i) grown.added.emplace_back(many[i], static_cast<int>(i));
  for (size_t i = 0; i < 100; ++i) grown.added.emplace_back(many[i], -1);
  std::vector<Case> all = cases;
  all.push_back(grown);
  for (size_t c = 0; c < all.size(); ++c) {
    FlatWordMap<int> table;
    table.reserve(all[c].reserved);
    std::map<std::string_view, int> expected;
    for (const auto& [word, value] : all[c].added) {
      const bool fresh = expected.emplace(word, value).second;
      EXPECT_EQ(table.emplace(word, value), fresh) << "case " << c << ": " << word;
    }
    EXPECT_EQ(table.size(), expected.size()) << "case " << c;
    for (const auto& [word, value] : expected) {
      const int* found = table.find(word);
      ASSERT_NE(found, nullptr) << "case " << c << ": " << word;
      EXPECT_EQ(*found, value) << "case " << c << ": " << word;
    }
    for (std::string_view word : all[c].absent) EXPECT_EQ(table.find(word), nullptr) << "case " << c << ": " << word;
  }
}

}  // namespace
}  // namespace qz::ask
