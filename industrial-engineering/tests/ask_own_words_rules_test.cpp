// Rules of the reader that hold for every capability of the model, checked on questions generated
// from the model's own words: a value goes into the input its own words name, a queue's model name
// ("M/G/1") is never a value, and a question is answered only when the result it asks for is an
// output of the capability by that output's own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ask/words.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace ask_own_words_rules_test {
namespace {

using qz::json::Value;

struct Stated {
  std::string symbol;
  std::string text;  // as the model's example writes it
};

// The model's example of a capability, "solve('key', a=1, b=[2, 3], rule='spt')", split at its
// top-level commas.
std::vector<Stated> example_values(const qz::ProcedureRecord& p) {
  std::vector<Stated> out;
  std::string s = p.structured_example;
  const size_t open = s.find("', ");
  if (open == std::string::npos || s.empty() || s.back() != ')') return out;
  s = s.substr(open + 3, s.size() - open - 4);
  size_t from = 0;
  int depth = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && (s[i] == '[' || s[i] == '(')) ++depth;
    if (i < s.size() && (s[i] == ']' || s[i] == ')')) --depth;
    if (i < s.size() && (s[i] != ',' || depth != 0)) continue;
    std::string item = s.substr(from, i - from);
    from = i + 1;
    const size_t eq = item.find('=');
    if (eq == std::string::npos) continue;
    auto trim = [](std::string t) {
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      return t;
    };
    std::string value = trim(item.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);
    out.push_back({trim(item.substr(0, eq)), value});
  }
  return out;
}

const qz::ProcedureInput* input_of(const qz::ProcedureRecord& p, const std::string& symbol) {
  for (const qz::ProcedureInput& in : p.inputs)
    if (in.symbol == symbol) return &in;
  return nullptr;
}

// The words an input is known by in its meaning: the meaning up to its first bracket, colon or comma.
std::string meaning_name(const qz::ProcedureInput& in) {
  std::string m = in.meaning.substr(0, in.meaning.find_first_of("(:,;"));
  m.erase(m.find_last_not_of(' ') + 1);
  return m;
}

std::string meaning_name_of(const qz::ProcedureOutput& o) {
  std::string m = o.meaning.substr(0, o.meaning.find_first_of("(:,;"));
  m.erase(m.find_last_not_of(' ') + 1);
  return m;
}

std::string spaced_symbol(std::string symbol) {
  std::replace(symbol.begin(), symbol.end(), '_', ' ');
  return symbol;
}

Value meant_value(const Stated& v) {
  auto parsed = qz::json::parse(v.text);
  return parsed.is_ok() ? std::move(parsed).value() : Value::string(v.text);
}

std::string text_of(const Value* v) { return v ? qz::json::write(*v) : std::string("null"); }

// (c) "name = value" pairs, in every rotation of the example's order and reversed, each name written
// as the input's symbol, its symbol with spaces and the words of its meaning, with every separator:
// each value lands in the input its own words name, and nothing else is placed.
TEST(AskOwnWordsRules, AValueGoesIntoTheInputItsOwnNameNames) {
  const char* const kSeparators[] = {"; ", ", ", "\n", "\t"};
  enum class Naming { Symbol, SpacedSymbol, Meaning };
  size_t asked = 0, distinct = 0, failed = 0, read_as_other = 0;
  std::map<std::string, size_t> failed_by_key;
  for (const qz::ProcedureRecord& p : ie_model().procedures) {
    std::map<std::string, Value> read;  // each question's reading, by its text
    const std::vector<Stated> stated = example_values(p);
    if (stated.size() < 2) continue;
    std::vector<std::vector<Stated>> orders;
    for (size_t r = 0; r < stated.size(); ++r) {
      std::vector<Stated> o(stated.begin() + static_cast<long>(r), stated.end());
      o.insert(o.end(), stated.begin(), stated.begin() + static_cast<long>(r));
      orders.push_back(o);
    }
    orders.emplace_back(stated.rbegin(), stated.rend());
    // Two inputs known by the same words ("time of that unit") cannot be told apart by them.
    std::set<std::string> meanings;
    for (const qz::ProcedureInput& in : p.inputs) meanings.insert(meaning_name(in));
    const bool meanings_distinct = meanings.size() == p.inputs.size();
    for (Naming naming : {Naming::Symbol, Naming::SpacedSymbol, Naming::Meaning}) {
      if (naming == Naming::Meaning && !meanings_distinct) continue;
      for (const char* sep : kSeparators) {
        for (const std::vector<Stated>& order : orders) {
          std::string q = p.name + ": ";
          for (size_t i = 0; i < order.size(); ++i) {
            const qz::ProcedureInput* in = input_of(p, order[i].symbol);
            ASSERT_NE(in, nullptr) << p.key << " " << order[i].symbol;
            if (i) q += sep;
            q += naming == Naming::Symbol         ? in->symbol
                 : naming == Naming::SpacedSymbol ? spaced_symbol(in->symbol)
                                                  : meaning_name(*in);
            q += " = " + order[i].text;
          }
          ++asked;
          // A symbol with no underscore is written alike spaced: that question is read once.
          auto seen = read.find(q);
          if (seen == read.end()) seen = read.emplace(q, ask(q)).first, ++distinct;
          const Value& r = seen->second;
          const Value* key = r.find("capability");
          const Value* inputs = r.find("inputs");
          std::string wrong;
          if (!key || !key->is_string() || key->text() != p.key) {
            ++read_as_other;  // which capability is meant is the ranking's question, not the placing's
            continue;
          } else {
            for (const Stated& v : order) {
              const Value* got = inputs ? inputs->find(v.symbol) : nullptr;
              if (!got || !testing::same_value(*got, meant_value(v), true)) wrong += v.symbol + " read " + text_of(got) + "; ";
            }
            if (inputs && inputs->size() != order.size()) wrong += "extra inputs placed; ";
          }
          if (wrong.empty()) continue;
          ++failed;
          if (++failed_by_key[p.key] <= 2) std::printf("%s\n  %s\n  %s\n", q.c_str(), wrong.c_str(), text_of(r.find("message")).c_str());
        }
      }
    }
  }
  for (const auto& [key, n] : failed_by_key) std::printf("%s: %zu\n", key.c_str(), n);
  std::printf("name = value questions: %zu (%zu written apart), read as another capability: %zu, values not where "
              "their names put them: %zu\n", asked, distinct, read_as_other, failed);
  EXPECT_EQ(failed, 0u);
}

// (b) A queue's model name written in the question ("M/G/1", "M/M/3", "M/M/1/K") is a name: none of
// its digits is ever placed, whatever words follow it and wherever it stands, but for the count written
// for the letter c of an "M/M/c", which is its number of servers.
TEST(AskOwnWordsRules, AModelNameIsNeverAValue) {
  const std::regex kModelName(R"(\b[A-Z]/[A-Z]/[0-9a-z]+(/[A-Z0-9]+)?)");
  const char* const kFrames[] = {"{} queue: {}", "{}: {}", "An {} queue with {}", "({}) {}", "{} {}"};
  size_t asked = 0, failed = 0;
  for (const qz::ProcedureRecord& p : ie_model().procedures) {
    std::set<std::string> names;
    std::set<std::string> server_counts;  // the names whose last number is the number of servers
    std::vector<std::string> texts = p.keywords;
    texts.push_back(p.name);
    for (const std::string& t : texts)
      for (std::sregex_iterator it(t.begin(), t.end(), kModelName), end; it != end; ++it) {
        std::string name = it->str();
        // A server count written as a letter is written as a number in questions.
        if (const size_t c = name.find("/c"); c != std::string::npos)
          for (const char* n : {"2", "3", "4", "12"}) {
            names.insert(name.substr(0, c + 1) + n);
            server_counts.insert(name.substr(0, c + 1) + n);
          }
        else names.insert(name);
      }
    if (names.empty()) continue;
    // Each numeric input stated once, by its meaning's words, with a value no model name writes.
    std::vector<std::pair<std::string, std::string>> inputs;
    double value = 0.25;
    for (const qz::ProcedureInput& in : p.inputs) {
      if (!in.type.empty() && in.type != "number" && in.type != "integer") continue;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", in.type == "integer" ? 7.0 + inputs.size() : value);
      value += 0.5;
      inputs.emplace_back(meaning_name(in), buf);
    }
    for (const std::string& name : names) {
      static const std::regex kDigits("[0-9]+");
      std::vector<double> digits;
      for (std::sregex_iterator it(name.begin(), name.end(), kDigits), end; it != end; ++it)
        digits.push_back(std::stod(it->str()));
      for (size_t k = 0; k <= inputs.size(); ++k) {  // the first k inputs stated, none to all
        std::string stated;
        for (size_t i = 0; i < k; ++i) stated += (i ? ", " : "") + inputs[i].first + " " + inputs[i].second;
        if (k == 0 && !inputs.empty()) stated = inputs[0].first;
        for (const char* frame : kFrames) {
          std::string q = frame;
          q.replace(q.find("{}"), 2, name);
          q.replace(q.find("{}"), 2, stated);
          ++asked;
          const Value r = ask(q);
          const Value* placed = r.find("inputs");
          std::string wrong;
          if (placed)
            for (const qz::json::Member& m : placed->members()) {
              if (server_counts.count(name) && m.key == "servers" && m.value.is_number() &&
                  *m.value.as_double() == digits.back())
                continue;
              for (double d : digits)
                if (m.value.is_number() && *m.value.as_double() == d) wrong += m.key + " ";
            }
          if (wrong.empty()) continue;
          if (++failed <= 20) std::printf("%s\n  placed a digit of %s in %s\n", q.c_str(), name.c_str(), wrong.c_str());
        }
      }
    }
  }
  std::printf("questions naming a model: %zu, with a digit of its name placed: %zu\n", asked, failed);
  EXPECT_GT(asked, 100u);
  EXPECT_EQ(failed, 0u);
}

// A question that names a queueing model ("an M/M/1 queue") is never answered by a capability that
// names another model ("M/D/1"), whatever it asks of it.
TEST(AskOwnWordsRules, AQuestionAboutOneModelIsNotAnsweredByAnother) {
  const std::regex kModelName(R"(\b[A-Z]/[A-Z]/[0-9a-z]+(/[A-Z0-9]+)?)");
  const qz::ModelPack& model = ie_model();
  std::map<std::string, std::set<std::string>> models_of;  // key -> the models it names
  std::set<std::string> all;
  for (const qz::ProcedureRecord& p : model.procedures) {
    std::vector<std::string> texts = p.keywords;
    texts.push_back(p.name);
    for (const std::string& t : texts)
      for (std::sregex_iterator it(t.begin(), t.end(), kModelName), end; it != end; ++it) {
        std::string name = it->str();
        if (const size_t c = name.find("/c"); c != std::string::npos) name = name.substr(0, c + 1) + "3";
        models_of[p.key].insert(name);
        all.insert(name);
      }
  }
  size_t asked = 0, failed = 0;
  for (const qz::ProcedureRecord& p : model.procedures) {
    if (!models_of.count(p.key)) continue;
    std::string values;
    for (const Stated& v : example_values(p)) {
      const qz::ProcedureInput* in = input_of(p, v.symbol);
      values += (values.empty() ? "" : ", ") + meaning_name(*in) + " " + v.text;
    }
    for (const std::string& other : all) {
      if (models_of[p.key].count(other)) continue;
      for (const qz::ProcedureOutput& o : p.outputs) {
        const std::string q = "An " + other + " queue with " + values + ". What is the " + meaning_name_of(o) + "?";
        ++asked;
        const Value r = ask(q);
        const Value* key = r.find("capability");
        const Value* outcome = r.find("outcome");
        if (key && key->is_string() && key->text() == p.key && outcome->text() == "SOLVED" && ++failed <= 10)
          std::printf("%s\n  answered by %s\n", q.c_str(), p.key.c_str());
      }
    }
  }
  std::printf("questions naming another model: %zu, answered by the capability of a different model: %zu\n", asked,
              failed);
  EXPECT_GT(asked, 50u);
  EXPECT_EQ(failed, 0u);
}

// The words by which an output is known: the content words of its meaning and the pieces of its
// symbol; the primary output is known by the capability's name and keywords as well.
std::set<std::string> own_words(const qz::ProcedureRecord& p, const qz::ProcedureOutput& o) {
  std::set<std::string> out;
  for (std::string& w : qz::ask::content_words(o.meaning)) out.insert(std::move(w));
  for (std::string& w : qz::ask::term_words(o.symbol)) out.insert(qz::ask::word_form(w));
  out.insert(qz::ask::word_form(qz::ask::lower_text(o.symbol)));
  if (o.symbol == p.primary) {
    for (std::string& w : qz::ask::content_words(p.name)) out.insert(std::move(w));
    for (const std::string& k : p.keywords)
      for (std::string& w : qz::ask::content_words(k)) out.insert(std::move(w));
  }
  return out;
}

bool result_word(const std::string& w) {
  return w.size() >= 4 && !qz::ask::is_stop_word(w) && !qz::ask::is_list_word(w) &&
         std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// (a) A question that asks for a result no output of the capability is known by, though the result
// shares one word with one of its outputs ("system reliability" against "system failure rate"), is
// never answered by that capability.
TEST(AskOwnWordsRules, AResultIsAnsweredOnlyWhenAnOutputIsKnownByItsWords) {
  const qz::ModelPack& model = ie_model();
  // The words that head the model's results and name its topics, as the foreign half of a phrase.
  std::set<std::string> pool;
  for (const qz::ProcedureRecord& p : model.procedures) {
    for (std::string& w : qz::ask::content_words(p.topic))
      if (result_word(w)) pool.insert(std::move(w));
    for (const qz::ProcedureOutput& o : p.outputs) {
      qz::ask::WordList words = qz::ask::content_words(o.meaning);
      if (!words.empty() && result_word(words.back())) pool.insert(words.back());
    }
  }
  size_t asked = 0, distinct = 0, failed = 0, turn = 0;
  for (const qz::ProcedureRecord& p : model.procedures) {
    std::set<std::string> known;  // every word any output of p is known by
    for (const qz::ProcedureOutput& o : p.outputs)
      for (const std::string& w : own_words(p, o)) known.insert(w);
    std::vector<std::string> foreign;
    for (const std::string& w : qz::ask::content_words(p.topic))
      if (result_word(w) && !known.count(w)) foreign.push_back(w);
    size_t step = 0;
    for (const std::string& w : pool)  // a spread of the model's other result words
      if (!known.count(w) && step++ % 97 == 0) foreign.push_back(w);
    std::string values;
    for (const Stated& v : example_values(p)) values += (values.empty() ? "" : ", ") + v.symbol + " = " + v.text;
    // Each question's answer by p: the target it answered, or none.
    std::map<std::string, std::optional<std::string>> answered_by_p;
    for (const qz::ProcedureOutput& o : p.outputs) {
      for (const std::string& shared : own_words(p, o)) {
        if (!result_word(shared)) continue;
        for (const std::string& f : foreign) {
          for (const std::string& phrase : {f + " " + shared, shared + " " + f}) {
            for (const std::string& q : {p.name + " with " + values + ". What is the " + phrase + "?",
                                         p.name + " with " + values + " - " + phrase + "?"}) {
              if (!qz::walked_here(turn++, 3)) continue;
              ++asked;
              // Two outputs known by the same word give the same question: it is read once.
              auto seen = answered_by_p.find(q);
              if (seen == answered_by_p.end()) {
                const Value r = ask(q);
                const Value* key = r.find("capability");
                const Value* outcome = r.find("outcome");
                const bool solved_by_p = key && key->is_string() && key->text() == p.key && outcome &&
                                         outcome->is_string() && outcome->text() == "SOLVED";
                seen = answered_by_p.emplace(q, solved_by_p ? std::optional<std::string>(text_of(r.find("target")))
                                                             : std::nullopt).first;
                ++distinct;
              }
              if (!seen->second) continue;
              if (++failed <= 30) std::printf("%s\n  answered %s\n", q.c_str(), seen->second->c_str());
            }
          }
        }
      }
    }
  }
  std::printf("questions asking for a result by a foreign word: %zu (%zu written apart), answered: %zu\n", asked,
              distinct, failed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 300u : 1000u);
  EXPECT_EQ(failed, 0u);
}

// The faults as they were reported, each read as its own words say: no answer from the capability
// whose result only shares a word with the asked one; each value in the input its name names, and a
// name that names no input ("E", "G" and "J" stand for no input of this capability) places nothing and
// is named as not placed.
TEST(AskOwnWordsRules, ReportedQuestions) {
  struct Case {
    const char* question;
    const char* not_solved_by;  // empty: any capability may answer
    const char* placed;         // members the inputs must hold, exactly as written
    const char* unread;         // text the message must name as not placed, or empty
  };
  const Case kCases[] = {
      {"series system with component reliabilities 0.95, 0.98 and 0.99 - system reliability?",
       "ie_system_failure_rate", "{}", ""},
      {"EOQ with backorders: E = 1,200; G = 100; J = 6; backorder cost = 18", "", R"({"backorder_cost":18.0})",
       "'1,200'"},
      {"processing times = [6, 2, 8], due dates = [8, 6, 18], priority rule = xyz", "",
       R"({"processing_times":[6,2,8],"due_dates":[8,6,18]})", ""},
      {"weighted moving average forecast with demands 10\t12\t14\t16 and weights 0.2, 0.3, 0.5", "",
       R"({"weights":[0.2,0.3,0.5]})", "'10'"},
      {"M/G/1 queue: arrival rate 0.5 per min, mean service time 1.5, standard deviation of the service time 0.8",
       "", R"({"arrival_rate":0.5})", ""},
  };
  for (const Case& c : kCases) {
    const Value r = ask(c.question);
    const Value* key = r.find("capability");
    const Value* outcome = r.find("outcome");
    if (*c.not_solved_by) {
      EXPECT_FALSE(key && key->is_string() && key->text() == c.not_solved_by && outcome->text() == "SOLVED")
          << c.question;
    }
    const Value* inputs = r.find("inputs");
    ASSERT_NE(inputs, nullptr) << c.question;
    const Value placed = std::move(qz::json::parse(c.placed)).value();
    for (const qz::json::Member& m : placed.members())
      EXPECT_EQ(text_of(inputs->find(m.key)), qz::json::write(m.value)) << c.question << " " << m.key;
    const Value* message = r.find("message");
    if (*c.unread) {
      EXPECT_NE(text_of(message).find(c.unread), std::string::npos) << text_of(message);
    }
  }
}

}  // namespace
}  // namespace ask_own_words_rules_test
}  // namespace ie
