// Words inserted beside the values of every solved documented question. A common verb or adverb
// (WordNet's commonest, naming no quantity, no time and no unit of GNU units) changes no answer: the
// question is answered as documented or, where the reader cannot read it without its documented
// form, left unanswered for a reason that is not the word. A unit of measure of GNU units or a
// period that is no calendar unit beside a value is never passed over: the value is converted or
// the question is not answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ask/bounds.h"
#include "file_lines.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "new_user/practitioner_questions.h"
#include "pack/load_model_pack.h"
#include "procedures/common/dispatch.h"
#include "same_inputs.h"

namespace ie {
namespace ask_inserted_words_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

using qz::testing::file_lines;

bool plain_word(const std::string& w) {
  return w.size() >= 3 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// WordNet's lemmas of one part of speech with their tagged sense counts, and their synsets.
struct PosIndex {
  std::map<std::string, int> tagged;
  std::map<std::string, std::vector<std::string>> synsets;
};
PosIndex read_index(const std::string& pos) {
  PosIndex ix;
  for (const std::string& line : file_lines("/usr/share/wordnet/index." + pos)) {
    if (line.empty() || line[0] == ' ') continue;
    std::istringstream s(line);
    std::string lemma, p;
    int synsets = 0, pointers = 0;
    s >> lemma >> p >> synsets >> pointers;
    for (int k = 0; k < pointers; ++k) s >> p;
    int senses = 0, tagged = 0;
    s >> senses >> tagged;
    ix.tagged[lemma] = tagged;
    for (int k = 0; k < synsets; ++k) {
      std::string offset;
      s >> offset;
      ix.synsets[lemma].push_back(offset);
    }
  }
  return ix;
}

// The names GNU units defines.
std::set<std::string> gnu_unit_names() {
  std::set<std::string> names;
  for (const std::string& line : file_lines("/usr/share/units/definitions.units")) {
    if (line.empty() || !((line[0] >= 'a' && line[0] <= 'z') || (line[0] >= 'A' && line[0] <= 'Z'))) continue;
    names.insert(line.substr(0, line.find_first_of(" \t")));
  }
  return names;
}

struct Lexicons {
  PosIndex noun = read_index("noun"), verb = read_index("verb"), adj = read_index("adj"), adv = read_index("adv");
  std::set<std::string> units = gnu_unit_names();
  std::map<std::string, int> noun_file;  // noun synset -> lexicographer file (23 quantity, 28 time)
  Lexicons() {
    for (const std::string& line : file_lines("/usr/share/wordnet/data.noun")) {
      if (line.empty() || line[0] == ' ') continue;
      std::istringstream s(line);
      std::string offset;
      int file = 0;
      s >> offset >> file;
      noun_file[offset] = file;
    }
  }
  // A noun sense of the word is a quantity or a time.
  bool names_quantity_or_time(const std::string& w) const {
    auto it = noun.synsets.find(w);
    if (it == noun.synsets.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& o) {
      auto f = noun_file.find(o);
      return f != noun_file.end() && (f->second == 23 || f->second == 28);
    });
  }
  // The commonest words whose commonest part of speech is `pos` and that name no quantity, no
  // time and no unit.
  std::vector<std::string> commonest(const PosIndex& pos, size_t count) const {
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [w, tagged] : pos.tagged) {
      if (!plain_word(w) || units.count(w) || units.count(w + "s") || names_quantity_or_time(w)) continue;
      bool first = true;
      for (const PosIndex* other : {&noun, &verb, &adj, &adv}) {
        if (other == &pos) continue;
        auto o = other->tagged.find(w);
        if (o != other->tagged.end() && o->second >= tagged) first = false;
      }
      if (first) ranked.emplace_back(-tagged, w);
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> out;
    for (size_t k = 0; k < ranked.size() && out.size() < count; ++k) out.push_back(ranked[k].second);
    return out;
  }
};

const Lexicons& lexicons() {
  static const Lexicons kLexicons;
  return kLexicons;
}

using testing::same_inputs;

struct Documented {
  std::string question, key;
  Value inputs;
};

std::vector<Documented> solved_documented() {
  std::vector<Documented> out;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string key = text_of(form.find("key"));
    if (find_native_procedure(key) == nullptr) continue;
    out.push_back({text_of(form.find("q")), key, *form.find("inputs")});
  }
  return out;
}

// Where each value written "= number" ends in the question.
std::vector<size_t> value_ends(const std::string& q) {
  std::vector<size_t> ends;
  for (size_t at = q.find("= "); at != std::string::npos; at = q.find("= ", at + 1)) {
    size_t k = at + 2;
    if (k < q.size() && q[k] == '-') ++k;
    const size_t digits = k;
    while (k < q.size() && ((q[k] >= '0' && q[k] <= '9') || q[k] == '.')) ++k;
    if (k > digits && q[k - 1] == '.') --k;  // the sentence's full stop
    if (k > digits) ends.push_back(k);
  }
  return ends;
}

// What inserting words after the values of the solved documented questions gives, one word after
// each value in turn.
struct Insertions {
  size_t asked = 0, same = 0, unanswered = 0, failed = 0;
};

Insertions insert_after_values(const std::vector<std::string>& words) {
  Insertions n;
  for (const Documented& d : solved_documented()) {
    // The inputs the documented question as written is answered with (a list the form writes as
    // text stays text there).
    const Value as_written = ask(d.question);
    const Value* written_inputs = as_written.find("inputs");
    for (size_t end : value_ends(d.question)) {
      const std::string& w = words[n.asked % words.size()];
      const std::string q = d.question.substr(0, end) + " " + w + d.question.substr(end);
      ++n.asked;
      const Value r = ask(q);
      const std::string message = text_of(r.find("message"));
      std::string fault;
      if (text_of(r.find("outcome")) == "SOLVED") {
        const Value* inputs = r.find("inputs");
        const bool as_documented = same_inputs(inputs, d.inputs) || (inputs && written_inputs && *inputs == *written_inputs);
        if (text_of(r.find("capability")) == d.key && as_documented) ++n.same;
        else fault = "answered otherwise than documented";
      } else {
        ++n.unanswered;
        // A word of a bound ("below") may make the value a limit: leaving the question unanswered
        // for it is right.
        if (!qz::ask::is_bound_word(w))
          fault = message.find("'" + w + "'") != std::string::npos ? "not answered for the word '" + w + "'"
                                                                      : "not answered";
      }
      if (fault.empty()) continue;
      ++n.failed;
      ADD_FAILURE() << q << "\n  " << fault << "\n  got " << qz::json::write(r).substr(0, 500);
    }
  }
  return n;
}

// The words ranked `from` to `to` (exclusive) among the commonest of a part of speech.
std::vector<std::string> ranked_words(const PosIndex& pos, size_t from, size_t to) {
  std::vector<std::string> all = lexicons().commonest(pos, to);
  return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
}

TEST(AskInsertedWords, ACommonVerbOrAdverbBesideAValueChangesNoAnswer) {
  const Lexicons& lex = lexicons();
  std::vector<std::string> words = ranked_words(lex.verb, 0, 24);
  for (std::string& w : ranked_words(lex.adv, 0, 12)) words.push_back(std::move(w));
  ASSERT_EQ(words.size(), 36u);
  const Insertions n = insert_after_values(words);
  std::printf("documented questions with a word beside a value: %zu, answered as documented: %zu, not answered: %zu, "
              "failing: %zu\n",
              n.asked, n.same, n.unanswered, n.failed);
  EXPECT_GE(n.asked, 300u);
  EXPECT_EQ(n.same, n.asked);
  EXPECT_EQ(n.failed, 0u);
}

TEST(AskInsertedWords, TheNextCommonestVerbsAndAdverbsChangeNoAnswerEither) {
  // WordNet's next 24 verbs and 16 adverbs after the ones above: the reading rests on what the
  // lexicon says of a word, not on the words tried first.
  const Lexicons& lex = lexicons();
  std::vector<std::string> words = ranked_words(lex.verb, 24, 48);
  for (std::string& w : ranked_words(lex.adv, 12, 28)) words.push_back(std::move(w));
  ASSERT_EQ(words.size(), 40u);
  const Insertions n = insert_after_values(words);
  std::printf("documented questions with one of the next words beside a value: %zu, answered as documented: %zu, "
              "not answered: %zu\n",
              n.asked, n.same, n.unanswered);
  EXPECT_GE(n.asked, 300u);
  EXPECT_GE(n.same, 406u);  // all but the ten with "below", a word of a bound
  EXPECT_EQ(n.failed, 0u);
}

// A common verb or adverb inside a precedence written in words ("1 precedes 2 lift and 3") adds no
// relation and moves none: each practitioner question with a precedence that is answered as written
// is answered so or not answered, with each word after each number of its precedence in turn.
TEST(AskInsertedWords, ACommonWordInsideAPrecedenceAddsNoRelation) {
  const Lexicons& lex = lexicons();
  std::vector<std::string> words = ranked_words(lex.verb, 0, 24);
  for (std::string& w : ranked_words(lex.adv, 0, 12)) words.push_back(std::move(w));
  size_t questions = 0, asked = 0, same = 0, otherwise = 0;
  for (const new_user::PractitionerQuestion& p : new_user::kPractitionerQuestions) {
    if (std::string(p.inputs).find("\"precedence\"") == std::string::npos) continue;
    const std::string q = p.question;
    const Value as_written = ask(q);
    if (text_of(as_written.find("outcome")) != "SOLVED") continue;  // answered as written, or not at all
    ++questions;
    // The precedence runs from the clause of its first relation to the end.
    size_t first = std::min(q.find(" prece"), q.find(" before "));
    first = std::min(first, q.find("Prece"));
    ASSERT_NE(first, std::string::npos) << q;
    const size_t clause = q.find_last_of(";.:", first);
    for (size_t k = clause == std::string::npos ? 0 : clause; k < q.size(); ++k) {
      const bool ends_number = q[k] >= '0' && q[k] <= '9' && (k + 1 == q.size() || !(q[k + 1] >= '0' && q[k + 1] <= '9'));
      if (!ends_number) continue;
      for (const std::string& w : words) {
        const std::string inserted = q.substr(0, k + 1) + " " + w + q.substr(k + 1);
        ++asked;
        const Value r = ask(inserted);
        if (text_of(r.find("outcome")) != "SOLVED") continue;
        if (text_of(r.find("capability")) == p.key && r.find("inputs") && as_written.find("inputs") &&
            *r.find("inputs") == *as_written.find("inputs")) {
          ++same;
          continue;
        }
        ++otherwise;
        ADD_FAILURE() << inserted << "\n  answered otherwise than as written\n  got "
                      << qz::json::write(*r.find("inputs")).substr(0, 400);
      }
    }
  }
  std::printf("precedence questions %zu, with a word inside: %zu, answered as written: %zu, answered otherwise: %zu\n",
              questions, asked, same, otherwise);
  EXPECT_GE(questions, 3u);
  EXPECT_EQ(otherwise, 0u);
}

TEST(AskInsertedWords, AWordThatChangesAValueBesideItIsNeverPassedOver) {
  // A negation, an operation, a verb that scales by a factor, a share or a scale after a value
  // says the value is not the one written: the question is never answered with the value as
  // written.
  const std::vector<std::string> words = {"not",      "never",    "twice",   "doubled", "halved", "tripled",
                                          "or more",  "plus",     "less",    "trebled", "quadrupled", "subtracted",
                                          "percent",  "thousand", "dozen",   "squared", "times",  "except"};
  size_t asked = 0, passed_over = 0;
  for (const Documented& d : solved_documented()) {
    const std::vector<size_t> ends = value_ends(d.question);
    if (ends.empty()) continue;
    const std::string& w = words[asked % words.size()];
    const std::string q = d.question.substr(0, ends.back()) + " " + w + d.question.substr(ends.back());
    ++asked;
    const Value r = ask(q);
    if (text_of(r.find("outcome")) != "SOLVED" || !same_inputs(r.find("inputs"), d.inputs)) continue;
    ++passed_over;
    ADD_FAILURE() << q << "\n  the words '" << w << "' were passed over\n  got " << qz::json::write(r).substr(0, 500);
  }
  EXPECT_GE(asked, 140u);
  EXPECT_EQ(passed_over, 0u);
}

TEST(AskInsertedWords, AUnitOrAPeriodBesideAValueIsNeverPassedOver) {
  // Units of measure GNU units defines and WordNet knows as a quantity, and periods that are no
  // calendar unit (WordNet's time nouns GNU units does not define).
  const Lexicons& lex = lexicons();
  std::vector<std::string> units, periods;
  for (const char* w : {"gallons", "pounds", "meters", "liters", "ounces", "inches", "tons", "kilograms", "feet",
                        "acres", "barrels", "bushels", "quarts", "pints", "miles", "yards"}) {
    std::string singular(w);
    if (singular == "feet") singular = "foot";
    else if (singular == "inches") singular = "inch";
    else singular.pop_back();
    ASSERT_TRUE(lex.units.count(w) || lex.units.count(singular)) << w << " is no unit of GNU units";
    ASSERT_TRUE(lex.names_quantity_or_time(singular)) << w << " names no quantity in WordNet";
    units.push_back(w);
  }
  for (const char* w : {"season", "cycle", "period", "batch", "shift", "term", "semester", "quarter"}) {
    ASSERT_TRUE(lex.noun.synsets.count(w)) << w;
    periods.push_back(std::string("per ") + w);
  }
  periods.push_back("twice a day");
  periods.push_back("three times a week");
  std::vector<std::string> words = units;
  words.insert(words.end(), periods.begin(), periods.end());
  size_t asked = 0, refused = 0, converted = 0, failed = 0;
  for (const Documented& d : solved_documented()) {
    const std::vector<size_t> ends = value_ends(d.question);
    if (ends.empty()) continue;
    const std::string& w = words[asked % words.size()];
    const std::string q = d.question.substr(0, ends.front()) + " " + w + d.question.substr(ends.front());
    ++asked;
    const Value r = ask(q);
    if (text_of(r.find("outcome")) != "SOLVED") {
      ++refused;
      continue;
    }
    if (text_of(r.find("capability")) == d.key && !same_inputs(r.find("inputs"), d.inputs)) {
      ++converted;
      continue;
    }
    ++failed;
    ADD_FAILURE() << q << "\n  the words '" << w << "' were passed over\n  got " << qz::json::write(r).substr(0, 500);
  }
  std::printf("documented questions with a unit or a period beside a value: %zu, not answered: %zu, converted: %zu, "
              "passed over: %zu\n",
              asked, refused, converted, failed);
  EXPECT_GE(asked, 140u);
}

}  // namespace
}  // namespace ask_inserted_words_test
}  // namespace ie
