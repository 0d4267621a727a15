/*
 * Sorts lists and inputs into foreseen or happened by their words, then pairs each list with an
 * input. The tokens before a list and the words of an input's meaning each raise two flags, and
 * equal flags, both or none, give Neither. The pairing compares the two readings as values of one
 * enum, so both sides must keep the same sense of it. Nothing is kept between calls.
 */
#include "ask/said_and_happened.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "ask/words.h"

namespace qz::ask {

namespace {

// Verbs and nouns of a number said before its period: what was foreseen.
constexpr std::array<std::string_view, 16> kForeseen = {
    "predict",   "predicted", "predicts",  "prediction", "predictions", "forecast", "forecasts", "forecasted",
    "plan",      "planned",   "expected",  "expect",     "said",        "projected", "projection", "projections"};

// Verbs, adjectives and nouns of what the period brought: what happened.
constexpr std::array<std::string_view, 13> kHappened = {"actual",  "actually", "actuals", "real",   "sold",
                                                        "shipped", "came",     "turned",  "landed", "sales",
                                                        "demand",  "delivered", "arrived"};

bool said_word_in(std::string_view w, std::span<const std::string_view> words) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

}  // namespace

ListSaid list_said_as(const Tokens& t, size_t position) {
  bool foreseen = false, happened = false;
  // Walks backwards from the token before `position`. The decrement sits inside the body so that
  // the unsigned index cannot wrap below zero; a list at position 0 reads nothing and gives
  // Neither.
  for (size_t k = position; k > 0;) {
    --k;
    if (is_sentence_end(t[k]) || t[k].is_number()) break;
    if (!t[k].is_word()) continue;
    foreseen = foreseen || said_word_in(t[k].lower, kForeseen);
    happened = happened || said_word_in(t[k].lower, kHappened);
  }
  if (foreseen == happened) return ListSaid::Neither;
  return foreseen ? ListSaid::Foreseen : ListSaid::Happened;
}

ListSaid input_said_as(const std::string& meaning) {
  bool foreseen = false, happened = false;
  std::string word;
  auto take = [&] {
    foreseen = foreseen || word == "forecast" || word == "forecasts";
    happened = happened || word == "actual";
    word.clear();
  };
  for (char c : meaning) {
    // Setting bit 0x20 lowers an ASCII letter. Any other byte ends the word, so "Forecast-values"
    // is taken as "forecast" and "values".
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) word += static_cast<char>(c | 0x20);
    else take();
  }
  // The last word has no separator after it; without this call a meaning of just "actual" would
  // give Neither.
  take();
  if (foreseen == happened) return ListSaid::Neither;
  return foreseen ? ListSaid::Foreseen : ListSaid::Happened;
}

std::optional<std::vector<size_t>> inputs_said_for(const std::vector<ListSaid>& lists,
                                                   const std::vector<const ProcedureInput*>& inputs) {
  if (lists.empty() || lists.size() > 2) return std::nullopt;
  std::vector<size_t> own;
  for (size_t r = 0; r < lists.size(); ++r) {
    // Comparing with the first list is enough to find a repeat, since at most two lists get this
    // far.
    if (lists[r] == ListSaid::Neither || (r > 0 && lists[r] == lists[0])) return std::nullopt;
    std::optional<size_t> holder;
    for (size_t c = 0; c < inputs.size(); ++c) {
      if (input_said_as(inputs[c]->meaning) != lists[r]) continue;
      if (holder) return std::nullopt;
      holder = c;
    }
    if (!holder) return std::nullopt;
    own.push_back(*holder);
  }
  // Indices into `inputs`, in the order of `lists`.
  return own;
}

}  // namespace qz::ask
