// The order in time of a list's items written in words, and the order an input keeps them in.
#include "ask/time_order.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ask/words.h"

namespace qz::ask {
namespace {

enum class End { None, Old, New };

// Which end of a series in time the word at k names: the superlatives of age and of time ("oldest",
// "earliest"; "newest", "latest", "most recent"). "first" and "last" say where an end stands, not
// which end it is ("the last 5 weeks").
End end_at(const Tokens& t, size_t k) {
  if (k >= t.size() || !t[k].is_word()) return End::None;
  const std::string& w = t[k].lower;
  if (w == "oldest" || w == "earliest") return End::Old;
  if (w == "newest" || w == "latest") return End::New;
  if (w == "recent" && k > 0 && t[k - 1].lower == "most") return End::New;
  return End::None;
}

TimeOrder first_is(End e) { return e == End::Old ? TimeOrder::OldestFirst : TimeOrder::NewestFirst; }

// The order the words from `a` to `b` (inclusive) say: "X first", "X last", "from X to Y", "X to
// Y", or "(reverse) chronological order".
std::optional<TimeOrder> order_in(const Tokens& t, size_t a, size_t b) {
  for (size_t k = a; k <= b && k < t.size(); ++k) {
    if (t[k].is_word() && t[k].lower == "chronological")
      return k > 0 && t[k - 1].lower == "reverse" ? TimeOrder::NewestFirst : TimeOrder::OldestFirst;
    const End e = end_at(t, k);
    if (e == End::None || k + 1 >= t.size()) continue;
    const std::string& next = t[k + 1].lower;
    if (next == "first") return first_is(e);
    if (next == "last") return first_is(e == End::Old ? End::New : End::Old);
    if (next == "to" || next == "through") {
      const End other = end_at(t, k + 2) != End::None ? end_at(t, k + 2) : end_at(t, k + 3);
      if (other != End::None && other != e) return first_is(e);
    }
  }
  return std::nullopt;
}

// Whether the token at k closes the words that can speak of one list: another value, or the end of
// a sentence or clause.
bool closes(const QuestionToken& x) {
  if (x.is_number() || x.is_group()) return true;
  return x.is_symbol() && (x.text == "." || x.text == ";" || x.text == "?" || x.text == "!" || x.text == ":");
}

}  // namespace

std::optional<TimeOrder> stated_time_order(const Tokens& t, size_t first, size_t last) {
  constexpr size_t kReach = 8;
  size_t b = last;
  while (b + 1 < t.size() && b - last < kReach && !closes(t[b + 1])) ++b;
  if (b > last)
    if (std::optional<TimeOrder> after = order_in(t, last + 1, b)) return after;
  size_t a = first;
  while (a > 0 && first - a < kReach && !closes(t[a - 1])) --a;
  if (a < first) return order_in(t, a, first - 1);
  return std::nullopt;
}

std::optional<TimeOrder> input_time_order(const ProcedureInput& in) {
  const std::string m = lower_text(in.meaning);
  if (m.find("oldest first") != std::string::npos) return TimeOrder::OldestFirst;
  if (m.find("newest first") != std::string::npos || m.find("most recent first") != std::string::npos)
    return TimeOrder::NewestFirst;
  return std::nullopt;
}

bool observation_series(const ProcedureInput& in) {
  return in.type == "vector" && input_time_order(in) && lower_text(in.meaning).starts_with("observations");
}

bool keep_input_order(const Tokens& t, const ProcedureInput& in, size_t first, size_t last, json::Value& list) {
  const std::optional<TimeOrder> stated = stated_time_order(t, first, last);
  if (!stated) return false;
  const std::optional<TimeOrder> kept = input_time_order(in);
  if (kept && *kept != *stated && list.is_array()) std::reverse(list.items().begin(), list.items().end());
  return true;
}

bool weights_order_open(const Tokens& t, const ProcedureInput& in, size_t first, size_t last, const json::Value& list) {
  if (!input_time_order(in) || stated_time_order(t, first, last) || !list.is_array() || list.items().size() < 2) return false;
  const KeptWords words = kept_content_words(in.meaning);
  const bool weights = std::any_of(words.begin(), words.end(), [](const std::string& w) { return w == "weight" || w == "weights"; });
  const json::Value& head = list.items().front();
  const json::Value& tail = list.items().back();
  return weights && head.is_number() && tail.is_number() && head.as_double().value_or(0.0) > tail.as_double().value_or(0.0);
}

}  // namespace qz::ask
