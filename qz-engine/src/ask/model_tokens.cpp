// The process-wide tokens and word forms of the model's texts.
#include "ask/model_tokens.h"

#include "ask/read_once.h"

namespace qz::ask {

const Tokens& model_text_tokens(std::string_view text) {
  static KeepOnce<Tokens> known;
  return known.of(text, [&] { return tokenize_question(text); });
}

const WordList& model_text_forms(std::string_view text, char sep) {
  static KeepOnceByTwo<WordList> known;
  return known.of(text, std::string_view(&sep, 1), [&] { return split_normalised(lower_text(text), sep); });
}

}  // namespace qz::ask
