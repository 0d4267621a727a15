// A unit word read as a word of the asked result's everyday name.
#include "ask/asked_name_word.h"

#include <algorithm>
#include <string>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/read_capability.h"
#include "ask/words.h"

namespace qz::ask {

bool word_of_asked_name(const ReadingState& s, const ProcedureOutput* target, size_t i) {
  const Tokens& t = s.tokens;
  if (!target || i >= t.size() || !t[i].is_word() || !english_word(t[i].lower).unit) return false;
  // "3 lines", "per line": a unit of a value or of a rate.
  if (i > 0 && (t[i - 1].is_number() || (t[i - 1].is_word() && t[i - 1].lower == "per"))) return false;
  const std::string n = word_form(t[i].lower);
  std::vector<std::string> question;
  for (const QuestionToken& tok : t)
    if (tok.is_word()) question.push_back(word_form(tok.lower));
  auto written = [&](const std::string& w) { return std::find(question.begin(), question.end(), w) != question.end(); };
  return std::any_of(target->called.begin(), target->called.end(), [&](const std::string& name) {
    const KeptWords words = kept_content_words(name);
    if (words.size() < 2 || std::find(words.begin(), words.end(), n) == words.end()) return false;
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return written(word_form(w)); });
  });
}

}  // namespace qz::ask
