// The asked quantity and the checks of a reading's wording: the target and its fit, words the
// capability does not know, capabilities with the same inputs that the question does not tell
// apart, and an asked quantity that is an input, a bare symbol or a word of another capability.
#include <unicode/uchar.h>

#include <algorithm>

#include "ask/asked_output.h"
#include "ask/read_capability.h"
#include "ask/words.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxSameInputRivals = 64;

// At least two characters, each an upper-case letter or a digit, at least one a letter ("EOQ").
bool capitals_word(const QuestionToken& t) {
  if (!t.is_word()) return false;
  std::u32string chars = utf8_decode(t.text);
  if (chars.size() < 2) return false;
  bool letter = false;
  for (char32_t c : chars) {
    if (u_isupper(static_cast<UChar32>(c))) letter = true;
    else if (!(c >= '0' && c <= '9')) return false;
  }
  return letter;
}

std::string without_apostrophes(std::string_view w) {
  std::string out;
  for (char c : w)
    if (c != '\'') out.push_back(c);
  return out;
}

template <class F>
void pieces(std::string_view text, char sep, F&& f) {
  size_t from = 0;
  for (;;) {
    size_t at = text.find(sep, from);
    f(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return;
    from = at + 1;
  }
}

void insert_all(WordSet& set, const WordList& words) { set.insert(words.begin(), words.end()); }

const ProcedureOutput* output_of(const ProcedureRecord& cap, const std::optional<std::string>& symbol) {
  if (!symbol) return nullptr;
  for (const ProcedureOutput& o : cap.outputs)
    if (o.symbol == *symbol) return &o;
  return nullptr;
}

std::optional<size_t> entry_position(const ReaderIndex& index, std::string_view key) {
  for (size_t i = 0; i < index.entries.size(); ++i)
    if (index.entries[i].key == key) return i;
  return std::nullopt;
}

// B. The first capitals word or request-clause word that the index knows and this capability lacks.
std::optional<std::string> unknown_word(const ReadingState& s) {
  std::optional<size_t> at = entry_position(s.index, s.capability.key);
  if (!at) return std::nullopt;
  const Tokens& t = s.tokens;
  for (const QuestionToken& tok : t) {
    if (!capitals_word(tok)) continue;
    std::string n = word_form(tok.lower);
    if (s.index.idf.count(n) && !slot_has_word(s.index, *at, n)) return tok.text;
  }
  auto [r, end] = request_clause(t);
  for (size_t i = r; i < end && i < t.size(); ++i) {
    const QuestionToken& tok = t[i];
    // A "/" joined to what stands on both sides writes a name ("M/M/1", "units/day"), not a division.
    const bool joined = !tok.spaced && i + 1 < t.size() && !t[i + 1].spaced;
    if (tok.is_symbol() && tok.text == "/" && joined) continue;
    if (tok.is_symbol() && (tok.text == "/" || tok.text == "+" || tok.text == "*" || tok.text == "|")) return tok.text;
    if (!tok.is_word()) continue;
    const bool capitals = capitals_word(tok);
    std::optional<std::string> found;
    pieces(tok.lower, '-', [&](std::string_view piece) {
      if (found) return;
      std::string written = without_apostrophes(piece);
      std::string n = word_form(written);
      if (is_stop_word(n) || utf8_length(n) < 2) return;
      auto weight = s.index.idf.find(n);
      const bool examined = capitals || is_operation_word(n) ||
                            (weight != s.index.idf.end() && weight->second >= s.threshold);
      if (examined && !slot_has_word(s.index, *at, n)) found = std::move(written);
    });
    if (found) return found;
  }
  return std::nullopt;
}

// C. A capability with the same input shape whose distinguishing name word the question lacks.
void same_inputs(ReadingState& s, const WordSet& question) {
  std::vector<std::string> keys;
  InputSignature required = input_signature(s.capability.inputs, true);
  InputSignature all = input_signature(s.capability.inputs, false);
  all.emplace_back("*", "all");
  for (const InputSignature* sig : {&required, &all}) {
    auto it = s.index.signatures.find(*sig);
    if (it == s.index.signatures.end()) continue;
    for (const std::string& k : it->second)
      if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  }
  if (keys.size() <= 1) return;
  const WordSet own = content_word_set(s.capability.name);
  size_t examined = 0;
  for (const std::string& k : keys) {
    if (k == s.capability.key) continue;
    if (examined++ == kMaxSameInputRivals) break;
    const ProcedureRecord* other = nullptr;
    for (const ProcedureRecord& p : s.model.procedures)
      if (p.key == k) {
        other = &p;
        break;
      }
    if (!other) continue;
    const WordSet theirs = content_word_set(other->name);
    WordList d;
    for (const std::string& w : own)
      if (!theirs.count(w)) d.push_back(w);
    if (d.empty()) continue;
    sort_strings(d);
    if (std::none_of(d.begin(), d.end(), [&](const std::string& w) { return question.count(w) != 0; })) {
      s.doubt("the question does not say '" + written_word(s.capability.name, d[0]) + "', which tells this capability from " +
              other->name);
      return;
    }
  }
}

// The words an output is known by: its meaning's content words and its symbol, whole and in pieces;
// the primary output is also what the capability's name and keywords name.
WordSet output_own_words(const ProcedureRecord& cap, const ProcedureOutput& o) {
  WordSet own;
  insert_all(own, content_words(o.meaning));
  const std::string lower = lower_text(o.symbol);
  add_split_normalised(own, lower, '_');
  own.insert(word_form(lower));
  if (o.symbol == cap.primary) {
    insert_all(own, content_words(cap.name));
    for (const std::string& k : cap.keywords) insert_all(own, content_words(k));
  }
  return own;
}

// Whether the asked head words name the output by its own words: the last one (the head noun) is a
// word of the output, and each other one is a word of the output or of the capability's name and
// keywords (the "EDD" of "EDD total tardiness"). One shared word is not enough: "system
// reliability" does not name a "system failure rate".
bool asked_by_own_words(const ProcedureRecord& cap, const ProcedureOutput& o, const WordList& head) {
  WordList asked;
  for (const std::string& h : head)
    for (const std::string& piece : split_normalised(h, '-'))
      if (utf8_length(piece) >= 3 && !is_stop_word(piece) && !is_list_word(piece)) asked.push_back(piece);
  if (asked.empty()) return true;
  const WordSet own = output_own_words(cap, o);
  if (!own.count(asked.back())) return false;
  WordSet named;
  insert_all(named, content_words(cap.name));
  for (const std::string& k : cap.keywords) insert_all(named, content_words(k));
  return std::all_of(asked.begin(), asked.end() - 1,
                     [&](const std::string& w) { return own.count(w) != 0 || named.count(w) != 0; });
}

std::string joined(const WordList& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// The queueing models a text names in Kendall's notation ("M/M/1", "M/G/1", "M/M/1/K", "M/M/c"):
// at least three parts joined by "/" without white space, the first a letter, each as written.
std::vector<std::string> model_names(const Tokens& t) {
  std::vector<std::string> out;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word() || utf8_length(t[i].text) != 1) continue;
    std::string name = t[i].text;
    size_t parts = 1, j = i + 1;
    while (j + 1 < t.size() && t[j].text == "/" && !t[j].spaced && !t[j + 1].spaced &&
           (t[j + 1].is_word() || t[j + 1].is_number())) {
      name += "/" + t[j + 1].text;
      ++parts;
      j += 2;
    }
    if (parts >= 3) out.push_back(std::move(name));
    i = j - 1;
  }
  return out;
}

// Whether a model written in a question is the capability's model: part by part, equal letters, or a
// count written where the capability writes its letter ("M/M/3" is an "M/M/c").
bool same_model(std::string_view asked, std::string_view own) {
  const WordList a = split_normalised(lower_text(asked), '/'), o = split_normalised(lower_text(own), '/');
  if (a.size() != o.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    const bool count = !a[k].empty() && std::all_of(a[k].begin(), a[k].end(), [](char c) { return c >= '0' && c <= '9'; });
    if (a[k] != o[k] && !(count && o[k] == "c")) return false;
  }
  return true;
}

// A question that names a queueing model is about that model: a capability that names another one
// is not what it asks about.
void other_model(ReadingState& s) {
  const std::vector<std::string> asked = model_names(s.tokens);
  if (asked.empty()) return;
  std::vector<std::string> own = model_names(tokenize_question(s.capability.name));
  for (const std::string& k : s.capability.keywords)
    for (std::string& m : model_names(tokenize_question(k))) own.push_back(std::move(m));
  if (own.empty()) return;
  for (const std::string& a : asked)
    if (std::any_of(own.begin(), own.end(), [&](const std::string& o) { return same_model(a, o); })) return;
  s.doubt("the question names the " + message_excerpt(asked.front()) + " model, and this capability is the " +
          own.front() + " one");
}

}  // namespace

void check_wording(ReadingState& s) {
  const ProcedureRecord& cap = s.capability;
  const Tokens& t = s.tokens;
  WordSet question;
  for (const std::string& w : question_words(t)) question.insert(word_form(w));

  // The asked phrase. A question whose words ask for no quantity asks for nothing: it is read into
  // the form, which is not a fault of the reading.
  // A statement without a request word or a question mark ("EOQ with demand 1200, ...") opens with
  // the capability it is about; when that names no result, it asks for nothing either.
  NounPhrase asked;
  std::optional<std::pair<size_t, size_t>> span = asked_span(t);
  if (span) asked = noun_phrase(t, span->first, span->second);
  const bool statement = span && span->first == 0 && !(span->second < t.size() && t[span->second].text == "?");
  s.reading.target = asked_output(cap, t);
  s.reading.asks_nothing = asked.head.empty() || (statement && !s.reading.target);

  // A. The target, named by its own words.
  const ProcedureOutput* target = output_of(cap, s.reading.target);
  if (!s.reading.target) {
    if (!s.reading.asks_nothing) s.doubt("the question does not name a result this capability gives");
  } else if (target) {
    Tokens meaning = tokenize_question(target->meaning);
    NounPhrase p = noun_phrase(meaning, 0, meaning.size());
    std::optional<std::string> missing;
    for (size_t i = 0; i + 1 < p.head.size() && !missing; ++i)
      pieces(p.head[i], '-', [&](std::string_view piece) {
        if (missing) return;
        std::string n = word_form(piece);
        if (utf8_length(n) >= 3 && !is_stop_word(n) && !is_list_word(n) && !question.count(n)) missing = std::string(piece);
      });
    if (missing)
      s.doubt("the result here is the " + message_excerpt(joined(p.head)) + ", and the question does not say '" + *missing +
              "'");
    if (!asked_by_own_words(cap, *target, asked.head))
      s.doubt("the question asks for the " + message_excerpt(joined(asked.head)) +
              ", which is not what any result of this capability is called");
  }

  // B. Words the capability does not know.
  if (std::optional<std::string> word = unknown_word(s))
    s.doubt("the question asks about '" + message_excerpt(*word) + "', which this capability does not mention");

  // C. Capabilities with the same inputs, and the model the question names.
  same_inputs(s, question);
  other_model(s);

  // D. The asked phrase and the fit.
  WordSet A;
  for (const std::string& w : asked.head) add_content_word(A, w);
  for (const std::string& w : asked.qualifiers) add_content_word(A, w);
  if (s.reading.target) {
    WordSet W;
    if (target) {
      insert_all(W, content_words(target->meaning));
      W.insert(word_form(lower_text(*s.reading.target)));
    }
    const size_t k = count_common_words(A, W);
    s.reading.asked_fit = static_cast<float>(k);
    if (*s.reading.target == cap.primary) s.reading.asked_fit += 1.5f;
    for (const ProcedureInput& in : cap.inputs)
      if (count_common_words(A, input_vocabulary(in)) > k) {
        s.doubt("the asked quantity is the input " + in.symbol);
        break;
      }
  }

  // E. The asked head words against the capability's words.
  WordSet C;
  insert_all(C, content_words(cap.name));
  insert_all(C, content_words(cap.topic));
  for (const std::string& k : cap.keywords) insert_all(C, content_words(k));
  if (target) {
    insert_all(C, content_words(target->meaning));
    std::string lower = lower_text(*s.reading.target);
    add_split_normalised(C, lower, '_');
    C.insert(word_form(lower));
  }
  for (const std::string& h : asked.head) {
    std::string n = word_form(h);
    if (is_stop_word(n) || is_list_word(n)) continue;
    if (utf8_length(n) < 3) {
      s.doubt("the asked quantity is written as the symbol '" + message_excerpt(h) + "'");
      break;
    }
    if (C.count(n)) continue;
    if (h.find('-') != std::string::npos) {
      bool all_known = true;
      pieces(h, '-', [&](std::string_view piece) {
        std::string pn = word_form(piece);
        if (utf8_length(pn) > 2 && !is_stop_word(pn) && !is_list_word(pn) && !C.count(pn)) all_known = false;
      });
      if (all_known) continue;
    }
    s.doubt("the asked '" + message_excerpt(h) + "' is not a word of this capability");
    break;
  }

  // F. The asked qualifiers against the capability's result words.
  if (!asked.qualifiers.empty()) {
    WordSet R;
    insert_all(R, content_words(cap.name));
    for (const ProcedureOutput& o : cap.outputs) {
      insert_all(R, content_words(o.meaning));
      R.insert(word_form(lower_text(o.symbol)));
    }
    for (const ProcedureInput& in : cap.inputs) insert_all(R, content_words(in.meaning));
    for (const std::string& k : cap.keywords) insert_all(R, content_words(k));
    for (const std::string& q : asked.qualifiers) {
      std::optional<std::string> missing;
      pieces(q, '-', [&](std::string_view piece) {
        const std::string n = word_form(piece);
        if (missing || is_stop_word(n) || is_list_word(n)) return;
        if (!R.count(n)) missing = std::string(piece);
      });
      if (missing) {
        s.doubt("the question asks about a result of '" + *missing + "', which this capability does not name");
        break;
      }
    }
  }
}

}  // namespace qz::ask
