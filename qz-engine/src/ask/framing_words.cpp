// Reading a question without the words that name its kind.
#include "ask/framing_words.h"

#include "ask/words.h"

namespace qz::ask {

namespace {

// The form a word is compared in: lower case without apostrophes, the last piece of a hyphenated
// word ("k-out-of-n" gives "n"), as a word form.
std::string compared_form(const QuestionToken& t) {
  std::string w;
  for (char c : t.lower)
    if (c != '\'') w.push_back(c);
  const size_t dash = w.rfind('-');
  return word_form(dash == std::string::npos ? w : w.substr(dash + 1));
}

std::string bare_lower(const QuestionToken& t) {
  std::string w;
  for (char c : t.lower)
    if (c != '\'') w.push_back(c);
  return w;
}

// A word the kind word can frame: a word of content, or the last number of a queueing model written
// in Kendall's notation ("M/M/1").
bool frames_after(const Tokens& t, size_t i) {
  const QuestionToken& prev = t[i - 1];
  if (prev.is_word()) {
    const std::string w = bare_lower(prev);
    return !is_stop_word(w) && !is_connector_word(w);
  }
  return prev.is_number() && !prev.spaced && i >= 2 && t[i - 2].text == "/" && !t[i - 2].spaced;
}

// What follows a frame: the rest of the question, after a joining word or a mark that opens it
// ("EOQ model with ...", "EOQ model: ..."). A kind word that ends a sentence ("What is the hazard
// model?") is what the sentence asks about, and stays.
bool ends_frame(const Tokens& t, size_t i) {
  if (i + 1 >= t.size()) return false;
  const QuestionToken& next = t[i + 1];
  if (next.is_symbol()) return next.text == "," || next.text == ":" || next.text == ";" || next.text == "(";
  return next.is_word() && is_connector_word(bare_lower(next));
}

}  // namespace

bool is_kind_word(std::string_view form) {
  static const std::unordered_set<std::string_view> kWords = {
      "model",    "problem",  "calculation", "computation", "question", "exercise",
      "example",  "scenario", "case",        "situation",   "system"};
  return kWords.count(form) != 0;
}

void add_kind_pairs(KindPairs& pairs, std::string_view name) {
  const Tokens t = tokenize_question(name);
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].is_word() && t[i - 1].is_word()) {
      const std::string kind = compared_form(t[i]);
      if (is_kind_word(kind)) pairs.insert(compared_form(t[i - 1]) + " " + kind);
    }
}

TokenizedText without_framing_words(const KindPairs& pairs, const TokenizedText& text) {
  const Tokens& t = text.tokens;
  TokenizedText out{text.normalised, {}};
  out.tokens.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    if (i > 0 && t[i].is_word() && t[i].lower.find('-') == std::string::npos) {
      const std::string kind = compared_form(t[i]);
      if (is_kind_word(kind) && frames_after(t, i) && ends_frame(t, i) &&
          !(t[i - 1].is_word() && pairs.count(compared_form(t[i - 1]) + " " + kind)))
        continue;
    }
    out.tokens.push_back(t[i]);
  }
  return out;
}

}  // namespace qz::ask
