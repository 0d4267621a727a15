// A list that goes by a unit of time.
#include "ask/time_unit_list_name.h"

#include "ask/lexicon_words.h"
#include "ask/list_runs.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

bool named_by_time_unit(const Tokens& t, size_t p) {
  const std::optional<size_t> noun = list_noun(t, p);
  if (!noun || !t[*noun].is_word() || !time_unit_word(t[*noun].lower)) return false;
  // With no token before the noun, nothing can count or point to it, and `*noun - 1` below would
  // wrap around.
  if (*noun == 0) return true;
  const QuestionToken& before = t[*noun - 1];
  // "3 weeks" or "last month" gives false, while "hours" after a plain word gives true.
  return !before.is_number() && !(before.is_word() && (count_word(before.lower) || points_to_a_period(before.lower)));
}

}  // namespace qz::ask
