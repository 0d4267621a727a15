// Period labels around a forecast's data: the asked period past the data's last.
#include "ask/period_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "ask/lexicon_words.h"
#include "ask/list_runs.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr double kFirstYear = 1000.0, kLastYear = 9999.0;

bool whole(const QuestionToken& x) { return x.is_number() && !x.joined && x.value >= 0 && x.value == std::floor(x.value); }

std::string integer_text(double x) { return std::to_string(static_cast<long long>(x)); }

}  // namespace

void place_period_labels(ReadingState& s) {
  const Tokens& t = s.tokens;
  // The data: the first list input placed, of plain numbers.
  size_t n = 0;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector" || !s.is_placed(in.symbol)) continue;
    const InputValue& v = s.placed.at(in.symbol);
    if (v.is_json() && v.as_json().is_array()) n = v.as_json().items().size();
    break;
  }
  if (n < 2) return;
  // The data's periods labelled by a range of as many whole numbers ("2019 to 2024", "2019 through
  // 2024", "1-6").
  std::optional<double> last_label;
  for (size_t k = 0; k < t.size(); ++k) {
    if (t[k].is_unread_number()) {
      const std::optional<std::pair<double, double>> range = written_range(t[k].text);
      if (range && range->second - range->first + 1 == static_cast<double>(n)) last_label = range->second;
      continue;
    }
    if (k < 2 || !whole(t[k]) || !whole(t[k - 2]) || !(joins_range(t[k - 1]) || (t[k - 1].text == "-" && !t[k].spaced)))
      continue;
    if (t[k].value - t[k - 2].value + 1 == static_cast<double>(n)) last_label = t[k].value;
  }
  // Or counted: "the last 5 weeks" of 5 values are periods 1 to 5. Data neither labels nor counts
  // ("demands [20, 22, 25]") may stand anywhere before the asked period.
  for (size_t k = 0; !last_label && k + 1 < t.size(); ++k)
    if (whole(t[k]) && t[k].value == static_cast<double>(n) && t[k + 1].is_word() &&
        period_label_word(word_form(t[k + 1].lower)))
      last_label = t[k].value;
  // Data that neither labels nor counts its periods are numbered by the field's generic index, periods
  // 1 to n: only the period right after them, asked by that index ("forecast period 9 from" eight
  // values), is read by that count. A calendar label ("week 8") may stand anywhere past such data.
  const bool unlabelled = !last_label;
  if (unlabelled) last_label = static_cast<double>(n);
  const bool ahead = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.symbol == "horizon" && in.type == "integer" && !s.is_placed(in.symbol);
  });
  const double last = *last_label;
  std::vector<std::string>& unread = s.reading.unread_texts;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (!whole(t[p])) continue;
    // A period label was left unread where it was found ("forecast for week 8"): it is read here.
    const size_t first = p > 0 ? p - 1 : p;
    const std::string written(s.text.substr(t[first].begin, t[p].end - t[first].begin));
    const auto left = std::find(unread.begin(), unread.end(), written);
    if (v.names_period ? left == unread.end() : s.consumed[p]) continue;
    // A label: a number a period word names ("week 6"), or a year after "for" or "in" past a range
    // of years.
    const bool year = last_label && *last_label >= kFirstYear && t[p].value >= kFirstYear && t[p].value <= kLastYear &&
                      p > 0 && (t[p - 1].lower == "for" || t[p - 1].lower == "in");
    if (!v.names_period && !year) continue;
    auto read_label = [&] {
      for (size_t k = p; k <= v.end && k < s.consumed.size(); ++k) s.consumed[k] = true;
      if (!v.names_period) return;
      unread.erase(left);
      --s.reading.unread;
    };
    const double label = t[p].value;
    if (unlabelled && (!v.names_period || label != last + 1 || p == 0 || word_form(t[p - 1].lower) != "period")) continue;
    if (label > last && ahead) {
      s.place("horizon", InputValue::of_int(static_cast<int64_t>(label - last)));
      s.reading.formed.push_back("horizon = " + integer_text(label) + " - " + integer_text(last) + " = " +
                                 integer_text(label - last));
      read_label();
      return;
    }
    // The next period of a capability that forecasts only that one, or a period of the data.
    if ((!ahead && label == last + 1) || (v.names_period && label <= last)) read_label();
  }
}

}  // namespace qz::ask
