// A result asked for as how many of a thing are needed.
#include "ask/count_asked.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool need_word(std::string_view w) {
  return w == "need" || w == "needed" || w == "must" || w == "should" || w == "required" || w == "require";
}

// Whether a result is a count the capability decides.
bool decided_count(const ProcedureOutput& o) {
  const KeptWords words = kept_content_words(o.meaning);
  auto has = [&](std::string_view w) { return std::find(words.begin(), words.end(), w) != words.end(); };
  if (has("mean") || has("average")) return false;
  return has("number") || has("needed") || has("fewest") || has("smallest");
}

bool person_or_crew(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return e.person || e.group;
}

// The plural the last asked sentence counts after "how many" and before a word of need, with the
// words the sentence goes on with.
struct CountedNeed {
  std::string counted;
  WordList after;
  bool need_is_verb = false;  // "do we need", "are required": the need is what is said of them
  WordList done;              // what is done with them ("circulate", "wire side by side")
};

bool opens_purpose_or_bound(std::string_view w) {
  return w == "to" || w == "for" || w == "so" || w == "at" || w == "with" || w == "within" || w == "before" ||
         w == "until" || w == "if" || w == "when" || w == "and";
}

// The forms a word is compared with the capability's words in: its word form, the bases of the verb
// it inflects and the nouns of that verb ("observe": observation).
WordSet count_verb_forms(std::string_view lower) {
  WordSet forms{word_form(lower)};
  for (const std::string& base : verb_bases(lower)) {
    forms.insert(word_form(base));
    for (std::string_view noun : nouns_of_verb(base)) forms.insert(word_form(noun));
  }
  for (std::string_view noun : nouns_of_verb(lower)) forms.insert(word_form(noun));
  return forms;
}

// The words the capability's documents write of it: its name, keywords and field terms, the
// everyday names of its results, its inputs' meanings and verbs.
WordSet capability_vocabulary(const ProcedureRecord& cap) {
  WordSet words;
  auto add = [&](std::string_view text) {
    for (const std::string& w : term_words(text))
      if (!is_stop_word(w)) words.insert(word_form(w));
  };
  add(cap.name);
  for (const std::string& k : cap.keywords) add(k);
  for (const std::string& k : cap.everyday_terms) add(k);
  for (const ProcedureOutput& o : cap.outputs)
    for (const std::string& c : o.called) add(c);
  for (const ProcedureInput& in : cap.inputs) {
    add(in.meaning);
    for (const std::string& v : in.verbs) add(v);
  }
  return words;
}

std::optional<CountedNeed> counted_before_need(const Tokens& t) {
  size_t end = t.size();
  while (end > 0 && t[end - 1].text != "?") --end;
  if (end == 0) return std::nullopt;
  size_t start = end - 1;
  while (start > 0 && !is_sentence_end(t[start - 1])) --start;
  for (size_t i = start; i + 2 < end; ++i) {
    if (!t[i].is_word() || t[i].lower != "how" || !t[i + 1].is_word() || t[i + 1].lower != "many") continue;
    size_t j = i + 2;
    while (j < end && t[j].is_word() && !is_modal_word(t[j].lower) && !need_word(t[j].lower) && !is_stop_word(t[j].lower)) ++j;
    if (j == i + 2 || j >= end || !t[j].is_word()) return std::nullopt;
    // The word of need: at once ("how many bins must"), or after an auxiliary and its subject ("how
    // many bins do we need").
    size_t k = j;
    if (!need_word(t[k].lower) && is_modal_word(t[k].lower)) {
      ++k;
      if (k < end && t[k].is_word() && is_subject_pronoun(t[k].lower)) ++k;
    }
    const bool needed = need_word(t[j].lower) || (k < end && t[k].is_word() && need_word(t[k].lower));
    if (!needed) return std::nullopt;
    CountedNeed c{t[j - 1].lower, {}, k < end && t[k].is_word() && need_word(t[k].lower) && t[k].lower != "should" && t[k].lower != "must", {}};
    for (size_t m = j; m < end; ++m)
      if (t[m].is_word()) c.after.push_back(word_form(without_apostrophes(t[m].lower)));
    // The verb after the need and the words it goes on with, to the first word that opens a purpose,
    // a bound or a condition ("wire side by side to get ...", "skip for a desired accuracy").
    size_t m = j;
    while (m < end && t[m].is_word() && (is_modal_word(t[m].lower) || is_subject_pronoun(t[m].lower) || need_word(t[m].lower)))
      ++m;
    for (; m < end && t[m].is_word() && !opens_purpose_or_bound(t[m].lower); ++m)
      if (!is_stop_word(t[m].lower)) c.done.push_back(t[m].lower);
    return c;
  }
  return std::nullopt;
}

}  // namespace

const ProcedureOutput* result_asked_as_count(const ProcedureRecord& cap, const Tokens& tokens) {
  const std::optional<CountedNeed> need = counted_before_need(tokens);
  if (!need) return nullptr;
  const std::string* counted = &need->counted;
  if (!(plural_noun(*counted) || person_or_crew(*counted)) || time_unit_word(*counted)) return nullptr;
  // The things a stated value counts ("300 brackets") are what the values are of.
  const std::string form = word_form(*counted);
  for (size_t i = 1; i < tokens.size(); ++i)
    if (tokens[i].is_word() && word_form(tokens[i].lower) == form && tokens[i - 1].is_number() && tokens[i - 1].value != 1)
      return nullptr;
  const ProcedureOutput* found = nullptr;
  for (const ProcedureOutput& o : cap.outputs) {
    if (!decided_count(o)) continue;
    if (found) return nullptr;
    found = &o;
  }
  if (!found) return nullptr;
  // What is done with them is what the capability's words say ("circulate", "in parallel", "side by
  // side"), or the need itself: "how many containers should we scrap" asks for no count it decides.
  if (!need->need_is_verb) {
    const WordSet vocabulary = capability_vocabulary(cap);
    bool known = false;
    for (const std::string& w : need->done) {
      const WordSet forms = count_verb_forms(w);
      known = known || std::any_of(forms.begin(), forms.end(), [&](const std::string& f) { return vocabulary.count(f) != 0; });
    }
    if (!known) return nullptr;
  }
  // A word of another result after the need asks for that one ("how many callers must wait").
  for (const ProcedureOutput& o : cap.outputs)
    if (&o != found && std::any_of(need->after.begin(), need->after.end(),
                                   [&](const std::string& w) { return !is_stop_word(w) && output_known_words(o).count(w) != 0; }))
      return nullptr;
  const WordSet& words = output_known_words(*found);
  const bool persons = std::any_of(words.begin(), words.end(), [](const std::string& w) { return english_word(w).person; });
  return persons == person_or_crew(*counted) ? found : nullptr;
}

}  // namespace qz::ask
