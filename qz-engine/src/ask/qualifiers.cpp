// Reading a stated number with the words that qualify it, and which inputs take what it says.
#include "ask/qualifiers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "ask/bounds.h"
#include "ask/clause_period.h"
#include "ask/clock_window.h"
#include "ask/name_of_things.h"
#include "ask/named_value_in_brackets.h"
#include "ask/clause_unit.h"
#include "ask/context.h"
#include "ask/counted_in_question.h"
#include "ask/day_of_hours.h"
#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/money_words.h"
#include "ask/period_words.h"
#include "ask/read_once.h"
#include "ask/said_period_after.h"
#include "ask/words.h"
#include "lib/unicode.h"
#include "num/float_text.h"
#include "num/nearest_double.h"
#include "pyfrac/fraction.h"

namespace qz::ask {

namespace {


// Words that say whose time a unit of time counts, not what kind of time it is: "45,000 labour
// hours", "120 machine hours".
bool is_work_kind(std::string_view w) {
  return w == "labour" || w == "labor" || w == "man" || w == "machine" || w == "worker" || w == "person";
}

// Words that carry a sentence on after a number, never a unit: "130 against forecasts of ...".
bool goes_on_with_sentence(std::string_view w) {
  static const std::array<std::string_view, 22> kWords = {
      "against", "toward", "towards", "but", "whereas", "respectively", "because", "since", "until",
      "till",    "via",    "including", "excluding", "plus", "minus", "instead", "overall", "altogether",
      "together", "today", "now", "yet"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// Words between a name and its number: "demand is 200", "a cost of 40".
bool links_name_to_value(const QuestionToken& t) {
  if (t.is_symbol()) return t.text == "=" || t.text == ":" || is_currency_sign(t.text) || t.text == "~";
  if (!t.is_word()) return false;
  const std::string& w = t.lower;
  return w == "is" || w == "are" || w == "was" || w == "were" || w == "be" || w == "of" || w == "equals" ||
         w == "equal" || w == "at" || w == "to" || w == "about" || w == "around" || w == "approximately" ||
         w == "roughly" || is_currency_word(w);
}

// Seconds in each unit of the day-and-week family; months in each of the calendar family.
std::optional<double> seconds_in(TimeUnit u) {
  switch (u) {
    case TimeUnit::Second: return 1.0;
    case TimeUnit::Minute: return 60.0;
    case TimeUnit::Hour: return 3600.0;
    case TimeUnit::Day: return 86400.0;
    case TimeUnit::Week: return 604800.0;
    case TimeUnit::Fortnight: return 1209600.0;  // two weeks of seven days
    default: return std::nullopt;
  }
}

std::optional<double> months_in(TimeUnit u) {
  switch (u) {
    case TimeUnit::Month: return 1.0;
    case TimeUnit::Quarter: return 3.0;
    case TimeUnit::Year: return 12.0;
    default: return std::nullopt;
  }
}

// The words of a lower-case text, split at everything that is not a letter.
std::vector<std::string> letter_words(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if ((c >= 'a' && c <= 'z') || (c & 0x80)) {
      cur.push_back(c);
    } else if (!cur.empty()) {
      out.push_back(std::move(cur));
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// Zeros that write a scale in brackets ("($000)", "('000)"): thousands, not a number of the question.
bool zeros_of_a_scale(std::string_view text) {
  return text.size() >= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c == '0'; });
}

// Whether the number at p is the zeros of a scale with at most a sign or a currency before them:
// alone in a bracket, "($000)", "('000)", or after "in" at the end of a value's name, "cost in
// $000 = 9".
bool bracketed_scale_zeros(const Tokens& t, size_t p) {
  if (!zeros_of_a_scale(t[p].text) || p + 1 >= t.size()) return false;
  const bool in_name = t[p + 1].text == "=" || t[p + 1].text == ":";
  if (t[p + 1].text != ")" && !in_name) return false;
  for (size_t k = p, n = 0; k > 0 && n < 2; ++n) {
    const QuestionToken& before = t[--k];
    if (!in_name && before.is_symbol() && before.text == "(") return true;
    if (in_name && before.is_word() && before.lower == "in") return true;
    if (!before.is_symbol() && !(before.is_word() && is_currency_word(before.lower))) return false;
  }
  return false;
}

// Where the bracket that opens at `open` closes, within a few tokens.
std::optional<size_t> bracket_closing(const Tokens& t, size_t open) {
  if (open >= t.size() || !t[open].is_symbol() || t[open].text != "(") return std::nullopt;
  for (size_t k = open + 1; k < t.size() && k <= open + 6; ++k)
    if (t[k].is_symbol() && (t[k].text == ")" || t[k].text == "(")) return t[k].text == ")" ? std::optional(k) : std::nullopt;
  return std::nullopt;
}

// Whether the tokens first to before `end` write a scale or a percent: a scale word (a letter
// only after the number, beside a currency or another word: "$k", "USD m", "k units"), a percent
// word or sign, a multiplier ("x1000", "×1000", "x 60") or a run of zeros ("'000", "$000", "1000s").
bool scale_between(const Tokens& t, size_t first, size_t end, bool after_number) {
  bool currency = false;
  for (size_t k = first; k < end; ++k)
    if (is_currency_sign(t[k].text) || (t[k].is_word() && is_currency_word(t[k].lower))) currency = true;
  for (size_t k = first; k < end; ++k) {
    const QuestionToken& tok = t[k];
    if (tok.is_number() && (zeros_of_a_scale(tok.text) || tok.joined)) return true;
    if (tok.is_symbol() && (percent_word(tok.text) || tok.text == "*" || tok.text == "×")) return true;
    if (!tok.is_word()) continue;
    // A letter alone in a name's bracket is a symbol; beside another word it is a scale ("(k units)").
    const bool letters = utf8_length(tok.lower) <= 2, alone = end - first == 1;
    if (scale_word(tok.lower) && (!letters || currency || after_number || !alone)) return true;
    if (money_scale_letter(tok.lower) && (currency || after_number || !alone)) return true;
    if (percent_word(tok.lower) || (k + 1 < end && t[k + 1].is_word() && percent_words(tok.lower, t[k + 1].lower)))
      return true;
    if (tok.lower.size() > 1 && tok.lower[0] == 'x' &&
        std::all_of(tok.lower.begin() + 1, tok.lower.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return true;
    if (tok.lower == "x" && k + 1 < end && t[k + 1].is_number()) return true;
  }
  return false;
}

// The unit of time a word of whose work is joined to by a hyphen ("man-hours", "labour-hours").
std::optional<TimeUnit> work_time_joined(std::string_view w) {
  const size_t dash = w.find('-');
  if (dash == std::string_view::npos || !is_work_kind(w.substr(0, dash))) return std::nullopt;
  return time_unit_word(w.substr(dash + 1));
}

}  // namespace

std::optional<TimeUnit> count_noun_time(std::string_view w) {
  const size_t dash = w.find('-');
  if (dash == std::string_view::npos || !is_count_noun(w.substr(0, dash))) return std::nullopt;
  return time_unit_word(w.substr(dash + 1));
}

bool names_part_of_year(std::string_view w) {
  if (w.size() == 2 && ((w[0] == 'q' && w[1] >= '1' && w[1] <= '4') || (w[0] == 'h' && (w[1] == '1' || w[1] == '2'))))
    return true;
  return month_name(w);
}

bool is_count_noun(std::string_view w) {
  static const std::array<std::string_view, 44> kWords = {
      "unit",      "units",     "item",     "items",     "piece",    "pieces",   "pcs",       "part",      "parts",
      "product",   "products",  "customer", "customers", "order",    "orders",   "job",       "jobs",      "widget",
      "widgets",   "box",       "boxes",    "case",      "cases",    "pallet",   "pallets",   "container", "containers",
      "car",       "cars",      "people",   "person",    "persons",  "patient",  "patients",  "call",      "calls",
      "arrival",   "arrivals",  "failure",  "failures",  "defect",   "defects",  "apiece",    "each"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

std::optional<size_t> scale_bracket_after(const Tokens& t, size_t last) {
  const std::optional<size_t> close = bracket_closing(t, last + 1);
  return close && scale_between(t, last + 2, *close, true) ? close : std::nullopt;
}

bool scale_in_value_name(const Tokens& t, size_t p) {
  size_t j = p;
  while (j > 0 && links_name_to_value(t[j - 1])) --j;
  // "fixed cost in thousands = 9", "data in $000 = [12, 15]": "in" and a scale ending the name.
  if (j < t.size() && links_name_to_value(t[j]))
    for (size_t k = j, n = 0; k > 0 && n < 3; ++n)
      if (t[--k].is_word() && t[k].lower == "in") {
        if (k + 1 < j && scale_between(t, k + 1, j, false)) return true;
        break;
      }
  if (j < 2 || !t[j - 1].is_symbol() || t[j - 1].text != ")") return false;
  for (size_t open = j - 1, n = 0; open > 0 && n < 6; ++n)
    if (t[--open].is_symbol() && t[open].text == "(") return scale_between(t, open + 1, j - 1, false);
  return false;
}

namespace {

class QualifierReader {
 public:
  // The number written by tokens p to last: one token, or a run the grammar reads as one number
  // in whole groups of three ("121,914"), which is that number.
  QualifierReader(const Tokens& t, std::string_view text, const ReaderIndex& index, size_t p, size_t last)
      : t_(t), text_(text), index_(index), v_() {
    v_.position = p;
    v_.last = last;
    const bool run = t[p].joined;
    v_.number = run ? t[p].run_value : t[p].value;
    v_.number_text = run ? t[p].run_text : t[p].text;
    const uint32_t begin = run ? t[p].run_begin : t[p].begin, end = run ? t[p].run_end : t[p].end;
    read_own_words(text.substr(begin, end - begin));
    // A fraction's token holds the decimal nearest it; its exact value is the fraction written.
    if (fraction_) v_.number_text = std::string(text.substr(begin, end - begin));
  }

  QualifiedValue read() {
    if (std::optional<NotOneValue> bound = bound_or_range(t_, v_.position, v_.last)) {
      v_.understood = false;
      take(bound->last);
      v_.inner_numbers = std::move(bound->inner_numbers);
    }
    read_after();
    read_rest_of_bracket();
    read_clause_unit();
    read_scale_brackets();
    read_period_before_name();
    read_clause_period();
    // "40 twice": how often, with no period to count the times in.
    if (how_often_ != 1.0 && !v_.period) v_.understood = false;
    read_sense();
    return std::move(v_);
  }

 private:
  const QuestionToken* word_at(size_t j) const { return j < t_.size() && t_[j].is_word() ? &t_[j] : nullptr; }

  // Whether a word names one thing counted or pointed at ("lamp", "valve", "bike"): a noun first, no
  // period, length of time, unit, dimension or quantity.
  static bool one_named_thing(const std::string& w) {
    const EnglishWord e = english_word(w);
    return (e.thing || e.noun_first) && !e.period && !e.length_of_time && !e.unit && !e.names_quantity && !e.dimension &&
           !plural_noun(w) && !unapplied_rate_noun(w);
  }

  bool money_before() const {
    const size_t p = v_.position;
    if (p == 0) return false;
    return is_currency_sign(t_[p - 1].text) || (t_[p - 1].is_word() && is_currency_word(t_[p - 1].lower));
  }

  void set_period(TimeUnit u, double count) {
    count /= how_often_;  // "twice a day": the amount comes in every half day
    if (v_.period && (*v_.period != u || v_.period_count != count)) v_.understood = false;
    v_.period = u;
    v_.period_count = count;
  }

  void take(size_t j) { v_.last = std::max(v_.last, j); }

  // "working day", "business week" at j, after "per" or "a": the value's period, a day or week of the
  // working calendar.
  bool working_period_at(size_t j) {
    const QuestionToken* kind = word_at(j);
    const QuestionToken* unit = word_at(j + 1);
    if (!kind || !unit || !working_calendar_word(kind->lower)) return false;
    const std::optional<TimeUnit> u = time_unit_word(unit->lower);
    if (u != TimeUnit::Day && u != TimeUnit::Week) return false;
    set_period(*u, 1.0);
    v_.working_period = true;
    return true;
  }

  // A period word applies its period where it writes one plainly ("half-yearly": 6 months);
  // one that writes two ("biweekly") or one unknown leaves the number not understood.
  void read_period_word(const PeriodWord& p) {
    if (p.clear) set_period(p.unit, p.count);
    else v_.understood = false;
  }

  // What the number's own text holds besides digits: a fraction ("1/2") takes no scale or percent
  // word, and a magnitude the grammar took in ("150k", "1.2 million") is its one scale.
  void read_own_words(std::string_view written) {
    fraction_ = written.find('/') != std::string_view::npos;
    auto digit = [&](size_t k) { return k < written.size() && written[k] >= '0' && written[k] <= '9'; };
    for (size_t k = 0; k < written.size(); ++k) {
      const char c = written[k];
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) continue;
      const bool exponent = (c == 'e' || c == 'E') && k > 0 && (digit(k - 1) || written[k - 1] == '.') &&
                            (digit(k + 1) || (k + 1 < written.size() && (written[k + 1] == '+' || written[k + 1] == '-') && digit(k + 2)));
      if (!exponent) scales_ = 1;
    }
    // "€10.000", "$1.200": an amount of money is written with two decimals, so a point before
    // three digits is a thousands point as often as a decimal one; the amount reads two ways.
    const size_t point = written.find('.');
    if (money_before() && point != std::string_view::npos && point >= 1 && point <= 3 && written[0] != '0' &&
        written.size() == point + 4 && digit(point + 1) && digit(point + 2) && digit(point + 3) &&
        std::all_of(written.begin(), written.begin() + point, [](char c) { return c >= '0' && c <= '9'; }))
      v_.understood = false;
  }

  // A number takes one scale word and one percent, as a text of one number does; a second of
  // either, or either after a fraction, is a qualifier the reader does not apply.
  void apply_scale(const WordFactor& f) {
    if (fraction_ || scales_++ > 0) v_.understood = false;
    v_.scale *= f;
  }
  void apply_percent(const WordFactor& f) {
    if (fraction_ || percents_++ > 0) v_.understood = false;
    v_.percent *= f;
  }

  bool i_bracket_after() const { return v_.last + 1 < t_.size() && t_[v_.last + 1].is_symbol() && t_[v_.last + 1].text == "("; }

  // The ")" closing the bracket opened at `open` within a few tokens.
  std::optional<size_t> closing_bracket(size_t open) const {
    for (size_t k = open + 1; k < t_.size() && k <= open + 12; ++k) {
      if (t_[k].is_symbol() && t_[k].text == "(") return std::nullopt;
      if (t_[k].is_symbol() && t_[k].text == ")") return k > open + 1 ? std::optional<size_t>(k) : std::nullopt;
    }
    return std::nullopt;
  }

  // The words of a bracket after the number that its qualifiers did not take: any word there that
  // can change what the number means ("(per unit per month, or per season)") leaves it not
  // understood, whatever else the bracket holds.
  // A bracket none of whose words the qualifiers took stays the clause's to read ("(in hundreds)"
  // after a list is its scale); only its words that change a value apart from a scale count here.
  void read_rest_of_bracket() {
    if (!bracket_close_ || v_.last >= *bracket_close_) return;
    const bool untouched = t_[v_.last].is_symbol() && t_[v_.last].text == "(";
    bool changes = false;
    for (size_t k = v_.last + 1; k < *bracket_close_; ++k) {
      const QuestionToken& tok = t_[k];
      if (tok.is_number()) changes = true;
      if (!tok.is_word()) continue;
      const ValueWord w = reader_value_word(tok.lower);
      if (untouched && w == ValueWord::Scale) continue;
      if ((w != ValueWord::Link && w != ValueWord::Unknown) || may_change_value(index_, tok.lower)) changes = true;
    }
    if (changes) v_.understood = false;
    if (untouched) --v_.last;
    else take(*bracket_close_);
  }

  // How often at i, after an amount: "twice", "three times", "3 times", each followed by a period
  // ("a day", "per week", "daily"). The count of times (0 where the word before "times" writes no
  // whole count: "several times") and the last token before the period.
  std::optional<std::pair<double, size_t>> how_often_at(size_t i) const {
    std::optional<double> n;
    size_t last = i;
    if (word_at(i)) n = times_word(t_[i].lower);
    if (!n && word_at(i + 1) && t_[i + 1].lower == "times") {
      last = i + 1;
      if (t_[i].is_number() && !t_[i].joined) n = t_[i].value;
      else if (word_at(i)) n = count_word(t_[i].lower);
      else return std::nullopt;
      if (!n || *n < 1.0 || *n != std::floor(*n) || t_[i].lower == "other") n = 0.0;
    }
    if (!n) return std::nullopt;
    const bool period = period_follows(last) || (word_at(last + 1) && period_word(t_[last + 1].lower)) ||
                        (word_at(last + 1) && (t_[last + 1].lower == "each" || t_[last + 1].lower == "every") &&
                         word_at(last + 2) && time_unit_word(t_[last + 2].lower));
    if (!period) return std::nullopt;
    return std::make_pair(*n, last);
  }

  // Whether a unit of time or a period follows the word at i: "labour hours", "per day", "a
  // night", "/day".
  bool period_follows(size_t i) const {
    const size_t j = i + 1;
    if (j < t_.size() && t_[j].is_word() && time_unit_word(t_[j].lower)) return true;
    if (j + 1 >= t_.size() || !t_[j + 1].is_word()) return false;
    const std::string& x = t_[j + 1].lower;
    const bool joins = t_[j].text == "/" || t_[j].lower == "per" || t_[j].lower == "a" || t_[j].lower == "an";
    return joins && time_unit_word(x).has_value();
  }

  // Whether a word follows i that the question goes on with: "49 annual holding cost" names the
  // next value, "1200 annually" qualifies the 1200.
  bool starts_name_after(size_t i) const {
    return i + 1 < t_.size() && t_[i + 1].is_word() && !is_connector_word(t_[i + 1].lower) && !line_break_before(i + 1);
  }

  // A line break or a tab separates values as a comma does.
  bool line_break_before(size_t i) const {
    if (i == 0 || i >= t_.size()) return false;
    const uint32_t from = t_[i - 1].end, to = t_[i].begin;
    if (to <= from || to > text_.size()) return false;
    const std::string_view gap = text_.substr(from, to - from);
    return gap.find('\n') != std::string_view::npos || gap.find('\t') != std::string_view::npos ||
           gap.find('\r') != std::string_view::npos;
  }

  // The words from i on are the name of the next value ("k = 0.5 h = 5": h is a name, not hours);
  // a connector between them ends that name ("per minute and mu = 15": mu is the name).
  bool starts_next_name(size_t i) const {
    size_t j = i;
    for (; j < t_.size() && t_[j].is_word(); ++j)
      if (j > i && is_connector_word(t_[j].lower)) return false;
    return j < t_.size() && t_[j].is_symbol() && t_[j].text == "=";
  }

  // A word that names something the model knows, or that only joins words: the number's
  // qualifiers have ended before it.
  bool names_or_joins(const std::string& w) const {
    return is_stop_word(w) || is_connector_word(w) || goes_on_with_sentence(w) || index_.idf.count(word_form(w)) != 0;
  }

  // After "of" at i, up to three words naming what a counted thing holds ("boxes of latex gloves"),
  // none a number, a unit or a word of the model: where "a", "per", "each" or "/" and a unit of
  // time follow them, where that period starts.
  std::optional<size_t> period_after_contents(size_t i) const {
    size_t j = i + 1;
    for (size_t words = 0; words < 3 && word_at(j); ++words, ++j) {
      const std::string& x = t_[j].lower;
      if (x == "a" || x == "an" || x == "per" || x == "each") break;
      if (time_unit_word(x) || period_word(x) || is_stop_word(x) || index_.idf.count(word_form(x))) return std::nullopt;
    }
    if (j == i + 1 || j + 1 >= t_.size()) return std::nullopt;
    const std::string& link = t_[j].is_symbol() ? t_[j].text : t_[j].lower;
    if (link != "a" && link != "an" && link != "per" && link != "each" && link != "/") return std::nullopt;
    if (!word_at(j + 1) || !time_unit_word(t_[j + 1].lower)) return std::nullopt;
    return j;
  }

  // Whether the word at i, right after the number or its scale ("24k cans"), is followed by "of",
  // the contents and a rate's period ("cans of paint a year", "kg of flour a day").
  bool holds_contents_at_a_rate(size_t i, size_t first_after) const {
    const bool scale_before = i == first_after + 1 && t_[first_after].is_word() && !t_[first_after].spaced &&
                              scale_word(t_[first_after].lower).has_value();
    if (i != first_after && !scale_before) return false;
    const std::string& w = t_[i].lower;
    if (is_stop_word(w) || is_connector_word(w) || time_unit_word(w) || period_word(w)) return false;
    return word_at(i + 1) && t_[i + 1].lower == "of" && period_after_contents(i + 1).has_value();
  }

  // Whether the word at i, right after the number or its scale, is a noun naming the kind of the
  // plural after it, which a rate's period follows ("2,300 filter housings a month"): a noun first
  // or a word WordNet does not know, and no unit, period, share or quantity of its own ("5 kg bags",
  // "3 more loads", "40 extra crates" say how much or how many, not which things).
  bool names_kind_of_counted(size_t i, size_t first_after) const {
    const bool scale_before = i == first_after + 1 && t_[first_after].is_word() && !t_[first_after].spaced &&
                              scale_word(t_[first_after].lower).has_value();
    if ((i != first_after && !scale_before) || !word_at(i + 1)) return false;
    const std::string& w = t_[i].lower;
    const std::string& next = t_[i + 1].lower;
    if (is_stop_word(w) || is_connector_word(w) || time_unit_word(w) || period_word(w) || scale_word(w) ||
        percent_word(w) || is_currency_word(w) || is_count_noun(w) || plural_noun(w) || unit_as_written(w) ||
        count_word(w) || ordinal_word(w))
      return false;
    if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
    const EnglishWord e = english_word(w);
    if (e.known && (!e.noun_first || e.unit || e.names_quantity || e.period || e.length_of_time || e.dimension))
      return false;
    if (!plural_noun(next) || is_stop_word(next) || is_connector_word(next) || time_unit_word(next) || period_word(next))
      return false;
    return period_follows(i + 1);
  }

  // Whether the plural noun at i, one that can measure ("cartons", "crates", "sacks"), is the noun of
  // the things the question counts: written right after another number and before a rate's period
  // ("we go through 35 cartons a day ... we hold 60 cartons"), or before the contents of the things
  // and that period ("18 crates of apples a week"). Read so, the noun counts the same things
  // wherever the question writes it after a number.
  bool counts_at_a_rate(size_t i) const {
    const std::string& w = t_[i].lower;
    auto at_a_rate = [&](size_t j) {
      return period_follows(j) || (j + 1 < t_.size() && word_at(j + 1) && t_[j + 1].lower == "of" && period_after_contents(j + 1));
    };
    // The number may carry a scale joined to it ("2.4k bolts a week").
    auto counted_by_number = [&](size_t j) {
      if (t_[j - 1].is_number()) return true;
      return j >= 2 && t_[j - 1].is_word() && !t_[j - 1].spaced && scale_word(t_[j - 1].lower).has_value() &&
             t_[j - 2].is_number();
    };
    for (size_t j = 1; j < t_.size(); ++j)
      if (t_[j].is_word() && t_[j].lower == w && counted_by_number(j) && at_a_rate(j)) return true;
    return false;
  }

  // "per year", "per 2 years", "per cent", "per unit"; false when "per" qualifies nothing here.
  bool read_per(size_t& i) {
    size_t j = i + 1;
    double count = 1.0;
    std::optional<size_t> count_at;
    if (j < t_.size() && t_[j].is_number() && !t_[j].joined) count = t_[j].value, count_at = j++;
    // "per million hours", "per thousand hours": a scale word counts the periods, also with a word of
    // what the hours are spent doing between ("per million operating hours", "flight hours").
    const size_t spent = j + 2 < t_.size() && word_at(j + 1) && !time_unit_word(t_[j + 1].lower) &&
                                 !scale_word(t_[j + 1].lower) && word_at(j + 2) && time_unit_word(t_[j + 2].lower)
                             ? 1
                             : 0;
    if (!count_at && j + 1 + spent < t_.size() && t_[j].is_word() && scale_word_in_running_text(t_[j].lower) &&
        word_at(j + 1 + spent) && time_unit_word(t_[j + 1 + spent].lower))
      if (const std::optional<WordFactor> f = scale_word(t_[j].lower)) {
        count = std::pow(10.0, f->power) * std::pow(12.0, f->dozens);
        j += 1 + spent;
      }
    // "per 8-hour shift": a period of 8 hours, named by the word after it.
    const bool joined_unit = count_at && j + 1 < t_.size() && t_[j].text == "-" && !t_[j].spaced && !t_[j + 1].spaced;
    if (joined_unit) ++j;
    if (!count_at && working_period_at(j)) {
      take(j + 1);
      i = j + 2;
      return true;
    }
    const QuestionToken* w = word_at(j);
    if (!w) return false;
    const std::string& x = w->lower;
    if (std::optional<TimeUnit> u = time_unit_word(x)) {
      set_period(*u, count);
      if (joined_unit && word_at(j + 1) && time_unit_word(t_[j + 1].lower)) ++j;
    } else if (std::optional<TimeUnit> joined = !count_at ? count_noun_time(x) : std::nullopt) {
      set_period(*joined, 1.0);  // "per unit-year": per unit and per year
    } else if (joined_unit) {
      return false;
    } else if (count_at) {
      // "1 per 20,000 cycles", "3 per 100 units": a ratio of two counts whose second is no unit of
      // time, which the reader does not form.
      v_.understood = false;
    } else if (std::optional<WordFactor> f = percent_words("per", x)) {
      apply_percent(*f);
    } else if (x == "annum") {
      set_period(TimeUnit::Year, 1.0);
    } else if (money_before() && one_named_thing(x)) {
      // "$21 per lamp": money for one of the things the question names, an amount per unit as
      // "$21 a lamp" is.
    } else if (!is_count_noun(x) && (unapplied_rate_noun(x) || !names_or_joins(x))) {
      // "per season", "per cycle", "per shift": a period that is no calendar unit, or another
      // quantity the reader does not convert.
      v_.understood = false;
      if (english_word(x).period || english_word(x).length_of_time) v_.no_calendar_period = j;
    }
    if (count_at) v_.inner_numbers.push_back(*count_at);
    take(j);
    i = j + 1;
    return true;
  }

  void read_after() {
    const bool money = money_before();
    bool abbreviation = false;  // the word before was one written short, which a point may close
    bool counted = false;       // a word said what the number counts or its unit
    // Words in a bracket right after the number qualify it as they would unbracketed ("0.5 (per
    // unit per month)"); a bracket that writes one unit alone is the clause's unit, read apart.
    const size_t bracket_open = v_.last + 1;
    // A bracket that holds a value of its own with its name ("30 (sd 8)") is none of this value's.
    if (i_bracket_after() && !unit_in_brackets_after(t_, v_.last) && !named_value_in_brackets(t_, bracket_open))
      bracket_close_ = closing_bracket(bracket_open);
    const std::optional<size_t> bracket_close = bracket_close_;
    const size_t first_after = v_.last + 1;
    for (size_t i = v_.last + 1; i < t_.size();) {
      const QuestionToken& tok = t_[i];
      if (line_break_before(i)) return;
      if (bracket_close && (i == bracket_open || i == *bracket_close)) {
        take(i);
        ++i;
        continue;
      }
      // A scale or a percent in a bracket ("100 (K)", "0.999 (%)") may be the value's or the
      // whole line's: not applied.
      // "(per cent)" is "(percent)" written in two words.
      if (bracket_close && i < *bracket_close &&
          ((tok.is_word() && (scale_word(tok.lower) || money_scale_letter(tok.lower) || percent_word(tok.lower))) ||
           (tok.is_symbol() && percent_word(tok.text)) ||
           (tok.is_word() && i + 1 < *bracket_close && word_at(i + 1) && percent_words(tok.lower, t_[i + 1].lower))))
        v_.understood = false;
      if (tok.is_symbol()) {
        if (std::optional<WordFactor> f = percent_word(tok.text)) {
          apply_percent(*f);
        } else if (is_money_subunit(tok.text)) {
          v_.understood = false;  // "45¢"
        } else if (tok.text == "-" && !tok.spaced && i == v_.last + 1 && word_at(i + 1) && !t_[i + 1].spaced &&
                   time_unit_word(t_[i + 1].lower)) {
          // "a 3-day lead time": the number is a time in the unit joined to it.
          if (v_.duration) v_.understood = false;
          v_.duration = time_unit_word(t_[i + 1].lower);
          take(i + 1);
          i += 2;
          // "a 360-day year", "a 5-day week": the count of those units in one longer period.
          if (const QuestionToken* next = word_at(i)) {
            const std::optional<TimeUnit> longer = time_unit_word(next->lower);
            if (longer && *longer != TimeUnit::Shift && *v_.duration != TimeUnit::Shift && *longer > *v_.duration &&
                utf8_length(next->lower) > 2) {
              set_period(*longer, 1.0);
              take(i);
              ++i;
            }
          }
          continue;
        } else if (tok.text == "/" && word_at(i + 1)) {
          const std::string& x = t_[i + 1].lower;
          if (std::optional<TimeUnit> u = time_unit_word(x)) set_period(*u, 1.0);
          else if (!is_count_noun(x) && (unapplied_rate_noun(x) || !names_or_joins(x))) v_.understood = false;
          take(i + 1);
          i += 2;
          continue;
        } else if (tok.text == "." && abbreviation && i + 1 < t_.size() && t_[i + 1].is_word() &&
                   !names_or_joins(t_[i + 1].lower)) {
          // "2.5 Mio. units": the point closes the abbreviation, not the sentence.
        } else {
          return;
        }
        take(i);
        ++i;
        abbreviation = false;
        continue;
      }
      if (std::optional<std::pair<double, size_t>> often = how_often_at(i)) {
        // "40 twice a day", "50 parts three times per day": the amount each time, so many times in
        // the period that follows. A word before "times" that counts nothing ("several times")
        // leaves the amount not understood.
        if (how_often_ != 1.0 || v_.period || often->first <= 0.0) v_.understood = false;
        else how_often_ = v_.times = often->first;
        if (t_[i].is_number()) v_.inner_numbers.push_back(i);
        take(often->second);
        i = often->second + 1;
        counted = true;
        continue;
      }
      if (!tok.is_word()) return;
      const std::string& w = tok.lower;
      if (starts_next_name(i)) return;
      abbreviation = false;
      // "fails 2 times per 100,000 hours": the number counts the times, so many in the stretch of
      // time that follows, as "2 failures per 100,000 hours" does.
      if (w == "times" && i == first_after && word_at(i + 1) && (t_[i + 1].lower == "per" || t_[i + 1].lower == "every") &&
          i + 2 < t_.size() && t_[i + 2].is_number()) {
        take(i);
        ++i;
        counted = true;
        continue;
      }
      if (w == "of" && (v_.counts_things || contents_of_ == i)) {
        // "90 boxes of gloves a week": what a counted thing holds, then the value's period.
        if (const std::optional<size_t> period = period_after_contents(i)) {
          for (size_t k = i; k < *period; ++k) take(k);
          i = *period;
          continue;
        }
        return;
      }
      if (w == "per") {
        if (!read_per(i)) return;
        continue;
      }
      if ((w == "in" || w == "during" || w == "for") && word_at(i + 1) && names_part_of_year(t_[i + 1].lower)) {
        // "1200 units in Q1", "in March": an amount over a part of a year whose length the reader
        // does not take as a calendar unit.
        v_.understood = false;
        v_.no_calendar_period = i + 1;
        v_.part_of_year = true;
        take(i + 1);
        return;
      }
      if (w == "a" || w == "an" || w == "each" || w == "every") {
        size_t j = i + 1;
        double count = 1.0;
        std::optional<size_t> count_at;
        if (w == "every" && j < t_.size() && t_[j].is_number() && !t_[j].joined) count = t_[j].value, count_at = j++;
        else if (std::optional<double> n = w == "every" && word_at(j) ? count_word(t_[j].lower) : std::nullopt) count = *n, ++j;
        else if (std::optional<double> o = w == "every" && word_at(j) && word_at(j + 1) && time_unit_word(t_[j + 1].lower)
                                               ? ordinal_word(t_[j].lower)
                                               : std::nullopt)
          count = *o, ++j;  // "every second year"
        if (w != "every" && working_period_at(j)) {
          take(j + 1);
          i = j + 2;
          continue;
        }
        const QuestionToken* x = word_at(j);
        std::optional<TimeUnit> u = x ? time_unit_word(x->lower) : std::nullopt;
        if (!u) {
          if (w == "each" && !count_at) {  // "50 units each"
            take(i);
            ++i;
            continue;
          }
          return;
        }
        set_period(*u, count);
        if (count_at) v_.inner_numbers.push_back(*count_at);
        take(j);
        i = j + 1;
        continue;
      }
      if (std::optional<PeriodWord> p = period_word(w); p && !starts_name_after(i)) {
        read_period_word(*p);
      } else if (std::optional<TimeUnit> d = time_unit_word(w)) {
        if (v_.duration) v_.understood = false;
        v_.duration = d;
        abbreviation = utf8_length(w) <= 4;
      } else if (std::optional<TimeUnit> summed = count_noun_time(w) ? count_noun_time(w) : work_time_joined(w)) {
        // "12,400 unit-hours": hours summed over the units, a length of time; "3,200 man-hours",
        // "900 labour-hours": hours of whose work, as "labour hours" written apart.
        if (v_.duration) v_.understood = false;
        v_.duration = summed;
      } else if (std::optional<WordFactor> s = scale_word(w)) {
        apply_scale(*s);
        abbreviation = true;
      } else if (std::optional<WordFactor> m = money_scale_letter(w)) {
        // "$2.5 M" is 2.5 million; after any other number the letter is a metre as well as a
        // million, and the reader cannot tell which ("M/M/1" after a number is a model's name).
        const bool model_name = i + 1 < t_.size() && t_[i + 1].text == "/" && !t_[i + 1].spaced;
        if (model_name) return;
        if (money) apply_scale(*m);
        else v_.understood = false;
        abbreviation = true;
      } else if (w == "p" && i + 2 < t_.size() && t_[i + 1].text == "." && !t_[i + 1].spaced && t_[i + 2].lower == "c" &&
                 !t_[i + 2].spaced) {
        apply_percent(*percent_word("pc"));  // "10 p.c.": per centum, written short
        i += 2;
        abbreviation = true;
      } else if (std::optional<WordFactor> c = percent_word(w)) {
        apply_percent(*c);
        abbreviation = true;
      } else if (std::optional<WordFactor> b = word_at(i + 1) ? percent_words(w, t_[i + 1].lower) : std::nullopt) {
        apply_percent(*b);
        take(++i);
      } else if (w == "point" || w == "points" || w == "pp") {
        // "within 4 points", "5 pp": percentage points, a percent of a share ("3 percentage points"
        // is one percent, written in two words).
        const bool after_percent = i > 0 && (percent_word(t_[i - 1].lower) || percent_word(t_[i - 1].text));
        if (!after_percent) apply_percent(*percent_word("%"));
        // The word stays among the value's words: an accuracy is written in points.
        if (w != "pp") return;
        abbreviation = true;
      } else if (is_money_subunit(w)) {
        v_.understood = false;
      } else if (is_currency_word(w) || is_count_noun(w)) {
        // says what is counted, not how much
      } else if (!counted && names_kind_of_counted(i, first_after)) {
        // "2,300 filter housings a month", "45 saline bags a day": a noun before the counted plural
        // says which of those things are counted; the plural and its period follow.
      } else if (!counted && holds_contents_at_a_rate(i, first_after)) {
        // "24,000 cans of paint a year", "40 litres of coolant a day": the word right after the
        // number is what holds or measures the contents named after "of", so many in the period
        // that follows, whatever else the word may be (a verb, a unit the reader would not apply).
        counted = true;
        contents_of_ = i + 1;
        if (!v_.duration && !v_.period && plural_noun(w) && !english_word(w).dimension && !english_word(w).unit)
          v_.counts_things = true;
      } else if (!counted && plural_noun(w) && !is_stop_word(w) && !is_connector_word(w) && period_follows(i) &&
                 !time_unit_word(t_[i + 1].lower)) {
        // "8 moves a day", "40 loads per week": a plural noun before a rate's period says what is
        // counted, though the word is a verb as well or a word of the model.
        counted = true;
      } else if (names_or_joins(w)) {
        // "2,000 cycles", "800 operations": a plural noun of the model right after the number says
        // what the number counts, in no unit of time.
        if (i == first_after && plural_noun(w) && !is_stop_word(w) && !is_connector_word(w) && w != "periods")
          v_.counts_uses = true;
        return;
      } else if (!counted && plural_noun(w) &&
                 (names_a_thing(w) || (counted_noun(w) && std::none_of(t_[i].text.begin() + 1, t_[i].text.end(),
                                                                       [](char c) { return c >= 'A' && c <= 'Z'; })))) {
        // "50 cartons", "25 bottles", "20 brackets": a plural noun naming a thing, or measuring
        // nothing, says what the number counts. A capital inside the word writes a unit's symbol
        // or name as its system does ("aAs"), no noun of running text.
        counted = true;
        if (!v_.duration && !v_.period) v_.counts_things = true;
      } else if (!counted && i == first_after && plural_noun(w) && !is_stop_word(w) && !is_connector_word(w) &&
                 !time_unit_word(w) && english_word(w).noun_first && !english_word(w).dimension && !english_word(w).unit &&
                 counts_at_a_rate(i)) {
        // "we hold 60 cartons" where the question uses "35 cartons a day": a noun that can measure
        // counts the things the question counts by it.
        counted = true;
        if (!v_.duration && !v_.period) v_.counts_things = true;
      } else if (!counted && i == first_after && plural_noun(w) && !is_stop_word(w) && !is_connector_word(w) &&
                 !time_unit_word(w) && !english_word(w).dimension && !english_word(w).unit && counted_in_question(t_, i)) {
        // "mean 520 bottles with a standard deviation of 70 bottles", "we keep 400 bolts back": a
        // plural noun the question counts at another place as well counts the same things here,
        // though the word is a verb too.
        counted = true;
        if (!v_.duration && !v_.period) v_.counts_things = true;
      } else if (!counted && i == first_after && plural_noun(w) && !is_stop_word(w) && !is_connector_word(w) &&
                 !time_unit_word(w) && english_word(w).unit && english_word(w).verb && counts_at_a_rate(i)) {
        // "we hold 60 reams" where the question uses "35 reams of paper a day": a bundle or a vessel
        // that is a measure as well (a ream, a bag, a barrel; WordNet knows each as a verb too), which
        // the question counts what it uses by, counts the stock in the same way. A measure and no
        // more ("50 tons", "300 litres") stays a unit the reader does not apply.
        counted = true;
        if (!v_.duration && !v_.period) v_.counts_things = true;
      } else if (!counted && (period_follows(i) || (word_at(i + 1) && period_word(t_[i + 1].lower))) &&
                 english_word(w).known && !english_word(w).noun_first) {
        // "40 twice a day", "40 twice daily", "3 more per week": a word that counts nothing before a
        // period changes how often, which the reader does not apply.
        v_.understood = false;
        take(i);
        return;
      } else if (!counted && period_follows(i)) {
        // "500 loaves per day", "45,000 labour hours": what is counted, or whose hours. Any other
        // word before a unit of time may say what kind of time it is ("5 quenzel days").
        counted = true;
        if (!is_work_kind(w) && i + 1 < t_.size() && t_[i + 1].is_word() && time_unit_word(t_[i + 1].lower))
          v_.kind_words.push_back(i);
      } else if (counted) {
        return;  // the sentence goes on: "36 units against a capacity of 40"
      } else if (names_nothing(w) && !may_change_value(index_, w)) {
        // A verb or an adverb that names no quantity and no unit ("100 charged by the supplier", "6
        // expressed per unit per year"): the qualifiers may go on after it.
      } else {
        // A word the reader does not know right after the number: a unit it cannot apply.
        v_.understood = false;
        take(i);
        return;
      }
      if (is_count_noun(w) && !v_.duration && !v_.period) v_.counts_things = true;
      if (is_count_noun(w) || is_currency_word(w) || v_.period || v_.duration) counted = true;
      take(i);
      ++i;
    }
  }

  // The unit the rest of the value's clause writes: in brackets right after the number ("= 2
  // (weeks)") or in its name ("lead time (in weeks) = 2", "demand per week is 40").
  void read_clause_unit() {
    auto apply = [&](const ClauseUnit& u) {
      if (u.duration) {
        if (v_.duration && *v_.duration != *u.duration) v_.understood = false;
        v_.duration = u.duration;
      }
      if (u.period) set_period(*u.period, 1.0);
    };
    if (std::optional<ClauseUnit> after = unit_in_brackets_after(t_, v_.last)) {
      apply(*after);
      take(after->last);
    }
    if (std::optional<ClauseUnit> named = unit_in_value_name(t_, v_.position)) {
      apply(*named);
      v_.name_unit = std::make_pair(named->first, named->last);
      v_.name_duration = named->duration;
      v_.name_period = named->period;
    }
  }

  // A scale or a percent written in brackets after the number or between its name and the number
  // ("= 9000 (in thousands)", "fixed cost ($000) = 9", "(in millions)", "($k)", "(x1000)", "(in
  // %)"): the reader applies neither from a bracket, so the value is not understood rather than
  // taken as its bare number. A letter alone in brackets after a name ("reference value (k)") is a
  // symbol's name.
  void read_scale_brackets() {
    if (const std::optional<size_t> close = scale_bracket_after(t_, v_.last)) {
      v_.understood = false;
      v_.scale_in_brackets = true;
      take(*close);
    }
    if (scale_in_value_name(t_, v_.position)) {
      v_.understood = false;
      v_.scale_in_brackets = true;
    }
  }

  // A bracket between a value's name and the value that writes no unit of its own: one period word
  // is the value's period ("demand (half-yearly) = 600"); any other word of time in it ("(every two
  // weeks)", "(twice-daily)") writes a period the reader does not apply. Where the bracket opens, or
  // j when there is none.
  size_t read_period_bracket(size_t j) {
    if (j < 3 || !t_[j - 1].is_symbol() || t_[j - 1].text != ")") return j;
    size_t open = j - 1;
    for (size_t n = 0; open > 0 && n < 6; ++n)
      if (t_[--open].is_symbol() && t_[open].text == "(") break;
    if (!t_[open].is_symbol() || t_[open].text != "(" || open + 2 >= j) return j;
    const size_t first = open + 1, last = j - 2;
    bool timed = false;
    for (size_t k = first; k <= last; ++k)
      if (t_[k].is_word() && (period_word(t_[k].lower) || time_unit_word(t_[k].lower) || t_[k].lower == "every")) timed = true;
    if (!timed) return j;
    if (first == last) read_period_word(period_word(t_[first].lower).value_or(PeriodWord{false}));
    else v_.understood = false;
    if (!v_.name_unit) v_.name_unit = std::make_pair(open, j - 1);
    return open;
  }

  // "monthly demand is 200", "monthly cost of goods sold 100000": a period word within the name
  // just before the number.
  void read_period_before_name() {
    size_t j = v_.position;
    while (j > 0 && links_name_to_value(t_[j - 1])) --j;
    if (j > 0) j = unit_bracket_closed_at(t_, j - 1).value_or(j);  // "annual demand (per qtr) = 1200"
    j = read_period_bracket(j);
    // The words joining a name to its things ("for the") are the name's reach, not its words.
    size_t joining = 0;
    for (size_t n = 0; j > 0 && n < 6 + joining && t_[j - 1].is_word(); ++n, --j) {
      const std::string& w = t_[j - 1].lower;
      // "of" inside a name of several words ("monthly cost of goods sold") is the name's own.
      const bool inner_of = w == "of" && j >= 2 && t_[j - 2].is_word() && !is_stop_word(t_[j - 2].lower) &&
                            !is_connector_word(t_[j - 2].lower);
      if (inner_of) continue;
      // "weekly demand for hinges", "daily usage of our resin": the name goes on before the things
      // it is for.
      if (joins_name_to_its_things(t_, j - 1)) {
        ++joining;
        continue;
      }
      if (is_stop_word(w) || is_connector_word(w)) break;
      // Every period word of the name counts: "monthly annual demand" says two periods, and so
      // does one joined to another word ("monthly-average demand").
      if (std::optional<PeriodWord> p = period_word(w)) read_period_word(*p);
      else if (std::optional<JoinedPeriod> jp = joined_period_word(w)) read_period_word(*period_word(jp->period));
    }
  }

  // "cost of goods sold last year was $4.2M": a count over the one period its clause names, a month,
  // a quarter or a year, which convert by the calendar. Over a day, a week or a shift ("last week we
  // produced 2,900") how many working days make it is not said: the amount is one of that period,
  // which converts into no other unit. Over several periods ("the last 5 weeks") the number is a
  // total: not understood.
  void read_clause_period() {
    if (v_.period || v_.duration) return;
    if (std::optional<ClausePeriod> c = period_opening_clause(t_, v_.position)) {
      const bool calendar = c->unit == TimeUnit::Month || c->unit == TimeUnit::Quarter || c->unit == TimeUnit::Year;
      // "Each day we sample 200": said for each period, as "200 each day" is.
      if (c->one && (calendar || c->each)) {
        set_period(c->unit, 1.0);
      } else if (c->one && (c->unit == TimeUnit::Day || c->unit == TimeUnit::Week || c->unit == TimeUnit::Shift)) {
        set_period(c->unit, 1.0);
        v_.period_of_clause = true;
      } else {
        v_.understood = false;
      }
    } else if (periods_closing_clause(t_, v_.position)) {
      v_.understood = false;
    } else if (counted_over_clock_hour(t_, v_.position, v_.last)) {
      // "Monday 9-10am we expect 240 calls", "180 calls that hour": a count made over one hour of
      // the clock.
      set_period(TimeUnit::Hour, 1.0);
    } else if (std::optional<TimeUnit> u = one_period_after_value(t_, v_.last); u && states_a_rate_period(t_)) {
      // "we made 3,000 bricks last month": the amount of that one period, which the question's other
      // values of that period match; how many of it make one of another period is not said.
      set_period(*u, 1.0);
      v_.period_of_clause = true;
    }
  }

  // A time or a rate by the words of the number's name and by its qualifiers: "mean service time
  // 2" is a time, "arrival rate 2" and "demand per time unit = 2" are rates.
  void read_sense() {
    std::vector<std::string> name;  // in question order
    size_t j = v_.position;
    while (j > 0 && links_name_to_value(t_[j - 1])) --j;
    if (j > 0) j = unit_bracket_closed_at(t_, j - 1).value_or(j);  // "annual demand (per qtr) = 1200"
    for (; j > 0 && name.size() < 6; --j) {
      const QuestionToken& tok = t_[j - 1];
      if (!tok.is_word()) break;
      if (tok.lower == "and") break;
      std::vector<std::string> pieces = letter_words(tok.lower);
      name.insert(name.begin(), pieces.begin(), pieces.end());
    }
    bool time = false, rate = false;
    for (size_t k = 0; k < name.size(); ++k) {
      const std::string w = word_form(name[k]);
      const bool after_per = k > 0 && name[k - 1] == "per";
      if (w == "rate" || (after_per && (w == "time" || time_unit_word(name[k])))) rate = true;
      else if (w == "time" || w == "duration" || w == "mtbf" || w == "mttr" || w == "interarrival") time = true;
    }
    if (v_.duration && !v_.period) v_.sense = ValueSense::Time;
    else if (v_.period && !v_.duration) v_.sense = ValueSense::Rate;
    else if (time != rate) v_.sense = time ? ValueSense::Time : ValueSense::Rate;
    else if (!v_.period && after_verb_of_length()) v_.sense = ValueSense::Time;
  }

  // "service takes 5", "a repair lasted about 3 on average": a verb of length before the number,
  // with at most an approximation or "an average of" between, says the number is a length of time.
  bool after_verb_of_length() const {
    static constexpr std::array<std::string_view, 10> kBetween = {"about", "around", "roughly", "approximately", "nearly",
                                                                  "almost", "an",    "average", "of",            "just"};
    for (size_t k = v_.position, seen = 0; k > 0 && seen < 4; --k, ++seen) {
      const QuestionToken& tok = t_[k - 1];
      if (!tok.is_word()) return false;
      for (const std::string& base : verb_bases(tok.lower))
        if ((base == "take" || base == "last") && base != tok.lower) return true;
      if (std::find(kBetween.begin(), kBetween.end(), tok.lower) == kBetween.end()) return false;
    }
    return false;
  }

  const Tokens& t_;
  std::string_view text_;  // the normalised question the tokens' spans point into
  const ReaderIndex& index_;
  QualifiedValue v_;
  bool fraction_ = false;  // the number is written as a fraction
  int scales_ = 0;         // scale words the number carries, in its own text or after it
  int percents_ = 0;
  double how_often_ = 1.0;  // times the amount comes in each period ("twice a day": 2)
  std::optional<size_t> bracket_close_;  // a bracket right after the number read as its qualifiers
  std::optional<size_t> contents_of_;    // the "of" before what a holder or measure holds ("cans of paint")
};

// "per year", "in a year", "the year": a period, not a count of its units.
bool names_a_period_before(std::string_view w) {
  return w == "per" || w == "a" || w == "an" || w == "the" || w == "each" || w == "every" || w == "in";
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::optional<TimeUnit> period_adjective(std::string_view w) {
  const std::optional<PeriodWord> p = period_word(w);
  if (!p || !p->clear || p->count != 1.0) return std::nullopt;
  return p->unit;
}

std::optional<double> time_ratio(TimeUnit from, TimeUnit to) {
  if (from == to) return 1.0;
  if (auto a = seconds_in(from), b = seconds_in(to); a && b) return *a / *b;
  if (auto a = months_in(from), b = months_in(to); a && b) return *a / *b;
  return std::nullopt;
}

const char* time_unit_name(TimeUnit u) {
  switch (u) {
    case TimeUnit::Second: return "second";
    case TimeUnit::Minute: return "minute";
    case TimeUnit::Hour: return "hour";
    case TimeUnit::Day: return "day";
    case TimeUnit::Week: return "week";
    case TimeUnit::Fortnight: return "fortnight";
    case TimeUnit::Month: return "month";
    case TimeUnit::Quarter: return "quarter";
    case TimeUnit::Year: return "year";
    case TimeUnit::Shift: return "shift";
  }
  return "";
}

std::vector<QualifiedValue> read_qualified_values(const Tokens& tokens, std::string_view text, const ReaderIndex& index) {
  std::vector<QualifiedValue> out;
  std::vector<bool> inner(tokens.size(), false);
  for (size_t p = 0; p < tokens.size(); ++p) {
    if (!tokens[p].is_number() || inner[p] || bracketed_scale_zeros(tokens, p)) continue;
    size_t last = p;
    if (tokens[p].joined) {
      // Only a run that writes one number in whole groups of three is a number with qualifiers;
      // the pieces of any other are no value of their own.
      const QuestionToken& a = tokens[p];
      if (a.begin != a.run_begin || std::isnan(a.run_value)) continue;
      while (last + 2 < tokens.size() && tokens[last + 2].joined && tokens[last + 2].run_begin == a.run_begin) last += 2;
      if (tokens[last].end != a.run_end) continue;
    }
    out.push_back(QualifierReader(tokens, text, index, p, last).read());
    for (size_t k : out.back().inner_numbers) inner[k] = true;
    p = last;
  }
  keep_over_days(tokens, out);
  return out;
}

namespace {

// Words of an input's meaning or symbol that make it a share or a ratio of something: words that
// begin with one of these ("reliabilities", "weights"), not words that hold one ("operating" is no
// rating).
bool takes_share_by_words(const std::string& meaning, const std::string& symbol) {
  static const std::string_view kShareWords[] = {"share",     "reliabilit", "yield",    "smoothing", "rating",
                                                 "allowance", "factor",     "accuracy", "confidence", "proportion",
                                                 "weight",    "mix"};
  std::vector<std::string> words = letter_words(meaning);
  for (std::string& w : letter_words(symbol)) words.push_back(std::move(w));
  return std::any_of(words.begin(), words.end(), [](const std::string& word) {
    return std::any_of(std::begin(kShareWords), std::end(kShareWords),
                       [&](std::string_view w) { return word.rfind(w, 0) == 0; });
  });
}

InputTiming read_input_timing(const ProcedureInput& input) {
  InputTiming t;
  const std::string m = lower_text(input.meaning);
  const std::string s = lower_text(input.symbol);
  const bool decimal = contains(m, "decimal") || contains(m, "fraction") || contains(m, "probability");
  t.percent_meaning = contains(m, "percent");
  t.takes_share = decimal || t.percent_meaning || takes_share_by_words(m, s);
  t.is_rate = !decimal && (contains(s, "rate") || contains(m, " rate"));
  // A life ("characteristic life", the scale of a Weibull law) and a failure-free time are lengths
  // of time as well.
  const std::vector<std::string> words = letter_words(m);
  const bool a_life = std::find(words.begin(), words.end(), "life") != words.end() || contains(m, "failure-free time");
  t.is_time = !t.is_rate && !decimal &&
              (contains(s, "time") || s == "mtbf" || s == "mttr" || m.rfind("mean time", 0) == 0 || contains(m, "due date") ||
               contains(m, "periods") || contains(s, "period") || a_life);
  // The unit or period the meaning states, unless it only gives one for example ("per day, say").
  if (!contains(m, "say")) {
    for (size_t k = 0; k < words.size() && !t.unit; ++k) {
      std::optional<TimeUnit> u = period_adjective(words[k]);
      if (!u && k > 0 && (words[k - 1] == "per" || words[k - 1] == "a")) u = time_unit_word(words[k]);
      // "(second)" after "machine 2" is the ordinal, not the unit.
      if (!u && contains(m, "(" + words[k] + ")") && words[k].size() > 2 && words[k] != "second")
        u = time_unit_word(words[k]);
      t.unit = u;
    }
  }
  for (size_t k = 0; k < words.size(); ++k)
    if (std::optional<TimeUnit> u = time_unit_word(words[k]); u && words[k].size() > 2 && (k == 0 || !names_a_period_before(words[k - 1])))
      t.own_counts.push_back(*u);
  // A capacity, an output or a demand is an amount per period, whatever words its meaning uses.
  const bool per_period_amount = contains(m, "capacity") || contains(m, "output") || contains(m, "throughput") ||
                                 contains(m, "demand") || contains(m, "production") || contains(m, "volume");
  t.amount_per_period = per_period_amount;
  t.any_unit = !t.unit && !decimal &&
               (t.is_time || t.is_rate || contains(m, "period") || contains(m, "time unit") || per_period_amount);
  t.time_per_period = t.is_time && contains(m, "per period");
  t.deviation = contains(m, "standard deviation") && !t.is_time;
  return t;
}

}  // namespace

// The timing of an input is asked for every stated value and every question: each input's is read
// once a process.
const InputTiming& input_timing(const ProcedureInput& input) {
  static KeepOnceByTwo<InputTiming> known;
  return known.of(input.meaning, input.symbol, [&] { return read_input_timing(input); });
}

namespace {

// How many of `from` make one `to`, exactly, when the two convert exactly.
std::optional<mpq_class> exact_time_ratio(TimeUnit from, TimeUnit to) {
  if (from == to) return mpq_class(1);
  if (auto a = seconds_in(from), b = seconds_in(to); a && b) return mpq_class(*a) / mpq_class(*b);
  if (auto a = months_in(from), b = months_in(to); a && b) return mpq_class(*a) / mpq_class(*b);
  return std::nullopt;
}

// The units of the value's period, exactly: "every 3 days" is 3, "twice a day" one half.
std::optional<mpq_class> exact_period_count(const QualifiedValue& v) {
  if (v.times == 1.0) return fraction_from_text(v.period_count);
  const double written = v.period_count * v.times;
  const double whole = std::round(written);
  const std::optional<mpq_class> each = fraction_from_text(std::fabs(written - whole) <= 1e-9 ? whole : written);
  const std::optional<mpq_class> times = fraction_from_text(v.times);
  if (!each || !times) return std::nullopt;
  return *each / *times;
}

}  // namespace

// The number as written times its scale and percent words, exactly: the digits as written, not
// the double they round to ("2.3 lakh" is 230000, not 2.3 * 1e5). Nothing for a number no double
// holds (then it is placed as it reads).
std::string exact_number_text(const mpq_class& x) {
  if (x.get_den() == 1) return x.get_num().get_str();
  return float_repr(mpq_nearest_double(x));
}

std::optional<mpq_class> exact_stated(const QualifiedValue& v, bool take_percent) {
  std::optional<mpq_class> x = decimal_literal_value(v.number_text);
  if (!x) x = fraction_literal_value(v.number_text);
  if (!x) x = fraction_from_text(v.number);
  if (!x) return std::nullopt;
  if (!v.scale.is_one()) *x *= word_factor_value(v.scale);
  if (take_percent && !v.percent.is_one()) *x *= word_factor_value(v.percent);
  return x;
}

std::optional<ValueFit> fit_stated_value(const QualifiedValue& v, const ProcedureInput& input) {
  if (!v.understood) return std::nullopt;
  const InputTiming& t = input_timing(input);
  // "MTBF of 2,000 cycles" is no MTBF in hours.
  if (v.counts_uses && !v.duration && t.is_time && t.unit) return std::nullopt;
  if (v.sense == ValueSense::Time && t.is_rate) return std::nullopt;
  if (v.counts_things && !v.duration && t.is_time) return std::nullopt;
  if (v.sense == ValueSense::Rate && t.is_time) return std::nullopt;
  // "variable cost 60%", "safety stock 10%": a percent of what, the input does not say.
  if (!v.percent.is_one() && (!t.takes_share || t.is_rate || t.is_time)) return std::nullopt;
  // The value is the exact number times every factor its words give, rounded to a double once.
  const std::optional<mpq_class> x = exact_stated(v, !t.percent_meaning);
  auto fit = [&](const mpq_class& factor, std::optional<TimeUnit> free_unit) {
    if (!x) return ValueFit{v.number, free_unit, std::nullopt, std::nullopt};
    // Every factor is positive: a zero keeps the sign written ("-0 k" is -0, as in a field).
    const double rounded = mpq_nearest_double(*x * factor);
    return ValueFit{rounded == 0.0 ? std::copysign(0.0, v.number) : rounded, free_unit, std::nullopt, std::nullopt};
  };
  // A conversion between two units is named in the reading.
  auto converted = [](ValueFit f, TimeUnit from, TimeUnit to) {
    if (from != to) f.converted = {from, to};
    return f;
  };
  auto per_count = [&](ValueFit f, const mpq_class& count, TimeUnit unit) {
    if (count != 1) f.per_count = {v.period_count, unit};
    return f;
  };
  const std::optional<TimeUnit>& d = v.duration;
  const std::optional<TimeUnit>& p = v.period;
  if (!d && !p) return fit(1, std::nullopt);
  if (d && !p) {
    if (std::find(t.own_counts.begin(), t.own_counts.end(), *d) != t.own_counts.end()) return fit(1, std::nullopt);
    if (!t.is_time) return std::nullopt;
    if (t.unit) {
      std::optional<mpq_class> r = exact_time_ratio(*d, *t.unit);
      if (!r) return std::nullopt;
      return converted(fit(*r, std::nullopt), *d, *t.unit);
    }
    // A time per period takes its own unit of time; its period is the one that binds. A count of
    // shifts says how many, not how long: it is no time until their length is stated.
    if (t.time_per_period) return *d == TimeUnit::Shift ? std::nullopt : std::optional<ValueFit>(fit(1, std::nullopt));
    if (t.any_unit) return fit(1, d);
    return std::nullopt;
  }
  if (p && !d) {
    if (t.is_time) return std::nullopt;
    if (v.period_of_clause && t.unit && *t.unit != *p) return std::nullopt;
    // A working day or week is no calendar unit: it goes as written into an input counted in it.
    if (v.working_period) {
      if (t.unit != *p) return std::nullopt;
      return fit(1, std::nullopt);
    }
    // "per 0 years" is no rate.
    const std::optional<mpq_class> count = exact_period_count(v);
    if (!count || sgn(*count) <= 0) return std::nullopt;
    // A standard deviation per 2 weeks is not twice or half one per week: that would take the weeks
    // as independent (or as one), which the question does not say. It fits as written, with its
    // count, which the question's one unit of time then refuses, saying why.
    if (t.deviation && *count != 1) return per_count(fit(1, p), *count, *p);
    // Nor is one per day converted into an input's own week.
    if (t.deviation && t.unit && *t.unit != *p) return std::nullopt;
    if (t.unit) {
      // x per p is x * (how many p make one unit) per unit.
      std::optional<mpq_class> r = exact_time_ratio(*t.unit, *p);
      if (!r) return std::nullopt;
      return per_count(converted(fit(*r / *count, std::nullopt), *p, *t.unit), *count, *p);
    }
    if (t.any_unit) return per_count(fit(1 / *count, p), *count, *p);
    return std::nullopt;
  }
  // A time per period ("480 minutes per shift"): only an input of a time available per period in
  // any unit takes it, and the period is what binds it to the question's other values. A length of
  // time has no period: "a lead time of 7 days every two years" is none.
  // A time per several units ("28,800 seconds per 24 hours") is that time over as many of them.
  if (t.is_time && t.any_unit && t.time_per_period) {
    const std::optional<mpq_class> count = exact_period_count(v);
    if (!count || sgn(*count) <= 0) return std::nullopt;
    return per_count(fit(1 / *count, p), *count, *p);
  }
  // "a 360-day year", "5 days a week": a count of days in one year where the input counts the days
  // of the year (its meaning names both units).
  const bool counts_days = std::find(t.own_counts.begin(), t.own_counts.end(), *d) != t.own_counts.end();
  if (v.period_count == 1.0 && *p > *d && counts_days)
    for (const std::string& w : model_text_forms(input.meaning, ' '))
      if (time_unit_word(w) == *p) return fit(1, std::nullopt);
  return std::nullopt;
}

}  // namespace qz::ask
