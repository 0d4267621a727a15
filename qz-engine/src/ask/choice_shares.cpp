#include "ask/choice_shares.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/words.h"

namespace qz::ask {
namespace {

constexpr std::string_view kShareOf = "a share of ";

// The things the meaning's part for `choice` ("choice: ...;") says a share is of, each as words
// without a leading "the": "the workday or the working day" gives "workday" and "working day".
std::vector<WordList> shares_of(std::string_view meaning, const std::string& choice) {
  std::vector<WordList> things;
  size_t from = 0;
  while (from < meaning.size()) {
    size_t end = meaning.find(';', from);
    if (end == std::string_view::npos) end = meaning.size();
    std::string_view part = meaning.substr(from, end - from);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    from = end + 1;
    if (part.substr(0, choice.size() + 1) != choice + ":") continue;
    const size_t at = part.find(kShareOf);
    if (at == std::string_view::npos) continue;
    std::string_view rest = part.substr(at + kShareOf.size());
    rest = rest.substr(0, rest.find(','));
    WordList words = term_words(rest);
    WordList thing;
    for (size_t i = 0; i <= words.size(); ++i) {
      if (i == words.size() || words[i] == "or") {
        if (!thing.empty()) things.push_back(thing);
        thing.clear();
      } else if (!(thing.empty() && words[i] == "the")) {
        thing.push_back(words[i]);
      }
    }
  }
  return things;
}

// Whether the tokens from `i` on are the words of `thing`, in order.
bool words_at(const Tokens& t, size_t i, const WordList& thing) {
  if (i + thing.size() > t.size()) return false;
  for (size_t k = 0; k < thing.size(); ++k)
    if (!t[i + k].is_word() || t[i + k].lower != thing[k]) return false;
  return true;
}

// The words that join a percent to the thing it is a share of: "of", or "to" and "on top of", which
// add the share to that thing ("adds 12% to the normal time", "9% on top of the normal time"). The
// index past them; none where they are not written at `i`.
std::optional<size_t> past_share_joint(const Tokens& t, size_t i) {
  auto word = [&](size_t k, std::string_view w) { return k < t.size() && t[k].is_word() && t[k].lower == w; };
  if (word(i, "of") || word(i, "to")) return i + 1;
  if (word(i, "on") && word(i + 1, "top") && word(i + 2, "of")) return i + 3;
  return std::nullopt;
}

// Whether the question writes a percent, "of" (or words that add it to a thing), an optional "the"
// and then `thing`.
bool share_written(const Tokens& t, const WordList& thing) {
  for (size_t i = 0; i + 3 < t.size(); ++i) {
    if (!t[i].is_number() || t[i + 1].text != "%") continue;
    const std::optional<size_t> past = past_share_joint(t, i + 2);
    if (!past || *past >= t.size()) continue;
    size_t at = *past;
    if (t[at].is_word() && t[at].lower == "the") ++at;
    if (words_at(t, at, thing)) return true;
  }
  return false;
}

}  // namespace

const std::string* choice_by_share(const ProcedureInput& in, const Tokens& tokens) {
  const std::string* match = nullptr;
  for (const std::string& choice : in.choices) {
    const std::vector<WordList> things = shares_of(in.meaning, choice);
    if (std::none_of(things.begin(), things.end(), [&](const WordList& w) { return share_written(tokens, w); })) continue;
    if (match) return nullptr;
    match = &choice;
  }
  return match;
}

}  // namespace qz::ask
