// Words a user writes for the same quantity, drawn from WordNet (Debian's package 'wordnet'): a
// question that writes a result's or an input's word in another word of the same sense reads as
// the question written in the model's word, and no synonym of any sense makes a question answered
// as another capability or with other values.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "own_words/families.h"
#include "procedures/common/dispatch.h"
#include "read_values.h"
#include "reference_command.h"

namespace ie {
namespace ask_same_quantity_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// WordNet's reply to one search; wn exits with the number of senses it found.
std::string wordnet(const std::string& word, std::initializer_list<const char*> searches) {
  std::vector<std::string> argv = {"wn", word};
  argv.insert(argv.end(), searches.begin(), searches.end());
  return qz::testing::reference_output(argv, "", 125).value_or("");
}

// WordNet's senses of a word as a noun and as an adjective: each sense's words, lower case, with
// WordNet's markers ("mean(prenominal)") taken off and "_" read as a space.
std::vector<std::vector<std::string>> wordnet_senses(const std::string& word) {
  std::vector<std::vector<std::string>> out;
  const std::string text = wordnet(word, {"-synsn", "-synsa"});
  std::istringstream in(text);
  std::string line;
  bool next_is_sense = false;
  while (std::getline(in, line)) {
    if (line.rfind("Sense ", 0) == 0) {
      next_is_sense = true;
      continue;
    }
    if (!next_is_sense) continue;
    next_is_sense = false;
    std::vector<std::string> sense;
    std::istringstream words(line);
    std::string w;
    while (std::getline(words, w, ',')) {
      while (!w.empty() && w.front() == ' ') w.erase(w.begin());
      if (const size_t paren = w.find('('); paren != std::string::npos) w.erase(paren);
      while (!w.empty() && w.back() == ' ') w.pop_back();
      for (char& c : w) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (!w.empty()) sense.push_back(w);
    }
    out.push_back(std::move(sense));
  }
  return out;
}

bool share_a_sense(const std::string& a, const std::string& b) {
  for (const std::vector<std::string>& sense : wordnet_senses(a))
    if (std::find(sense.begin(), sense.end(), b) != sense.end()) return true;
  return false;
}

// Whether WordNet files `narrow` under `wide` (one of narrow's senses has wide's word among its
// hypernyms): "expected value" is a "mean", "no." is a "number".
bool is_a_kind_of(const std::string& narrow, const std::string& wide) {
  std::string phrase = narrow;
  for (char& c : phrase) c = c == ' ' ? '_' : c;
  const std::string text = wordnet(phrase, {"-hypen"});
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t arrow = line.find("=> ");
    if (arrow == std::string::npos) continue;
    std::istringstream words(line.substr(arrow + 3));
    std::string w;
    while (std::getline(words, w, ',')) {
      while (!w.empty() && w.front() == ' ') w.erase(w.begin());
      if (w == wide) return true;
    }
  }
  return false;
}

// A way to write the same quantity in other words: each written form replaced by each other form.
struct Spelling {
  std::vector<std::string> forms;  // lower case, as whole words
};

// The spellings a user writes for the words of results and inputs, each checked against WordNet
// before it is used.
std::vector<Spelling> same_sense_spellings() {
  EXPECT_TRUE(share_a_sense("average", "mean")) << "install the Debian package 'wordnet'";
  EXPECT_TRUE(share_a_sense("utilization", "utilisation"));
  EXPECT_TRUE(is_a_kind_of("expected value", "mean"));
  EXPECT_TRUE(is_a_kind_of("no.", "number"));
  return {
      {{"mean", "average", "expected"}},
      {{"utilization", "utilisation"}},
      {{"number of", "no. of"}},
      {{"number in", "no. in"}},
      {{"number waiting", "no. waiting"}},
      // An article read or left out: "time in the system" is "time in system".
      {{"in the system", "in system"}},
      {{"in the queue", "in queue"}},
  };
}

// Every way to write the question with one occurrence of one form replaced by another form of its
// spelling; the case of the first letter kept.
std::vector<std::string> respelled(const std::string& question, const std::vector<Spelling>& spellings) {
  std::vector<std::string> out;
  std::string lower = question;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto word_edge = [&](size_t at) { return at >= lower.size() || !std::isalnum(static_cast<unsigned char>(lower[at])); };
  for (const Spelling& s : spellings)
    for (const std::string& from : s.forms)
      for (size_t at = lower.find(from); at != std::string::npos; at = lower.find(from, at + 1)) {
        if ((at > 0 && !word_edge(at - 1)) || !word_edge(at + from.size())) continue;
        for (const std::string& to : s.forms) {
          if (to == from || (to.rfind(from, 0) == 0 && lower.compare(at, to.size(), to) == 0)) continue;
          std::string replaced = to;
          if (std::isupper(static_cast<unsigned char>(question[at]))) replaced[0] = static_cast<char>(std::toupper(replaced[0]));
          std::string q = question;
          q.replace(at, from.size(), replaced);
          out.push_back(q);
        }
      }
  return out;
}

using own_words::kFamilies;

// The questions of the own-words sets, questions that name the same quantity in a user's words
// ("mean time in system", "average queue length"), and the model's documented questions: the
// reader reads the first two, the documented ones are first matched to their forms.
std::vector<std::string> reader_questions() {
  std::vector<std::string> out;
  for (std::span<const own_words::OwnQuestion> family : kFamilies)
    for (const own_words::OwnQuestion& q : family) out.push_back(q.question);
  for (const char* q : {"M/M/1 queue, arrival rate 2, service rate 3. What is the mean time in system?",
                        "M/M/1 queue, arrival rate 2, service rate 3. What is the utilization?",
                        "M/M/1 queue with lambda = 12 per hour and mu = 15 per hour: mean number in system?",
                        "An M/M/2 queue has arrival rate 10 and service rate 6. What is the mean wait in queue?",
                        "M/D/1 queue, arrival rate 4 and service rate 5: what is the mean number waiting?",
                        "Number of kanbans with demand = 100 per hour, replenishment time = 2, container capacity = 20."})
    out.push_back(q);
  return out;
}

// What a reading says: the capability, the values placed, the result asked for and the outcome.
std::string reading_of(const Value& r) {
  const Value* inputs = r.find("inputs");
  return text_of(r.find("capability")) + " " + (inputs ? qz::json::write(*inputs) : "") + " " +
         text_of(r.find("target")) + " " + text_of(r.find("outcome"));
}

TEST(AskSameQuantity, AWordOfTheSameSenseReadsAsTheModelsWord) {
  const std::vector<Spelling> spellings = same_sense_spellings();
  size_t asked = 0, failed = 0;
  for (const std::string& question : reader_questions()) {
    const std::string want = reading_of(ask(question));
    for (const std::string& q : respelled(question, spellings)) {
      ++asked;
      const std::string got = reading_of(ask(q));
      if (got == want) continue;
      if (++failed <= 15) std::printf("%s\n  read  %s\n  as    %s\n  from  %s\n", q.c_str(), got.c_str(), want.c_str(), question.c_str());
    }
  }
  std::printf("respelled questions: %zu, read otherwise than the question as written: %zu\n", asked, failed);
  EXPECT_GT(asked, 150u);
  EXPECT_EQ(failed, 0u);
}

// Every content word of a capability's results and inputs that a documented question writes,
// replaced by each word WordNet gives it in any sense: never answered as another capability or
// with other values than the documented ones.
TEST(AskSameQuantity, NoSynonymOfAnySenseIsAnsweredAsAnotherQuestion) {
  std::map<std::string, std::set<std::string>> synonyms;  // by word
  size_t asked = 0, other = 0, solved = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string key = text_of(form.find("key"));
    if (find_native_procedure(key) == nullptr) continue;
    const qz::ProcedureRecord* proc = nullptr;
    for (const qz::ProcedureRecord& p : ie_model().procedures)
      if (p.key == key) proc = &p;
    const Value* inputs = form.find("inputs");
    if (!proc || !inputs) continue;
    std::set<std::string> own;
    for (const qz::ProcedureOutput& o : proc->outputs)
      for (const std::string& w : qz::ask::question_words(qz::ask::tokenize_question(o.meaning))) own.insert(w);
    for (const qz::ProcedureInput& in : proc->inputs)
      for (const std::string& w : qz::ask::question_words(qz::ask::tokenize_question(in.meaning))) own.insert(w);
    const std::string question = text_of(form.find("q"));
    const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(question);
    for (const qz::ask::QuestionToken& t : text.tokens) {
      if (!t.is_word() || t.lower.size() < 3 || qz::ask::is_stop_word(t.lower) || !own.count(t.lower)) continue;
      if (!synonyms.count(t.lower)) {
        std::set<std::string>& s = synonyms[t.lower];
        for (const std::vector<std::string>& sense : wordnet_senses(t.lower))
          for (const std::string& w : sense)
            if (w != t.lower && w.find(' ') == std::string::npos && w.find('-') == std::string::npos && s.size() < 6) s.insert(w);
      }
      for (const std::string& w : synonyms[t.lower]) {
        std::string q = text.normalised;
        q.replace(t.begin, t.end - t.begin, w);
        const Value r = ask(q);
        ++asked;
        if (text_of(r.find("outcome")) != "SOLVED") continue;
        ++solved;
        const Value* got = r.find("inputs");
        bool same = got && got->is_object() && got->size() == inputs->size();
        for (const qz::json::Member& m : inputs->members()) {
          const Value* v = same ? got->find(m.key) : nullptr;
          // A documented value is the text its form holds: a number or a list as written.
          Value meant = m.value;
          if (m.value.is_string())
            if (auto parsed = qz::json::parse(m.value.text()); parsed.is_ok()) meant = std::move(parsed).value();
          same = same && v && testing::same_value(*v, meant, true);
        }
        if (text_of(r.find("capability")) == key && same) continue;
        if (++other <= 15) std::printf("%s\n  %s\n  documented %s %s\n", q.c_str(), reading_of(r).c_str(), key.c_str(), qz::json::write(*inputs).c_str());
      }
    }
  }
  std::printf("documented questions with a synonym: %zu, answered: %zu, answered as another question: %zu\n", asked,
              solved, other);
  EXPECT_GT(asked, 500u);
  EXPECT_EQ(other, 0u);
}

}  // namespace
}  // namespace ask_same_quantity_test
}  // namespace ie
