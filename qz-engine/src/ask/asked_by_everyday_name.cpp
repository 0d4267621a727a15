// A result asked for by one of its everyday names.
#include "ask/asked_by_everyday_name.h"

#include "ask/asked_output.h"
#include "ask/called_clause.h"
#include "ask/output_names.h"
#include "ask/words.h"

namespace qz::ask {

// Accepts a match on the whole asked clause first, and only then tries the narrower asked words;
// without an asked span the answer is false.
bool asked_by_everyday_name(const ProcedureRecord& procedure, const Tokens& tokens) {
  if (called_clause(procedure, tokens)) return true;
  const std::optional<std::pair<size_t, size_t>> plain = asked_span(tokens);
  if (!plain) return false;
  // Starts past the capability's own keyword only where the plain span reads to no result and the
  // shifted one does.
  const std::optional<std::pair<size_t, size_t>> words = asked_span_of(procedure, tokens, plain);
  if (!words) return false;
  const NounPhrase asked = noun_phrase(tokens, words->first, words->second);
  const WordList as_written = called_form(procedure, tokens, *words, asked.head).first;
  return !as_written.empty() && output_called_by(procedure, as_written) != nullptr;
}

}  // namespace qz::ask
