// A word naming the things a result is of.
#include "ask/result_things.h"

#include <algorithm>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

bool names_things_of_result(const ProcedureRecord& cap, const ProcedureOutput& result, std::string_view word) {
  if (!names_a_thing(word) && !field_thing_word(word)) return false;
  const std::string head = last_head_form(result.meaning);
  if (head.empty() || head == word) return false;
  // Another result of the same head noun whose meaning lacks the word ("number of stations" beside
  // "job numbers") would be told from this one by it.
  return std::all_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) {
    if (&o == &result || last_head_form(o.meaning) != head) return true;
    const KeptWords words = kept_content_words(o.meaning);
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return word_form(w) == word; });
  });
}

}  // namespace qz::ask
