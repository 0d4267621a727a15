// What tells two capabilities that take inputs of the same kinds apart in a question.
#include "ask/told_apart.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ask/documented.h"
#include "ask/lexicon.h"
#include "ask/read_once.h"
#include "ask/response.h"
#include "ask/tokens.h"

namespace qz::ask {

namespace {

void insert_each(WordSet& set, const WordList& words) { set.insert(words.begin(), words.end()); }

std::string replaced(std::string text, char from, char to) {
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

size_t open_needs(const Reading& r) {
  return static_cast<size_t>(std::count_if(r.needs.begin(), r.needs.end(), [&](const std::string& n) {
    return std::find(r.withheld.begin(), r.withheld.end(), n) == r.withheld.end();
  }));
}

bool placed(const Reading& r, const std::string& symbol) {
  return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const auto& in) { return in.first == symbol; }) ||
         std::find(r.withheld.begin(), r.withheld.end(), symbol) != r.withheld.end();
}

// Each text after its length, so that no two lists of texts write the same key.
void add_keyed(std::string& key, const std::string& text) { key.append(std::to_string(text.size())).append(":").append(text); }

// The words a capability is named and known by and that name what it gives: its name's, keywords',
// everyday terms' and results' meanings'. The same for every question: made once a process.
const WordSet& record_term_words(const ProcedureRecord& p) {
  std::string key;
  add_keyed(key, p.name);
  for (const std::string& k : p.keywords) add_keyed(key, k);
  key += '\0';
  for (const std::string& k : p.everyday_terms) add_keyed(key, k);
  key += '\0';
  for (const ProcedureOutput& o : p.outputs) add_keyed(key, o.meaning);
  static KeepOnce<WordSet> known;
  return known.of(key, [&] {
    WordSet words = content_word_set(p.name);
    for (const std::string& k : p.keywords) insert_each(words, kept_content_words(k));
    for (const std::string& k : p.everyday_terms) insert_each(words, kept_content_words(k));
    // A result the other capability gives as well ("tardiness" of a sequence) tells nothing apart.
    for (const ProcedureOutput& o : p.outputs) insert_each(words, kept_content_words(o.meaning));
    return words;
  });
}

// The content words of a capability's inputs' meanings, made once a process.
const WordSet& input_meaning_words(const ProcedureRecord& p) {
  std::string key;
  for (const ProcedureInput& in : p.inputs) add_keyed(key, in.meaning);
  static KeepOnce<WordSet> known;
  return known.of(key, [&] {
    WordSet words;
    for (const ProcedureInput& in : p.inputs) insert_each(words, kept_content_words(in.meaning));
    return words;
  });
}

}  // namespace

// A term sharing a word with an input's meaning ("defects per million") may be written as the name
// of a stated value, which tells the situation no better than the values do.
std::vector<KeptWords> own_terms_written(const ProcedureRecord& cap, const WordSet& question) {
  std::vector<KeptWords> out;
  // The capability's input words are looked up once a term's words are all in the question.
  const WordSet* inputs = nullptr;
  for (const std::string& term : cap.everyday_terms) {
    KeptWords words = kept_content_words(term);
    auto written = [&](const std::string& w) {
      if (question.count(w) == 0) return false;
      if (!inputs) inputs = &input_meaning_words(cap);
      return inputs->count(w) == 0;
    };
    if (!words.empty() && std::all_of(words.begin(), words.end(), written)) out.push_back(std::move(words));
  }
  return out;
}

bool writes_own_term(const std::vector<KeptWords>& written, const ProcedureRecord& other) {
  if (written.empty()) return false;
  const WordSet& theirs = record_term_words(other);
  // The word that tells the two apart names something ("grid", "shelf"): a verb of the term
  // ("minimise distance") says what both do.
  return std::any_of(written.begin(), written.end(), [&](const KeptWords& words) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return theirs.count(w) == 0 && !names_nothing(w); });
  });
}

bool writes_own_term(const ProcedureRecord& cap, const ProcedureRecord& other, const WordSet& question) {
  return writes_own_term(own_terms_written(cap, question), other);
}

bool takes_stated_values_worse(const Reading& r, const Reading& than) {
  return open_needs(r) > open_needs(than) || r.unread > than.unread;
}

bool reads_question_too(const Reading& other, const Reading& r) {
  return !takes_stated_values_worse(other, r) && (other.target.has_value() || !r.target.has_value());
}

bool written_by_own_words(const ProcedureRecord& cap, const WordSet& question) {
  auto written = [&](const std::string& text) {
    const KeptWords words = kept_content_words(text);
    return !words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) { return question.count(w) != 0; });
  };
  return std::any_of(cap.keywords.begin(), cap.keywords.end(), written) ||
         std::any_of(cap.everyday_terms.begin(), cap.everyday_terms.end(), written);
}

bool takes_no_stated_value(const Reading& r, const Reading& than) {
  return r.inputs.empty() && r.withheld.empty() && (!than.inputs.empty() || !than.withheld.empty());
}

bool same_family(const ProcedureRecord& a, const ProcedureRecord& b) {
  auto family = [](const std::string& topic) { return lower_text(topic.substr(0, topic.find(" / "))); };
  return !a.topic.empty() && family(a.topic) == family(b.topic);
}

bool named_by_another_choice(const ProcedureRecord& cap, const ProcedureRecord& chooser, const Reading& chosen) {
  if (cap.key == chooser.key || !same_family(cap, chooser)) return false;
  for (const ProcedureInput& in : chooser.inputs) {
    if (in.type != "choice") continue;
    auto value = std::find_if(chosen.inputs.begin(), chosen.inputs.end(), [&](const auto& p) { return p.first == in.symbol; });
    if (value == chosen.inputs.end() || !value->second.is_text() ||
        std::find(in.choices.begin(), in.choices.end(), value->second.as_text()) == in.choices.end())
      continue;
    bool named_other = false;
    for (const std::string& choice : in.choices) {
      std::string initials = "(" + choice + ")";
      std::transform(initials.begin(), initials.end(), initials.begin(), [](unsigned char ch) { return std::toupper(ch); });
      if (cap.name.find(initials) == std::string::npos) continue;
      if (choice == value->second.as_text()) return false;
      named_other = true;
    }
    if (named_other) return true;
  }
  return false;
}

bool gives_asked_result(const ProcedureRecord& cap, const Reading& r) {
  if (!r.target) return true;
  auto output = std::find_if(cap.outputs.begin(), cap.outputs.end(),
                             [&](const ProcedureOutput& o) { return o.symbol == *r.target; });
  if (output == cap.outputs.end()) return true;
  // The condition is written in brackets after the result: "(when Q is given)", "(when given)".
  const std::string meaning = lower_text(output->meaning);
  const size_t when = meaning.find("(when ");
  const size_t given = meaning.find(" given)", when == std::string::npos ? 0 : when);
  if (when == std::string::npos || given == std::string::npos) return true;
  const std::string named = meaning.substr(when + 6, given - when - 6);
  const WordSet words = content_word_set(named);
  std::vector<const ProcedureInput*> optional, meant;
  for (const ProcedureInput& in : cap.inputs) {
    if (in.required || in.type == "choice") continue;
    optional.push_back(&in);
    const KeptWords own = kept_content_words(in.meaning);
    if (words.count(lower_text(in.symbol)) ||
        std::any_of(own.begin(), own.end(), [&](const std::string& w) { return words.count(w) != 0; }))
      meant.push_back(&in);
  }
  // "(when given)" names no input: the result waits on the optional inputs themselves.
  const std::vector<const ProcedureInput*>& waits_on = meant.empty() ? optional : meant;
  return std::all_of(waits_on.begin(), waits_on.end(), [&](const ProcedureInput* in) { return placed(r, in->symbol); });
}

bool asks_own_result(const ProcedureRecord& cap, const Reading& r, const ProcedureRecord& other, const WordSet& question) {
  if (!r.target || !same_family(cap, other)) return false;
  auto output = std::find_if(cap.outputs.begin(), cap.outputs.end(),
                             [&](const ProcedureOutput& o) { return o.symbol == *r.target; });
  if (output == cap.outputs.end()) return false;
  const KeptWords asked = kept_content_words(output->meaning);
  if (asked.empty() || !std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return question.count(w) != 0; }))
    return false;
  return std::none_of(other.outputs.begin(), other.outputs.end(), [&](const ProcedureOutput& o) {
    WordSet theirs = content_word_set(o.meaning);
    insert_each(theirs, kept_content_words(replaced(lower_text(o.symbol), '_', ' ')));
    return std::all_of(asked.begin(), asked.end(), [&](const std::string& w) { return theirs.count(w) != 0; });
  });
}

bool named_by_terms(const ProcedureRecord& better, const ProcedureRecord& other, const WordSet& question) {
  return writes_own_term(better, other, question) && !writes_own_term(other, better, question);
}

namespace {

// The capability with the same inputs that a reading holds the doubt of not being told from, if any.
const std::string* untold_rival(const Reading& r) {
  for (const Reading::SameInputsRival& rival : r.same_inputs_rivals)
    if (std::find(r.doubts.begin(), r.doubts.end(), rival.doubt) != r.doubts.end()) return &rival.key;
  return nullptr;
}

// Whether a capability's name writes no word that another's lacks: the other names it with a mark
// of its own added.
bool named_within(const ProcedureRecord& plain, const ProcedureRecord& marked) {
  const WordSet theirs = content_word_set(marked.name);
  const WordSet own = content_word_set(plain.name);
  return std::all_of(own.begin(), own.end(), [&](const std::string& w) { return theirs.count(w) != 0; });
}

// Whether two readings place the same values in inputs of the same names and leave the same ones
// empty: the values cannot tell their capabilities apart.
bool placed_alike(const Reading& a, const Reading& b) {
  if (a.inputs.size() != b.inputs.size() || a.needs != b.needs || a.unread != b.unread) return false;
  for (size_t i = 0; i < a.inputs.size(); ++i)
    if (a.inputs[i].first != b.inputs[i].first ||
        !(input_value_to_json(a.inputs[i].second) == input_value_to_json(b.inputs[i].second)))
      return false;
  return true;
}

}  // namespace

void put_told_neighbours_first(const ModelPack& model, std::vector<Reading>& readings, float close) {
  for (size_t i = 0; i < readings.size(); ++i) {
    const std::string* rival = untold_rival(readings[i]);
    if (!rival) continue;
    const ProcedureRecord* marked = find_procedure(model, readings[i].key);
    const ProcedureRecord* plain = find_procedure(model, *rival);
    if (!marked || !plain || !named_within(*plain, *marked)) continue;
    for (size_t j = i + 1; j < readings.size(); ++j) {
      const Reading& other = readings[j];
      if (other.key != *rival) continue;
      const std::string* its_rival = untold_rival(other);
      if ((its_rival && *its_rival == readings[i].key) || !placed_alike(other, readings[i]) ||
          !reads_question_too(other, readings[i]) ||
          !(other.score * close > readings[i].score))
        break;
      std::rotate(readings.begin() + static_cast<std::ptrdiff_t>(i), readings.begin() + static_cast<std::ptrdiff_t>(j),
                  readings.begin() + static_cast<std::ptrdiff_t>(j) + 1);
      break;
    }
  }
}

namespace {

// Whether a capability takes every input another requires and requires one more: given a quantity
// the other would find ("order quantity" beside the economic order quantity).
bool given_more_than(const ProcedureRecord& cap, const ProcedureRecord& other) {
  auto takes = [](const ProcedureRecord& p, const std::string& symbol) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) { return in.symbol == symbol; });
  };
  const bool takes_theirs = std::all_of(other.inputs.begin(), other.inputs.end(),
                                        [&](const ProcedureInput& in) { return !in.required || takes(cap, in.symbol); });
  const bool more = std::any_of(cap.inputs.begin(), cap.inputs.end(),
                                [&](const ProcedureInput& in) { return in.required && !takes(other, in.symbol); });
  return takes_theirs && more;
}

}  // namespace

void put_asked_results_first(const ModelPack& model, std::vector<Reading>& readings, float close) {
  for (size_t i = 0; i < readings.size(); ++i) {
    const Reading& r = readings[i];
    if (r.target || r.asks_nothing) continue;
    const ProcedureRecord* own = find_procedure(model, r.key);
    if (!own) continue;
    for (size_t j = i + 1; j < readings.size(); ++j) {
      const Reading& other = readings[j];
      const ProcedureRecord* p = find_procedure(model, other.key);
      if (!p || !given_more_than(*own, *p) || !other.target || !reads_question_too(other, r) || !(other.score * close > r.score))
        continue;
      std::rotate(readings.begin() + static_cast<std::ptrdiff_t>(i), readings.begin() + static_cast<std::ptrdiff_t>(j),
                  readings.begin() + static_cast<std::ptrdiff_t>(j) + 1);
      break;
    }
  }
}

}  // namespace qz::ask
