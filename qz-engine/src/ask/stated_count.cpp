// A count a capability would find, stated by the question.
#include "ask/stated_count.h"

#include <algorithm>

#include "ask/each_count.h"
#include "ask/one_server.h"
#include "ask/told_apart.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool asks_how_many_of_anything(const Tokens& tokens) {
  // Adding 1 to i, rather than taking 1 from the size, keeps the bound right for an empty
  // question, where the unsigned size would wrap.
  for (size_t i = 0; i + 1 < tokens.size(); ++i)
    if (tokens[i].is_word() && tokens[i].lower == "how" && tokens[i + 1].is_word() && tokens[i + 1].lower == "many")
      return true;
  return false;
}

bool takes_input_named(const ProcedureRecord& p, const std::string& symbol) {
  return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) { return in.symbol == symbol; });
}

bool gives_output_named(const ProcedureRecord& p, const std::string& symbol) {
  return std::any_of(p.outputs.begin(), p.outputs.end(), [&](const ProcedureOutput& o) { return o.symbol == symbol; });
}

// Whether one thing the question writes is one its capability's own terms name ("the one agent on
// duty" of a capability whose terms write "agents").
bool writes_one_of_its_own(const ProcedureRecord& own, const Tokens& tokens) {
  // A capability with no everyday terms leaves this set empty, and the answer is then false
  // whatever the question writes.
  WordSet named;
  for (const std::string& term : own.everyday_terms)
    for (const std::string& w : content_word_set(term)) named.insert(w);
  for (const auto& [first, last] : words_of_one_thing(tokens))
    for (size_t k = first; k < last; ++k)
      if (named.count(word_form(tokens[k].lower))) return true;
  return false;
}

}  // namespace

bool finds_a_stated_count(const ModelPack& model, const ProcedureRecord& own, const Reading& r,
                          const std::vector<Reading>& readings, const Tokens& tokens) {
  // This comes before the search because "how many" anywhere in the question, whatever it counts,
  // keeps the capability as a reading.
  if (asks_how_many_of_anything(tokens)) return false;
  for (const ProcedureRecord& counting_capability : model.procedures) {
    if (counting_capability.key == own.key || !same_family(own, counting_capability)) continue;
    const ProcedureInput* counting = input_counting_each(counting_capability);
    // The pairing needs the count to be an input of the other capability and a result of this one.
    // If this one also takes it as an input, a stated count is something it can use, so the pair
    // is passed over.
    if (!counting || takes_input_named(own, counting->symbol) || !gives_output_named(own, counting->symbol)) continue;
    // A reading that asks for this very count ends the whole search, not just this pairing.
    if (r.target && *r.target == counting->symbol) return false;
    // The count may be placed in any reading of the counting capability, so all the readings are
    // searched, not only r.
    const bool several = std::any_of(readings.begin(), readings.end(), [&](const Reading& o) {
      return o.key == counting_capability.key && places_many_of_its_count(counting_capability, o);
    });
    if (several || writes_one_of_its_own(own, tokens)) return true;
  }
  return false;
}

}  // namespace qz::ask
