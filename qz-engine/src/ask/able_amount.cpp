// What a thing can do, not what it did.
#include "ask/able_amount.h"

#include <string_view>

#include "ask/verb_words.h"

namespace qz::ask {

namespace {

bool modal_of_ability(std::string_view w) { return w == "can" || w == "could" || w == "cannot"; }

bool be_word(std::string_view w) {
  return w == "is" || w == "was" || w == "are" || w == "were" || w == "been" || w == "be" || w == "being";
}

// "was built to", "is designed to", "was set up to": "to" at i after a verb in the passive.
bool passive_purpose(const Tokens& t, size_t i) {
  if (i < 2 || !t[i - 1].is_word()) return false;
  size_t verb = i - 1;
  if (is_particle(t[verb].lower) && verb >= 2 && t[verb - 1].is_word()) --verb;
  return verb >= 1 && t[verb - 1].is_word() && be_word(t[verb - 1].lower);
}

}  // namespace

bool written_as_able(const Tokens& t, size_t position) {
  // Back from the value over at most five words of its clause: the verb, an adverb ("realistically"),
  // a particle ("turn out") and the modal or the passive and its "to".
  size_t words = 0;
  for (size_t i = position; i-- > 0 && words < 5;) {
    const QuestionToken& tok = t[i];
    if (!tok.is_word()) {
      if (tok.is_number() || tok.text == "," || tok.text == ";" || tok.text == "." || tok.text == ":" || tok.text == "?" ||
          tok.text == "!")
        return false;
      continue;
    }
    if (tok.lower == "and" || tok.lower == "but" || tok.lower == "while") return false;
    if (modal_of_ability(tok.lower)) return true;
    if (tok.lower == "to") return passive_purpose(t, i);
    ++words;
  }
  return false;
}

}  // namespace qz::ask
