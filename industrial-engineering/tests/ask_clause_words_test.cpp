// A word the reader does not know in a value's clause is a doubt: every documented question that
// is answered, with a made-up word written beside one of its values (after the number, or between
// the number and its input's name), is not answered. The words are checked to be unknown to
// WordNet (Debian's package 'wordnet'), so none of them is a word a user could mean something by.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "lcg.h"
#include "reference_command.h"
#include "test_seed.h"

namespace ie {
namespace ask_clause_words_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

const std::vector<std::string> kMadeUpWords = {"blorptane", "quenzel", "snarvish", "glimbert", "trazzled",
                                               "vurnish",   "plonkwise", "zebulous", "kworthy", "flindered"};

// Where a word goes between a number and its name: back over the words and signs that join them.
size_t before_links(const qz::ask::Tokens& t, size_t p) {
  size_t j = p;
  auto links = [](const qz::ask::QuestionToken& x) {
    return x.text == "=" || x.text == ":" || x.text == "$" || x.lower == "is" || x.lower == "of" || x.lower == "are";
  };
  while (j > 0 && links(t[j - 1])) --j;
  return j;
}

TEST(AskClauseWords, AMadeUpWordBesideAValueIsADoubtAndTheQuestionIsNotAnswered) {
  for (const std::string& w : kMadeUpWords) {
    // wn exits with the number of senses it found: 0 for a word it does not know.
    const std::optional<std::string> senses = qz::testing::reference_output({"wn", w, "-over"}, "", 0);
    ASSERT_TRUE(senses.has_value()) << "WordNet knows '" << w << "', or wn did not run";
  }
  qz::testing::Lcg lcg{qz::testing::test_seed("QZ_CLAUSE_WORDS_SEED", 55)};
  size_t asked = 0, failed = 0, turn = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string q = text_of(form.find("q"));
    const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(q);
    const qz::ask::Tokens& t = text.tokens;
    for (size_t p = 0; p < t.size(); ++p) {
      if (!t[p].is_number() || t[p].joined) continue;
      if (p > 0 && !t[p].spaced && (t[p - 1].text == "/" || t[p - 1].text == "^" || t[p - 1].is_word())) continue;
      if (p + 1 < t.size() && !t[p + 1].spaced && !t[p + 1].is_symbol()) continue;
      for (int where = 0; where < 2; ++where) {
        if (!qz::walked_here(turn++, 7)) continue;
        const std::string& word = kMadeUpWords[static_cast<size_t>(lcg.next() * kMadeUpWords.size())];
        std::string question = text.normalised;
        if (where == 0) question.insert(t[p].end, " " + word);
        else question.insert(t[before_links(t, p)].begin, word + " ");
        const Value r = ask(question);
        ++asked;
        if (text_of(r.find("outcome")) != "SOLVED") continue;
        if (++failed <= 10) std::printf("answered: %s\n  %s\n", question.c_str(), qz::json::write(r).substr(0, 300).c_str());
      }
    }
  }
  std::printf("questions with a made-up word beside a value: %zu, answered: %zu\n", asked, failed);
  EXPECT_GT(asked, 100u);
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_clause_words_test
}  // namespace ie
