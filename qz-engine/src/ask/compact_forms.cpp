// Values written in the compact forms of the field: N(mean, x), "samples of 5", "a five-period
// moving average", and a time for one event where its rate is taken.
#include "ask/compact_forms.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/approximate_words.h"
#include "ask/calendar.h"
#include "ask/initials.h"
#include "ask/lexicon.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/stated.h"
#include "ask/value_reading.h"
#include "ask/words.h"
#include "num/nearest_double.h"
#include "pyfrac/fraction.h"

namespace qz::ask {

namespace {

bool unplaced(const ReadingState& s, const ProcedureInput& in) { return !s.is_placed(in.symbol) && !s.is_withheld(in.symbol); }

const ProcedureInput* unplaced_input_named(const ReadingState& s, std::string_view symbol) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.symbol == symbol && unplaced(s, in)) return &in;
  return nullptr;
}

// A whole count the number at p writes by itself, not yet taken.
std::optional<int64_t> whole_count(const ReadingState& s, size_t p) {
  const QuestionToken& tok = s.tokens[p];
  if (!tok.is_number() || tok.joined || s.consumed[p] || !(tok.value >= 1) || tok.value > 1e9) return std::nullopt;
  if (tok.value != std::floor(tok.value)) return std::nullopt;
  return static_cast<int64_t>(tok.value);
}


// Whether a word is one of the capability's keywords or of the terms of its field.
bool capability_term_word(const ProcedureRecord& capability, const std::string& word) {
  for (const std::vector<std::string>* texts : {&capability.keywords, &capability.everyday_terms})
    for (const std::string& text : *texts)
      for (const std::string& w : kept_content_words(text))
        if (w == word) return true;
  return false;
}

// The word at k is a verb with its object ("samples of 5 catch a shift"): a verb, then a determiner
// that is no period's ("a day").
bool verb_after(const Tokens& t, size_t k) {
  if (k + 2 >= t.size() || !t[k].is_word() || !t[k + 1].is_word()) return false;
  const std::string& d = t[k + 1].lower;
  if (d != "a" && d != "an" && d != "the" && d != "any" && d != "its") return false;
  if (t[k + 2].is_word() && (time_unit_word(t[k + 2].lower) || period_word(t[k + 2].lower))) return false;
  const EnglishWord e = english_word(t[k].lower);
  return e.known && e.verb && !e.unit && !time_unit_word(t[k].lower) && !period_word(t[k].lower);
}

// Whether the token at p is a verb of being after a noun ("lots are", "each lot is"), with a number
// right after it; the noun names the size it says where a size input's words hold it.
bool size_said_by_being(const Tokens& t, size_t p) {
  if (!word_is(t, p, "are") && !word_is(t, p, "is")) return false;
  return p + 1 < t.size() && t[p + 1].is_number();
}

// Whether the clause ends at token k, or after one noun naming the things counted ("pieces",
// "bearings"); a unit, a period or a share after the count is the value's qualifier, read apart.
bool counted_things_end_clause(const Tokens& t, size_t k) {
  auto ends = [&](size_t i) {
    return i >= t.size() || is_sentence_end(t[i]) || symbol_is(t, i, ",") || symbol_is(t, i, "-") || word_is(t, i, "and");
  };
  if (ends(k)) return true;
  return t[k].is_word() && english_word(t[k].lower).noun_first && ends(k + 1);
}

// A plain decimal at `at` of the text, with thousands written in groups of three after a comma
// and no space ("2,000"); `at` moves past it.
std::optional<double> decimal_at(std::string_view text, size_t& at) {
  auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  if (!digit(at)) return std::nullopt;
  std::string plain;
  size_t k = at;
  while (digit(k)) plain.push_back(text[k++]);
  while (k < text.size() && text[k] == ',' && digit(k + 1) && digit(k + 2) && digit(k + 3) && !digit(k + 4)) {
    plain.append(text.substr(k + 1, 3));
    k += 4;
  }
  if (k + 1 < text.size() && text[k] == '.' && digit(k + 1)) {
    plain.push_back(text[k++]);
    while (digit(k)) plain.push_back(text[k++]);
  }
  at = k;
  return std::stod(plain);
}

// "N(mean, s^2)" or "N(mean, s²)" right after the N at p: the second number written squared is the
// variance as the square of the deviation, so the pair reads one way. The mean, the deviation and
// the byte just past the closing bracket.
struct SquaredNormal {
  double mean = 0, sd = 0;
  size_t end = 0;
};
std::optional<SquaredNormal> squared_normal(const ReadingState& s, size_t p) {
  const std::string_view text = s.text;
  size_t k = s.tokens[p].end;
  auto skip_spaces = [&] { while (k < text.size() && text[k] == ' ') ++k; };
  if (k >= text.size() || text[k] != '(') return std::nullopt;
  ++k;
  skip_spaces();
  SquaredNormal n;
  const std::optional<double> mean = decimal_at(text, k);
  skip_spaces();
  if (!mean || k >= text.size() || text[k] != ',') return std::nullopt;
  ++k;
  skip_spaces();
  const std::optional<double> sd = decimal_at(text, k);
  if (!sd) return std::nullopt;
  if (text.substr(k, 2) == "^2") k += 2;
  else if (text.substr(k, 2) == "\xc2\xb2") k += 2;
  else return std::nullopt;
  skip_spaces();
  if (k >= text.size() || text[k] != ')') return std::nullopt;
  n.mean = *mean, n.sd = *sd, n.end = k + 1;
  return n;
}

// The one unplaced pair of inputs "mean_X" and "sd_X" of the capability, if it has exactly one.
std::optional<std::pair<const ProcedureInput*, const ProcedureInput*>> one_mean_and_deviation(const ReadingState& s) {
  std::optional<std::pair<const ProcedureInput*, const ProcedureInput*>> found;
  int pairs = 0;
  for (const ProcedureInput& mean : s.capability.inputs) {
    if (mean.symbol.rfind("mean_", 0) != 0) continue;
    const ProcedureInput* sd = unplaced_input_named(s, "sd_" + mean.symbol.substr(5));
    if (!sd) continue;
    ++pairs;
    if (unplaced(s, mean)) found = std::make_pair(&mean, sd);
  }
  if (pairs != 1) return std::nullopt;
  return found;
}

}  // namespace

void place_normal_notation(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (t[p].is_word() && t[p].text == "N" && !s.consumed[p] && !t[p + 1].spaced) {
      if (const std::optional<SquaredNormal> n = squared_normal(s, p)) {
        size_t last = p;
        while (last + 1 < t.size() && t[last + 1].begin < n->end) ++last;
        for (size_t k = p; k <= last; ++k) s.consumed[k] = true;
        const auto pair = one_mean_and_deviation(s);
        if (!pair) {
          s.leave_unread(p, last);
          continue;
        }
        s.place(pair->first->symbol, InputValue::of_float(n->mean));
        s.place(pair->second->symbol, InputValue::of_float(n->sd));
        continue;
      }
    }
    if (!t[p].is_word() || t[p].text != "N" || !t[p + 1].is_group() || t[p + 1].spaced || s.consumed[p + 1]) continue;
    if (t[p + 1].text.empty() || t[p + 1].text[0] != '(') continue;
    const std::optional<json::Value> pair = read_bracket_list(t[p + 1].text);
    if (!pair || pair->items().size() != 2 || !pair->items()[0].is_number() || !pair->items()[1].is_number()) continue;
    s.consumed[p] = s.consumed[p + 1] = true;
    s.leave_unread(p, p + 1);
    std::string reason = "N(mean, x) writes the variance as x as often as the standard deviation, so neither is placed";
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
  }
}

namespace {

// The whole count written before the noun at `noun` whose size was placed ("25 samples of 5"): it
// counts the things the other values were formed from, which no input of the capability takes. It
// is taken as stated and named as not needed, never as a value left unread.
void name_count_of_sized(ReadingState& s, size_t noun) {
  if (noun == 0) return;
  const size_t at = noun - 1;
  if (!whole_count(s, at)) return;
  const ValueReading* v = s.values.find(at);
  if (!v || v->number_last != at || v->qualified.last > noun || v->qualified.duration || v->qualified.period ||
      !v->qualified.percent.is_one() || !v->qualified.scale.is_one() || v->unit)
    return;
  s.consumed[at] = true;
  const Tokens& t = s.tokens;
  std::string written(s.text.substr(t[at].begin, t[noun].end - t[at].begin));
  std::vector<std::string>& unneeded = s.reading.unneeded;
  if (std::find(unneeded.begin(), unneeded.end(), written) == unneeded.end()) unneeded.push_back(std::move(written));
}

}  // namespace

void place_sizes_of(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<const ProcedureInput*> sizes;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "integer" && in.symbol.size() > 5 && in.symbol.compare(in.symbol.size() - 5, 5, "_size") == 0 && unplaced(s, in))
      sizes.push_back(&in);
  if (sizes.empty()) return;
  for (size_t p = 1; p + 1 < t.size(); ++p) {
    if (!t[p - 1].is_word()) continue;
    // "lots are 5,000 pieces", "each lot is 1,200 units": said with a verb of being, the count
    // alone or with the things it counts, and nothing more in its clause.
    const bool being = size_said_by_being(t, p);
    if (t[p].lower != "of" && !being) continue;
    const std::optional<int64_t> n = whole_count(s, p + 1);
    if (!n) continue;
    // The count is the size itself, with no unit or period of its own ("lots of 5,000", not "a
    // sample of 5 days").
    const ValueReading* v = s.values.find(p + 1);
    // A period adjective before the noun says how often the things are taken ("daily samples of
    // 200"), not a period of their size.
    const bool how_often = p >= 2 && t[p - 2].is_word() && period_word(t[p - 2].lower).has_value();
    if (!v || v->qualified.duration || (v->qualified.period && !how_often) || !v->qualified.percent.is_one() || v->unit)
      continue;
    if (!v->qualified.scale.is_one() || v->qualified.scale_in_brackets) continue;
    if (!v->qualified.understood && !verb_after(t, v->number_last + 1)) continue;
    if (being && !counted_things_end_clause(t, v->number_last + 1)) continue;
    const std::string noun = word_form(t[p - 1].lower);
    const ProcedureInput* found = nullptr;
    int named = 0, left = 0;
    for (const ProcedureInput* in : sizes) {
      if (!unplaced(s, *in)) continue;
      ++left;
      if (input_vocabulary(*in).count(noun)) ++named, found = in;
    }
    // The one size left, of a thing the capability's own terms call by that noun ("samples of
    // parts" for the subgroups of a chart).
    // The noun names no other input ("an average range of 2" is the range's).
    const bool other = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
      return std::find(sizes.begin(), sizes.end(), &in) == sizes.end() && input_vocabulary(in).count(noun);
    });
    if (named == 0 && left == 1 && !other && capability_term_word(s.capability, noun))
      for (const ProcedureInput* in : sizes)
        if (unplaced(s, *in)) named = 1, found = in;
    if (named != 1) continue;
    for (size_t k = p + 1; k <= v->number_last; ++k) s.consumed[k] = true;
    s.place(found->symbol, InputValue::of_int(*n));
    // A count of those things could go to no input but a whole number naming them, and a list the
    // capability takes is what such a count must match ("5 samples of 100" beside six counts).
    const bool counted_input = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
      return !is_scalar_type(in.type) ||
             (in.type == "integer" && std::find(sizes.begin(), sizes.end(), &in) == sizes.end() && input_vocabulary(in).count(noun));
    });
    if (!counted_input) name_count_of_sized(s, p - 1);
  }
}

void place_period_counts(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* periods = unplaced_input_named(s, "periods");
  if (!periods || periods->type != "integer") return;
  auto a_period = [](std::string_view w) { return w == "period" || time_unit_word(w).has_value(); };
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (s.consumed[p]) continue;
    std::optional<int64_t> n;
    size_t last = p;
    if (t[p].is_word()) {
      // "five-period": a count word and a period noun joined in one word.
      const size_t dash = t[p].lower.find('-');
      if (dash == std::string::npos) continue;
      const std::optional<double> c = count_word(std::string_view(t[p].lower).substr(0, dash));
      if (!c || *c < 1 || *c != std::floor(*c) || !a_period(std::string_view(t[p].lower).substr(dash + 1))) continue;
      n = static_cast<int64_t>(*c);
    } else {
      // "3-month": the number, a hyphen joined to both, and the period noun.
      n = whole_count(s, p);
      if (!n || p + 2 >= t.size() || t[p + 1].text != "-" || t[p + 1].spaced || t[p + 2].spaced) continue;
      if (!t[p + 2].is_word() || !a_period(t[p + 2].lower)) continue;
      last = p + 2;
    }
    // It qualifies the word after it: it counts the periods of that, and is no time of its own.
    if (last + 1 >= t.size() || !t[last + 1].is_word() || t[last + 1].lower == "per") continue;
    for (size_t k = p; k <= last; ++k) s.consumed[k] = true;
    s.place(periods->symbol, InputValue::of_int(*n));
    return;
  }
}

void place_times_as_rates(ReadingState& s) {
  const Tokens& t = s.tokens;
  // What the words before a time say it is the time of, and the rate that is its inverse.
  // A rate the capability takes per any unit of time, named by a word before a time: a verb of it
  // ("each call is handled in 5 minutes", "serves each in 4 minutes"), or a word of its own name
  // or a verb of it before "time" ("average handling time 4 minutes", "mean service time 9 min").
  // Where a length of time of the capability's own is still unplaced, the time may be that one:
  // none.
  const bool own_time_open = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return unplaced(s, in) && in.type == "number" && input_timing(in).is_time;
  });
  auto names_rate = [&](std::string_view word, bool before_time) -> std::string_view {
    if (own_time_open) return {};
    std::vector<std::string> forms = verb_bases(word);
    forms.emplace_back(word);
    for (const ProcedureInput& in : s.capability.inputs) {
      const InputTiming& timing = input_timing(in);
      if (!unplaced(s, in) || in.type != "number" || !timing.is_rate || !timing.any_unit) continue;
      for (const std::string& f : forms) {
        if (std::find(in.verbs.begin(), in.verbs.end(), f) != in.verbs.end()) return in.symbol;
        if (before_time && f != "rate" && in.symbol.rfind(f + "_", 0) == 0) return in.symbol;
      }
    }
    return {};
  };
  // A short form that spells the time of a verb of such a rate ("aht": average handle time).
  auto spells_time_of_rate = [&](std::string_view word) -> std::string_view {
    if (own_time_open) return {};
    for (const ProcedureInput& in : s.capability.inputs) {
      const InputTiming& timing = input_timing(in);
      if (!unplaced(s, in) || in.type != "number" || !timing.is_rate || !timing.any_unit) continue;
      for (const std::string& verb : in.verbs)
        if (verb.find(' ') == std::string::npos &&
            (spells_phrase(word, verb + " time") || spells_phrase(word, "average " + verb + " time") ||
             spells_phrase(word, "mean " + verb + " time")))
          return in.symbol;
    }
    return {};
  };
  // A verb of length ("last") or of a mean ("average") said of a thing.
  auto lasts_or_averages = [](std::string_view l) {
    for (const std::string& base : verb_bases(l))
      if (base == "last" || base == "average") return l != base;
    return false;
  };
  // Whether the word at v is "runs" or "ran" said of one thing ("a call runs", "each fill-up ran").
  auto runs_for_one = [&](size_t v) {
    if (v < 2 || !t[v - 1].is_word() || !t[v - 2].is_word() || (t[v].lower != "runs" && t[v].lower != "ran")) return false;
    const std::string& one = t[v - 2].lower;
    return one == "a" || one == "an" || one == "each" || one == "one" || one == "every";
  };
  // Whether the words before the verb at v name another rate the capability takes: a word of that
  // input's own, or "between" of a time between events.
  auto time_of_other_rate = [&](size_t v) {
    for (size_t k = v; k > 0 && v - k < 4; --k) {
      const QuestionToken& w = t[k - 1];
      if (!w.is_word()) break;
      if (w.lower == "between") return true;
      for (const ProcedureInput& in : s.capability.inputs)
        if (in.symbol != "service_rate" && input_timing(in).is_rate && input_vocabulary(in).count(word_form(w.lower))) return true;
    }
    return false;
  };
  // A time between failures named with what it is of before a verb of being ("the MTBF of our
  // compressor is 15,000 hours"): the words of its owner stand between the short form and the time.
  auto between_failures_of_owner = [&](size_t p) {
    if (p < 4 || !t[p - 1].is_word()) return false;
    const std::string_view be = t[p - 1].lower;
    if (be != "is" && be != "was" && be != "are" && be != "were") return false;
    for (size_t k = p - 1; k > 1 && p - k <= 5; --k) {
      if (!t[k - 1].is_word()) return false;
      if (t[k - 1].lower != "of") continue;
      const std::string_view named = t[k - 2].lower;
      return named == "mtbf" || named == "mttf";
    }
    return false;
  };
  auto rate_of = [&](size_t p) -> std::string_view {
    if (between_failures_of_owner(p)) return "failure_rate";
    for (size_t back = 1; back <= 4 && back <= p; ++back) {
      const QuestionToken& w = t[p - back];
      if (!w.is_word()) break;
      const std::string_view l = w.lower;
      if (l == "take" || l == "takes" || l == "took") return "service_rate";
      // "a lockage averages 15 minutes", "a transaction lasts 4 minutes": the length of one activity,
      // unless the words before the verb say what else it is the time of ("time between arrivals
      // averages 5 minutes" is no service).
      if (lasts_or_averages(l)) return time_of_other_rate(p - back) ? std::string_view() : std::string_view("service_rate");
      // "a call runs 3.5 minutes": the length one of them runs, as the length it lasts.
      if (runs_for_one(p - back)) return time_of_other_rate(p - back) ? std::string_view() : std::string_view("service_rate");
      if (l == "mtbf" || l == "mttf") return "failure_rate";
      if (const std::string_view spelled = spells_time_of_rate(l); !spelled.empty()) return spelled;
      // "every 4 minutes" is the time between arrivals; "every visitor stays 2 hours" counts the
      // visitors, whose stay the time is.
      if (l == "every") return only_approximation_between(t, p - back, p) ? std::string_view("arrival_rate") : std::string_view();
      const bool before_time = l == "time" && back < p && t[p - back - 1].is_word();
      if (const std::string_view named = names_rate(before_time ? std::string_view(t[p - back - 1].lower) : l, before_time);
          !named.empty())
        return named;
    }
    return {};
  };
  const Calendar calendar = read_calendar(s);
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (s.consumed[p] || !v.qualified.duration || v.qualified.period) continue;
    // A time for each thing served ("12 minutes per truck") is the time of one event too.
    const bool per_item = v.end == v.number_last + 3 && t[v.end - 1].lower == "per" && t[v.end].is_word() &&
                          !time_unit_word(t[v.end].lower) && !period_word(t[v.end].lower);
    if (!v.qualified.understood && !per_item) continue;
    if (!v.qualified.scale.is_one() || !v.qualified.percent.is_one() || v.qualified.scale_in_brackets) continue;
    if (!(v.qualified.number > 0.0)) continue;
    const std::string_view symbol = rate_of(p);
    if (symbol.empty()) continue;
    const ProcedureInput* in = unplaced_input_named(s, symbol);
    // The capability names the time itself ("mtbf"), or counts time in a unit of its own: no rate.
    if (!in || in->type != "number" || !input_timing(*in).any_unit) continue;
    const std::optional<mpq_class> time = fraction_from_text(v.qualified.number);
    if (!time || *time <= 0) continue;
    // Per the period of the question's stated rates ("arrive at 6 per hour"), else per hour for a
    // time in minutes or seconds, as rates of service and arrival are quoted, else per the time's own
    // unit. A period the stated working calendar counts the time's unit in ("8 hours a day" beside
    // rates per day) is not taken by the standard factors: the rate is formed per the time's own
    // span and brought into the question's unit as any rate is, by the calendar, which names it or
    // says why it gives no count.
    const TimeUnit own = *v.qualified.duration;
    std::optional<TimeUnit> period;
    for (const ValueReading& other : s.values.values)
      if (other.qualified.period && !other.qualified.duration && other.qualified.period_count == 1.0 &&
          time_ratio(*other.qualified.period, own).value_or(0.0) >= 1.0 && !calendar_factor(calendar, *other.qualified.period, own)) {
        period = other.qualified.period;
        break;
      }
    if (!period) period = own == TimeUnit::Minute || own == TimeUnit::Second ? TimeUnit::Hour : own;
    const std::optional<double> per = time_ratio(*period, own);
    const std::optional<mpq_class> ratio = per ? fraction_from_text(*per) : std::nullopt;
    if (!per || *per < 1.0 || *per != std::floor(*per) || !ratio) continue;
    const mpq_class rate = *ratio / *time;
    const TimeUnit unit = *period;
    for (size_t k = p; k <= v.end; ++k) s.consumed[k] = true;
    s.mark_unit_words(v.number_last + 1, v.end);
    s.place(in->symbol, InputValue::of_float(mpq_nearest_double(rate)));
    s.free_unit_values.push_back({in->symbol, unit, false, true, p, v.end, 1.0, ReadingState::FreeUnitValue::Form::Rate, std::nullopt});
    s.reading.formed.push_back(in->symbol + " = 1 / " + v.written + " " + time_unit_name(own) + "s = " +
                               rate.get_str() + " per " + time_unit_name(unit));
  }
}

void place_unit_times(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<std::pair<const ProcedureInput*, const ProcedureInput*>> inputs;
  for (int k = 1;; ++k) {
    const ProcedureInput* unit = unplaced_input_named(s, "unit" + std::to_string(k));
    const ProcedureInput* time = unplaced_input_named(s, "time" + std::to_string(k));
    if (!unit || !time) break;
    inputs.emplace_back(unit, time);
  }
  if (inputs.size() < 2) return;
  struct Pair {
    size_t unit_at;
    const ValueReading* time;
  };
  std::vector<Pair> pairs;
  for (size_t p = 1; p + 1 < t.size(); ++p) {
    const std::string& verb = t[p].lower;
    if (verb != "took" && verb != "takes" && verb != "needed" && verb != "needs" && verb != "required") continue;
    const ValueReading* time = s.values.find(p + 1);
    if (!time || s.consumed[p + 1] || time->qualified.period || !time->qualified.understood || time->qualified.scale_in_brackets ||
        !time->qualified.scale.is_one() || !time->qualified.percent.is_one() || !(time->qualified.number > 0.0))
      continue;
    // The unit before the verb: "unit 2", "the 5th unit", "the 20th".
    size_t q = p - 1;
    if (t[q].is_word() && (t[q].lower == "unit" || t[q].lower == "units") && q > 0) --q;
    if (t[q].is_word() && !t[q].spaced && (t[q].lower == "st" || t[q].lower == "nd" || t[q].lower == "rd" || t[q].lower == "th") && q > 0)
      --q;
    else if (!(q > 0 && t[q - 1].is_word() && t[q - 1].lower == "unit"))
      continue;
    if (!whole_count(s, q)) continue;
    pairs.push_back({q, time});
  }
  if (pairs.size() != inputs.size()) return;
  for (const Pair& a : pairs)
    if (a.time->qualified.duration != pairs.front().time->qualified.duration) return;
  for (size_t k = 0; k < pairs.size(); ++k) {
    const Pair& a = pairs[k];
    s.consumed[a.unit_at] = true;
    for (size_t j = a.time->position(); j <= a.time->end; ++j) s.consumed[j] = true;
    s.place(inputs[k].first->symbol, InputValue::of_float(s.tokens[a.unit_at].value));
    s.place(inputs[k].second->symbol, InputValue::of_float(a.time->qualified.number));
  }
}

void place_unit_time_lists(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* units = unplaced_input_named(s, "units");
  const ProcedureInput* times = unplaced_input_named(s, "times");
  if (!units || !times || units->type != "vector" || times->type != "vector") return;
  auto word_in = [&](size_t k, std::initializer_list<std::string_view> words) {
    return k < t.size() && t[k].is_word() && std::find(words.begin(), words.end(), t[k].lower) != words.end();
  };
  struct Pair {
    size_t first;
    size_t unit_at;
    const ValueReading* time;
  };
  std::vector<Pair> pairs;
  for (size_t q = 0; q < t.size(); ++q) {
    if (!whole_count(s, q)) continue;
    // The unit: "unit 2", or an ordinal ("the 2nd", "the 2nd unit"), which may write its time with
    // no verb when an earlier unit wrote one ("the 1st unit took 90 minutes, the 2nd 76").
    size_t first = q, at = q + 1;
    const bool ordinal = word_in(q + 1, {"st", "nd", "rd", "th"}) && !t[q + 1].spaced;
    if (q > 0 && word_in(q - 1, {"unit"})) first = q - 1;
    else if (ordinal) at = word_in(q + 2, {"unit"}) ? q + 3 : q + 2;
    else continue;
    if (word_in(at, {"took", "takes", "needed", "needs", "required", "at"}) || (at < t.size() && (t[at].text == ":" || t[at].text == "="))) ++at;
    else if (!ordinal || pairs.empty()) continue;
    const ValueReading* time = s.values.find(at);
    if (!time || s.consumed[at]) continue;
    const QualifiedValue& v = time->qualified;
    if (v.period || !v.understood || v.scale_in_brackets || !v.scale.is_one() || !v.percent.is_one() || !(v.number > 0.0)) return;
    pairs.push_back({first, q, time});
    q = time->end;
  }
  if (pairs.size() < 3) return;
  std::optional<TimeUnit> unit;
  for (size_t a = 0; a < pairs.size(); ++a) {
    const std::optional<TimeUnit>& d = pairs[a].time->qualified.duration;
    if (d && unit && *d != *unit) return;
    if (d) unit = d;
    for (size_t b = 0; b < a; ++b)
      if (t[pairs[b].unit_at].value == t[pairs[a].unit_at].value) return;
  }
  json::Value unit_list = json::Value::array(), time_list = json::Value::array();
  for (const Pair& a : pairs) {
    for (size_t j = a.first; j <= a.time->end; ++j) s.consumed[j] = true;
    unit_list.push_back(json::Value::number(t[a.unit_at].value));
    time_list.push_back(json::Value::number(a.time->qualified.number));
  }
  s.place(units->symbol, InputValue::of_json(std::move(unit_list)));
  s.place(times->symbol, InputValue::of_json(std::move(time_list)));
}

}  // namespace qz::ask
