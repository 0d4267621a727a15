// A result asked for as the chance of an event or the share of a whole.
#include "ask/chance_asked.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/model_tokens.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool chance_word(std::string_view w) {
  return w == "chance" || w == "chances" || w == "odds" || w == "probability" || w == "likelihood";
}

bool share_word(std::string_view w) {
  return w == "share" || w == "fraction" || w == "percent" || w == "percentage" || w == "proportion";
}

// The forms a word is compared in: its word form, the bases of the verb it inflects and the nouns
// of that verb ("failing": fail, failure).
WordSet chance_event_forms(std::string_view lower) {
  WordSet forms;
  forms.insert(word_form(lower));
  for (const std::string& base : verb_bases(lower)) {
    forms.insert(word_form(base));
    for (std::string_view noun : nouns_of_verb(base)) forms.insert(word_form(noun));
  }
  for (std::string_view noun : nouns_of_verb(lower)) forms.insert(word_form(noun));
  return forms;
}

// A word of the event, in its forms, and whether a negation before it in the event denies it.
struct EventWord {
  WordSet forms;
  bool negated = false;
};

// The event the last asked sentence asks the chance or the share of: the words after the word of
// chance or share; none where that sentence has no such word.
std::optional<std::vector<EventWord>> asked_event(const Tokens& t) {
  size_t end = t.size();
  while (end > 0 && t[end - 1].text != "?") --end;
  if (end == 0) return std::nullopt;
  size_t start = end - 1;
  while (start > 0 && !is_sentence_end(t[start - 1])) --start;
  std::optional<size_t> from;
  for (size_t i = start; i + 1 < end && !from; ++i) {
    if (!t[i].is_word()) continue;
    if (chance_word(t[i].lower) || share_word(t[i].lower)) from = i + 1;
    else if (t[i].lower == "how" && t[i + 1].is_word() && (t[i + 1].lower == "likely" || t[i + 1].lower == "probable"))
      from = i + 2;
  }
  if (!from) return std::nullopt;
  std::vector<EventWord> event;
  bool negated = false;
  for (size_t i = *from; i < end; ++i) {
    if (!t[i].is_word()) continue;
    const std::string w = without_apostrophes(t[i].lower);
    if (is_negation_word(w)) {
      negated = true;
      continue;
    }
    if (is_stop_word(w) || is_list_word(word_form(w)) || time_unit_word(w) || chance_word(w) || share_word(w))
      continue;
    event.push_back(EventWord{chance_event_forms(w), negated});
  }
  return event;
}

// Whether a result is a chance or a share: its meaning or its symbol says so, or its meaning opens
// with "P(".
bool chance_result(const ProcedureOutput& o) {
  if (o.meaning.rfind("P(", 0) == 0) return true;
  const WordSet& words = output_known_words(o);
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return chance_word(w) || share_word(w); });
}

// The forms of a result's words, as the event's are compared.
WordSet chance_result_forms(const ProcedureOutput& o) {
  WordSet forms;
  for (const std::string& w : output_known_words(o)) {
    if (chance_word(w) || share_word(w)) continue;
    for (const std::string& f : chance_event_forms(w)) forms.insert(f);
  }
  return forms;
}

// Whether a result's meaning denies its event ("P(no stock-out in a cycle)").
bool negative_result(const ProcedureOutput& o) {
  for (const QuestionToken& tok : model_text_tokens(o.meaning))
    if (tok.is_word() && is_negation_word(tok.lower)) return true;
  return false;
}

// Whether a result is written as the complement of another ("1 - R(t)", "1 - Pa").
bool complement_result(const ProcedureOutput& o) { return o.meaning.find("1 - ") != std::string::npos; }

}  // namespace

const ProcedureOutput* result_asked_as_chance(const ProcedureRecord& cap, const Tokens& tokens) {
  const std::optional<std::vector<EventWord>> event = asked_event(tokens);
  if (!event || event->empty()) return nullptr;
  struct Held {
    const ProcedureOutput* output;
    size_t agree = 0, contradict = 0;
  };
  std::vector<Held> held;
  for (const ProcedureOutput& o : cap.outputs) {
    if (!chance_result(o)) continue;
    Held h{&o};
    const WordSet forms = chance_result_forms(o);
    const bool negative = negative_result(o);
    for (const EventWord& e : *event) {
      const bool shared = std::any_of(e.forms.begin(), e.forms.end(), [&](const std::string& f) { return forms.count(f) != 0; });
      if (shared) ++(e.negated == negative ? h.agree : h.contradict);
    }
    held.push_back(h);
  }
  const Held* agreed = nullptr;
  for (const Held& h : held) {
    if (h.agree == 0 || h.contradict != 0) continue;
    if (agreed) return nullptr;
    agreed = &h;
  }
  if (agreed) return agreed->output;
  // The event denies the one of two results that the other is the complement of, or the other way.
  if (held.size() != 2 || !(complement_result(*held[0].output) != complement_result(*held[1].output))) return nullptr;
  for (size_t i = 0; i < 2; ++i) {
    const Held& denied = held[i];
    const Held& other = held[1 - i];
    if (denied.contradict != 0 && denied.agree == 0 && other.agree == 0 && other.contradict == 0) return other.output;
  }
  return nullptr;
}

}  // namespace qz::ask
