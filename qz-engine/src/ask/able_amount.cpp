// What a thing can do, not what it did.
#include "ask/able_amount.h"

#include <optional>
#include <string_view>

#include <algorithm>

#include "ask/lexicon.h"
#include "ask/words.h"
#include "ask/verb_words.h"

namespace qz::ask {

namespace {

bool modal_of_ability(std::string_view w) { return w == "can" || w == "could" || w == "cannot"; }

bool be_word(std::string_view w) {
  return w == "is" || w == "was" || w == "are" || w == "were" || w == "been" || w == "be" || w == "being";
}

// The position of the passive verb before "to" at i, with its particle where it has one.
std::optional<size_t> passive_verb_before(const Tokens& t, size_t i) {
  if (i < 2 || !t[i - 1].is_word()) return std::nullopt;
  size_t verb = i - 1;
  if (is_particle(t[verb].lower) && verb >= 2 && t[verb - 1].is_word()) --verb;
  if (verb >= 1 && t[verb - 1].is_word() && be_word(t[verb - 1].lower)) return verb;
  return std::nullopt;
}

}  // namespace

bool passive_purpose(const Tokens& t, size_t i) { return passive_verb_before(t, i).has_value(); }

std::vector<std::string> passive_purpose_verb_words(const Tokens& t, size_t i) {
  std::vector<std::string> out;
  const std::optional<size_t> verb = passive_verb_before(t, i);
  if (!verb) return out;
  const std::string particle = *verb + 1 < i ? " " + t[*verb + 1].lower : std::string();
  for (const std::string& base : verb_bases(t[*verb].lower)) {
    out.push_back("verb:" + base + " for");
    if (!particle.empty()) out.push_back("verb:" + base + particle);
  }
  return out;
}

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
    // "able to pour 72,000 a year" says it as "can pour" would.
    if (tok.lower == "to") return passive_purpose(t, i) || (i > 0 && t[i - 1].is_word() && t[i - 1].lower == "able");
    ++words;
  }
  return false;
}

bool rate_of_making(const ProcedureInput& input) {
  const bool making = std::any_of(input.verbs.begin(), input.verbs.end(),
                                  [](const std::string& v) { return v == "make" || v == "produce"; });
  const KeptWords words = kept_content_words(input.meaning);
  return making && std::find(words.begin(), words.end(), "rate") != words.end();
}

}  // namespace qz::ask
