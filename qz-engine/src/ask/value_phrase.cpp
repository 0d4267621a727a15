// Values whose phrase a preposition opens.
#include "ask/value_phrase.h"

#include "ask/lexicon_words.h"

namespace qz::ask {

bool asked_at_value(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  if (p == 0 || p > t.size() || !t[p - 1].is_word() || !opens_value_phrase_word(t[p - 1].lower)) return false;
  // A time is the point a result is asked at; a rate or an amount after "at" ("arrive at 12 per
  // hour") is the value itself, which its words before name.
  return t[p - 1].lower != "at" || (v.qualified.duration.has_value() && !v.qualified.period);
}

}  // namespace qz::ask
