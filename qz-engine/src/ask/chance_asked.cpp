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

bool asks_a_chance(std::string_view w) {
  return w == "chance" || w == "chances" || w == "odds" || w == "probability" || w == "likelihood";
}

bool asks_a_share(std::string_view w) {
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
// chance or share, and the short words of place or direction among them ("over", "up", "out");
// none where that sentence has no such word.
struct AskedEvent {
  std::vector<EventWord> words;
  WordList particles;
};

std::optional<AskedEvent> asked_event(const Tokens& t) {
  size_t end = t.size();
  while (end > 0 && t[end - 1].text != "?") --end;
  if (end == 0) return std::nullopt;
  size_t start = end - 1;
  while (start > 0 && !is_sentence_end(t[start - 1])) --start;
  std::optional<size_t> from;
  for (size_t i = start; i + 1 < end && !from; ++i) {
    if (!t[i].is_word()) continue;
    if (asks_a_chance(t[i].lower) || asks_a_share(t[i].lower)) from = i + 1;
    else if (t[i].lower == "how" && t[i + 1].is_word() && (t[i + 1].lower == "likely" || t[i + 1].lower == "probable"))
      from = i + 2;
  }
  if (!from) return std::nullopt;
  AskedEvent event;
  bool negated = false;
  for (size_t i = *from; i < end; ++i) {
    if (!t[i].is_word()) continue;
    const std::string w = without_apostrophes(t[i].lower);
    if (is_negation_word(w)) {
      negated = true;
      continue;
    }
    // The whole a share is of ("of the time") is no word of the event.
    const EnglishWord e = english_word(w);
    if (is_stop_word(w) && e.adverb) event.particles.push_back(w);
    if (is_stop_word(w) || is_list_word(word_form(w)) || time_unit_word(w) || e.period || e.length_of_time ||
        asks_a_chance(w) || asks_a_share(w))
      continue;
    event.words.push_back(EventWord{chance_event_forms(w), negated});
  }
  return event;
}

// Whether a result is a chance or a share: its meaning or its symbol says so, or its meaning opens
// with "P(".
bool chance_result(const ProcedureOutput& o) {
  if (o.meaning.rfind("P(", 0) == 0) return true;
  const WordSet& words = output_known_words(o);
  return std::any_of(words.begin(), words.end(), [](const std::string& w) { return asks_a_chance(w) || asks_a_share(w); });
}

// The forms of the words of a result's meaning, as the event's are compared: its symbol's pieces
// are no event ("reject" of probability_reject, written "1 - Pa").
WordSet chance_result_forms(const ProcedureOutput& o) {
  WordSet forms;
  for (const std::string& w : kept_content_words(o.meaning)) {
    if (asks_a_chance(w) || asks_a_share(w)) continue;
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
  const std::optional<AskedEvent> asked = asked_event(tokens);
  if (!asked || asked->words.empty()) return nullptr;
  const std::vector<EventWord>* event = &asked->words;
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
  // A word of place or direction the result's meaning does not write asks for another share ("over
  // the limit" is not outside the limits).
  if (agreed) {
    const Tokens& meaning = model_text_tokens(agreed->output->meaning);
    for (const std::string& p : asked->particles)
      if (std::none_of(meaning.begin(), meaning.end(), [&](const QuestionToken& tok) { return tok.lower == p; })) return nullptr;
    return agreed->output;
  }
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
