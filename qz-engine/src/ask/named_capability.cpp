// Finding the capability a question names: its name's forms, matched unit by unit.
#include "ask/named_capability.h"

#include <algorithm>
#include <charconv>

#include "ask/reader_index.h"
#include "ask/words.h"
#include "lib/all_digits.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The end of the queueing model that starts at i, or i when none does: a one-letter word, then at
// least two more parts, each a "/" joined on both sides to a word or a number.
size_t model_end(const Tokens& t, size_t i) {
  if (!t[i].is_word() || utf8_length(t[i].text) != 1) return i;
  size_t parts = 1, j = i + 1;
  while (j + 1 < t.size() && t[j].text == "/" && !t[j].spaced && !t[j + 1].spaced &&
         (t[j + 1].is_word() || t[j + 1].is_number())) {
    ++parts;
    j += 2;
  }
  // A share written on the last part ("M/M/3% queue", "M/M/3 percent") is no count of Kendall's
  // notation: the name is not read.
  if (parts >= 3 && j < t.size() && t[j - 1].is_number() &&
      (t[j].text == "%" || (t[j].is_word() && (t[j].lower == "percent" || t[j].lower == "pct"))))
    return i;
  return parts >= 3 ? j : i;
}

std::string model_text(const Tokens& t, size_t from, size_t to) {
  std::string name;
  for (size_t k = from; k < to; ++k) name += t[k].text;
  return name;
}


// The queueing model a word writes in Kendall's notation without its slashes ("mm1", "MD1", "mm1k"):
// two letters of a distribution (M, D or G), then a count or the letter c of the servers, then
// maybe the letter k of a capacity; written with its slashes ("m/m/1"). Empty for any other word.
std::string model_without_slashes(std::string_view lower) {
  auto distribution = [](char c) { return c == 'm' || c == 'd' || c == 'g'; };
  auto count = [](char c) { return (c >= '0' && c <= '9') || c == 'c'; };
  if (lower.size() < 3 || lower.size() > 4 || !distribution(lower[0]) || !distribution(lower[1]) || !count(lower[2]))
    return {};
  if (lower.size() == 4 && lower[3] != 'k') return {};
  std::string model;
  for (char c : lower) {
    if (!model.empty()) model += '/';
    model += c;
  }
  return model;
}

// How a question's unit matches a name's unit: not at all, letter for letter, or by a count written
// for a model's letter.
enum class UnitMatch { None, Exact, Counted };

UnitMatch match_unit(const NameUnit& asked, const NameUnit& own) {
  if (asked.model != own.model) return UnitMatch::None;
  if (asked.text == own.text) return UnitMatch::Exact;
  return asked.model && same_model(asked.text, own.text) ? UnitMatch::Counted : UnitMatch::None;
}

struct Match {
  size_t entry, begin, end;
  bool counted;
  const NameForm* form;
  size_t length() const { return end - begin; }
};

// Whether b makes a unnamed: b, of another capability, covers a's units and is longer, or matches
// the same units letter for letter where a needs a count.
bool outnamed(const Match& a, const Match& b) {
  if (a.entry == b.entry || b.begin > a.begin || a.end > b.end) return false;
  return b.length() > a.length() || (a.counted && !b.counted);
}

// Whether a form's units stand, in order and together, in another form.
bool contains_form(const NameForm& longer, const NameForm& f) {
  if (f.size() >= longer.size()) return false;
  for (size_t b = 0; b + f.size() <= longer.size(); ++b)
    if (std::equal(f.begin(), f.end(), longer.begin() + static_cast<ptrdiff_t>(b),
                   [](const NameUnit& x, const NameUnit& y) { return x.model == y.model && x.text == y.text; }))
      return true;
  return false;
}

// Whether a remark names whose the model is ("Wright", "Erlang C", "Moore-Hodgson"): words that each
// open with a capital letter. It tells nothing the name without it does not.
bool names_its_author(const Tokens& t) {
  bool words = false;
  for (const QuestionToken& tok : t) {
    if (tok.is_symbol() && (tok.text == "," || tok.text == "-")) continue;
    if (!tok.is_word() || tok.text.empty() || !(tok.text[0] >= 'A' && tok.text[0] <= 'Z')) return false;
    words = true;
  }
  return words;
}

}  // namespace

NameForm name_units(const Tokens& t) {
  NameForm out;
  for (size_t i = 0; i < t.size(); ++i) {
    if (const size_t end = model_end(t, i); end != i) {
      out.push_back({lower_text(model_text(t, i, end)), true, i, end});
      i = end - 1;
    } else if (std::string model = t[i].is_word() ? model_without_slashes(t[i].lower) : std::string(); !model.empty()) {
      out.push_back({std::move(model), true, i, i + 1});
    } else if (t[i].is_word()) {
      std::string_view w = t[i].lower;
      for (size_t from = 0; from <= w.size();) {
        const size_t at = std::min(w.find('-', from), w.size());
        const std::string piece = without_apostrophes(w.substr(from, at - from));
        if (!piece.empty()) out.push_back({word_form(piece), false, i, i + 1});
        from = at + 1;
      }
    } else if (t[i].is_number() || t[i].is_group()) {
      out.push_back({t[i].lower, false, i, i + 1});
    }
  }
  return out;
}

std::vector<NameForm> name_forms(std::string_view name) {
  std::vector<NameForm> forms;
  auto add = [&](NameForm f) {
    if (!f.empty() && std::none_of(forms.begin(), forms.end(), [&](const NameForm& g) {
          return g.size() == f.size() && std::equal(g.begin(), g.end(), f.begin(), [](const NameUnit& a, const NameUnit& b) {
                   return a.text == b.text && a.model == b.model;
                 });
        }))
      forms.push_back(std::move(f));
  };
  // The name with its brackets read as spaces, and without the bracketed remarks.
  std::string spaced(name), bare;
  std::vector<std::string> remarks;
  size_t depth = 0;
  for (char c : name) {
    if (c == '(') {
      if (depth++ == 0) remarks.emplace_back();
      bare += ' ';
    } else if (c == ')' && depth > 0) {
      --depth;
      bare += ' ';
    } else if (depth > 0) {
      remarks.back() += c;
    } else {
      bare += c;
    }
  }
  std::replace(spaced.begin(), spaced.end(), '(', ' ');
  std::replace(spaced.begin(), spaced.end(), ')', ' ');
  const NameForm plain = name_units(tokenize_question(bare));
  add(name_units(tokenize_question(spaced)));
  for (const std::string& r : remarks) {
    const Tokens t = tokenize_question(r);
    if (t.size() == 1 && is_capitals_word(t[0])) {
      add(plain);
      add(name_units(t));
    } else if (names_its_author(t)) {
      add(plain);
    }
  }
  if (!plain.empty() && plain.front().model) {
    add(plain);
    add(NameForm{plain.front()});
  }
  return forms;
}

std::vector<std::string> model_names(const Tokens& t) {
  std::vector<std::string> out;
  for (size_t i = 0; i < t.size(); ++i)
    if (const size_t end = model_end(t, i); end != i) {
      out.push_back(model_text(t, i, end));
      i = end - 1;
    }
  return out;
}

bool same_model(std::string_view asked, std::string_view own) {
  const WordList a = split_normalised(lower_text(asked), '/'), o = split_normalised(lower_text(own), '/');
  if (a.size() != o.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k] != o[k] && !(all_digits(a[k]) && o[k] == "c")) return false;
  return true;
}

std::optional<int64_t> model_count(std::string_view asked, std::string_view own) {
  if (!same_model(asked, own)) return std::nullopt;
  const WordList a = split_normalised(lower_text(asked), '/'), o = split_normalised(lower_text(own), '/');
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k] == o[k]) continue;
    int64_t n = 0;
    auto [end, error] = std::from_chars(a[k].data(), a[k].data() + a[k].size(), n);
    if (error != std::errc() || end != a[k].data() + a[k].size()) return std::nullopt;
    return n;
  }
  return std::nullopt;
}

std::optional<NamedCapability> named_capability(const ReaderIndex& index, const Tokens& question) {
  const std::vector<std::vector<NameForm>>& forms = index.name_forms;
  const NameForm q = name_units(question);
  std::vector<Match> matches;
  for (size_t e = 0; e < forms.size(); ++e)
    for (const NameForm& f : forms[e])
      for (size_t b = 0; b + f.size() <= q.size(); ++b) {
        bool counted = false, ok = true;
        for (size_t k = 0; k < f.size() && ok; ++k) {
          const UnitMatch m = match_unit(q[b + k], f[k]);
          ok = m != UnitMatch::None;
          counted = counted || m == UnitMatch::Counted;
        }
        if (ok) matches.push_back({e, b, b + f.size(), counted, &f});
      }
  WordSet written;
  for (const NameUnit& u : q)
    if (!u.model && !is_stop_word(u.text)) written.insert(u.text);
  // Whether a longer name holds this form, of a capability whose name or keywords give a word the
  // question writes and this capability never uses.
  auto qualified_away = [&](const Match& m) {
    for (size_t e = 0; e < forms.size(); ++e) {
      if (e == m.entry) continue;
      if (std::none_of(forms[e].begin(), forms[e].end(), [&](const NameForm& f) { return contains_form(f, *m.form); }))
        continue;
      for (const std::string& w : index.name_keyword_words[e])
        if (written.count(w) && !slot_has_word(index, m.entry, w)) return true;
    }
    return false;
  };
  std::optional<NamedCapability> named;
  for (const Match& m : matches) {
    if (std::any_of(matches.begin(), matches.end(), [&](const Match& o) { return outnamed(m, o); })) continue;
    if (qualified_away(m)) return std::nullopt;
    if (named && named->entry != m.entry) return std::nullopt;
    // The first place that writes the name.
    if (!named) named = NamedCapability{m.entry, q[m.begin].token, q[m.end - 1].token_end};
  }
  return named;
}

}  // namespace qz::ask
