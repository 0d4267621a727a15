// A value named by the word after it.
#include "ask/value_own_word.h"

#include <algorithm>

namespace qz::ask {

namespace {

// Whether any capability of the model takes a quantity of the result's symbol as an input.
bool taken_as_input(const ModelPack& model, const std::string& symbol) {
  return std::any_of(model.procedures.begin(), model.procedures.end(), [&](const ProcedureRecord& p) {
    return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const ProcedureInput& in) { return in.symbol == symbol; });
  });
}

}  // namespace

bool value_names_its_input(const ModelPack& model, const Tokens& t, const ValueReading& v, const WordSet& input_words,
                           const WordSet& result_words, const ProcedureOutput& result) {
  const size_t after = v.end + 1;
  if (after >= t.size() || !t[after].is_word()) return false;
  const std::string word = word_form(t[after].lower);
  return input_words.count(word) != 0 && result_words.count(word) == 0 && !taken_as_input(model, result.symbol);
}

}  // namespace qz::ask
