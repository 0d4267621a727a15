// The words of a value's clause that the reader does not know.
#include "ask/clause_words.h"

#include "ask/calendar_range.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "ask/counted_in_question.h"
#include "ask/joined_function_words.h"
#include "ask/inflected_words.h"
#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/one_measure_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/run_together_word.h"
#include "ask/stated.h"
#include "ask/time_of_day_label.h"
#include "ask/verb_position.h"
#include "ask/words_naming_no_value.h"
#include "ask/words.h"
#include "lib/excerpt.h"
#include "lib/number_words.h"
#include "lib/unicode.h"
#include "units/dimension.h"

namespace qz::ask {

namespace {

// The most words looked at on each side of a value.
constexpr size_t kClauseReach = 12;

bool ends_clause(const QuestionToken& t) {
  if (t.is_number()) return true;
  if (t.is_symbol())
    return t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" || t.text == "(" ||
           t.text == ")";
  return t.is_word() && (t.lower == "and" || t.lower == "with" || t.lower == "where" || t.lower == "given" ||
                         t.lower == "if" || t.lower == "when" || t.lower == "while" || t.lower == "but");
}

// Words that say what a user wants, knows or takes a value to be, beside any value: "we want a 90%
// service level", "demand is expected to be 40", "a lead time estimated at 3 days".
bool is_framing_word(std::string_view w) {
  static const std::unordered_set<std::string_view> kWords = {
      "want",     "wants",     "wanted",    "wish",      "like",      "need",      "needs",     "needed",
      "require",  "requires",  "required",  "desire",    "desired",   "aim",       "aims",      "target",
      "targeted", "goal",      "expect",    "expects",   "expected",  "estimate",  "estimated", "assumed",
      "known",    "observed",  "measured",  "recorded",  "found",     "say",       "says",      "said",
      "exactly",  "roughly",   "nearly",    "almost",    "approx",    "approximately", "around", "currently",
      "usually",  "typically", "normally",  "still",     "now",       "being",     "become",    "becomes",
      "equal",    "equals",    "set",       "fixed",     "take",      "takes",     "taking",    "keep",
      "keeps",    "make",      "makes",     "made",      "get",       "gets",      "see",       "same",
      "other",    "another",   "first",     "last",      "next",      "new",       "current",   "respectively"};
  return kWords.count(w) != 0;
}

// A word that is no doubt beside a value: one the reader has a meaning for (a word of the model's
// texts, a function word, a unit, a period, a count, a scale, a share or a currency), or, unless
// `strict`, an English word that cannot change what a value means ("holds", "supplier"). A word of
// one letter, a word with a digit and a word in capitals are symbols or names ("c", "x1", "MTBF"),
// not words of a clause.
bool known_piece(const ReaderIndex& index, std::string_view w, bool strict) {
  if (w.empty() || utf8_length(w) < 2) return true;
  if (std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  if (is_framing_word(w) || is_stop_word(w) || is_connector_word(w) || is_opening_word(w) || is_request_word(w) || is_list_word(w) ||
      is_operation_word(w) || is_negation_word(w))
    return true;
  if (time_unit_word(w) || period_word(w) || count_word(w) || ordinal_word(w) || scale_word(w) ||
      money_scale_letter(w) || percent_word(w) || is_currency_word(w) || is_money_subunit(w))
    return true;
  // A plural naming the listed values ("values", "figures") says they are values, as the singular does.
  if (is_list_word(word_form(w))) return true;
  // So does a participle of the model's own term ("backordered", "serving" of service).
  // So does a word of known pieces none of which measures ("toolroom", "resequenced").
  if (!strict)
    return !may_change_value(index, w) || participle_of_model_word(index, w) || written_of_pieces_naming_no_measure(w);
  const std::string form = word_form(w);
  return index.idf.count(form) != 0 || index.idf.count(std::string(w)) != 0;
}

// Whether a word after a number is a unit of measure that is no unit of time, no money, no scale
// and no share: a unit GNU units defines and WordNet names a measure by ("metres", "litres",
// "kilos", "yards"), not a material or a made thing that GNU units also defines ("bag", "candle").
bool measuring_unit_word(const QuestionToken& word) {
  if (!word.is_word()) return false;
  const std::string w = without_apostrophes(word.lower);
  const ValueWord r = reader_value_word(w);
  if (time_unit_word(w) || (r != ValueWord::Unknown && r != ValueWord::Unit)) return false;
  const EnglishWord e = english_word(w);
  return e.unit && e.names_quantity && !e.material;
}

// Whether a value of the question is written in a unit of length, area, volume or mass ("300
// metres", "5 square metres", "900 litres", "40 kg"): the question then measures what it is about
// rather than counting it, and a material or a made thing beside a value may be what is measured.
bool measures_length_or_mass(const Tokens& tokens) {
  for (size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (!tokens[k].is_number()) continue;
    if (const std::optional<UnitReading> unit = read_unit_after(tokens, k)) {
      const DimensionVector& d = unit->quantity.dim;
      if (d.c[kDimLength].num != 0 || d.c[kDimMass].num != 0) return true;
    }
    // The unit right after the number, or after one word saying its kind ("square metres").
    if (measuring_unit_word(tokens[k + 1]) || (k + 2 < tokens.size() && measuring_unit_word(tokens[k + 2])))
      return true;
  }
  return false;
}

// Whether the question counts what it is about rather than measuring it in length or mass: the
// question is looked through when a word first asks it, as few words do.
class CountsWhatItIsAbout {
 public:
  explicit CountsWhatItIsAbout(const Tokens& tokens) : tokens_(&tokens) {}
  // Asked of no question: counts nothing.
  CountsWhatItIsAbout() : known_(true) {}

  bool operator()() const {
    if (!known_) {
      counts_ = !measures_length_or_mass(*tokens_);
      known_ = true;
    }
    return counts_;
  }

 private:
  const Tokens* tokens_ = nullptr;
  mutable bool known_ = false;
  mutable bool counts_ = false;
};

// A material or a made thing ("$14 in wood", "storing a bag for a year", "per roll of fabric") says
// what the money is spent on or what is counted, though a later sense of its noun is a measure (a
// bagful); in a question that counts what it is about rather than measuring it in length or mass.
bool counted_material(const QuestionToken& word, const CountsWhatItIsAbout& counts) {
  return english_word(without_apostrophes(without_possessive(word.lower))).material && counts();
}

// Whether the word at k follows a word making it the period of a rate ("per", "a", "every").
bool after_rate_word(const Tokens& tokens, size_t k) {
  static constexpr std::array<std::string_view, 5> kRate = {"per", "a", "an", "every", "each"};
  return k > 0 && tokens[k - 1].is_word() && std::find(kRate.begin(), kRate.end(), tokens[k - 1].lower) != kRate.end();
}

// Whether the word at k is a day of the week or a month written by its calendar name, with its
// capital ("Saturday demand", "over the last four Sundays", "Jan 120"): it says which day or month a
// value is of, as a label, and scales nothing. After a word making it the period of a rate ("40 every
// Saturday", "300 per Monday", "40 a Saturday") it is what the value is per, and stays unknown.
bool calendar_label(const Tokens& tokens, size_t k) {
  const QuestionToken& t = tokens[k];
  if (t.is_word() && calendar_range_word(t.lower)) return !after_rate_word(tokens, k);  // "mar-aug demand: ..."
  if (!t.is_word() || t.text.empty() || t.text[0] < 'A' || t.text[0] > 'Z' || !calendar_name(t.lower)) return false;
  return !after_rate_word(tokens, k);
}

// Whether the word at k is a proper name written inside a sentence ("the Harwick line", "at the
// Dunmore plant"): a capital and then small letters, on a word that neither WordNet nor GNU units
// knows and none of the reader's tables holds, and not the first word of its sentence. It names which
// plant, firm or machine a value is of, not what the value measures. Where a unit would stand, right
// after a number or a word making a rate ("6 Quenzels", "1200 per Quenzel"), a name may be what the
// value is counted in, and stays unknown.
bool proper_name(const Tokens& tokens, size_t k) {
  const QuestionToken& t = tokens[k];
  if (!t.is_word() || t.text.empty() || t.text[0] < 'A' || t.text[0] > 'Z' || k == 0) return false;
  const QuestionToken& before = tokens[k - 1];
  if (before.is_number()) return false;
  if (before.is_symbol() && before.text != "," && before.text != "(") return false;
  if (after_rate_word(tokens, k)) return false;
  const std::string w = without_apostrophes(without_possessive(t.lower));
  const EnglishWord e = english_word(w);
  return !e.known && !e.unit && reader_value_word(w) == ValueWord::Unknown;
}

// Words between a number and its unit of time say what kind of time it is ("5 working days"), so
// they are read `strict`ly: any word the reader has no meaning for is a doubt there.
bool known_word(const Tokens& tokens, const ReaderIndex& index, size_t k, const CountsWhatItIsAbout& counts,
                bool strict = false) {
  const QuestionToken& t = tokens[k];
  if (!t.is_word() || is_capitals_word(t)) return true;
  // A verb of doing says what is done with what a value counts ("we sent out 405").
  if (verb_of_doing(tokens, k)) return true;
  if (counted_material(t, counts)) return true;
  // A noun the question counts ("7,200 cartons") names the same things beside a value.
  if (!strict && counted_in_question(tokens, k)) return true;
  if (calendar_label(tokens, k)) return true;
  if (!strict && proper_name(tokens, k)) return true;
  if (k > 0 && read_unit_after(tokens, k - 1)) return true;
  if (names_no_value(tokens, k, nullptr)) return true;
  if (joined_function_words(t.lower) || the_one_measure_unit(tokens, k)) return true;
  // A possessive says whose the value is: the word it is written on is the one to know.
  const std::string w = without_apostrophes(without_possessive(t.lower));
  if (known_piece(index, w, strict)) return true;
  // "3-day", "re-order": known when each piece is.
  if (w.find('-') == std::string::npos) return false;
  size_t from = 0;
  for (;;) {
    const size_t at = w.find('-', from);
    const std::string_view piece = std::string_view(w).substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!known_piece(index, piece, strict)) return false;
    if (at == std::string::npos) return true;
    from = at + 1;
  }
}

// Whether the word at k is written before a noun naming a thing one counts or points at, in the
// thing's name ("Christmas hams", "café tables"): it says which things, not what a value is per.
// A word of the reader's own tables stays what it is ("monthly trucks").
bool names_the_thing_after(const Tokens& tokens, size_t k) {
  if (k + 1 >= tokens.size() || !tokens[k + 1].is_word()) return false;
  const std::string w = without_apostrophes(tokens[k].lower);
  return reader_value_word(w) == ValueWord::Unknown && !english_word(w).unit &&
         names_a_thing(without_apostrophes(tokens[k + 1].lower));
}

// Whether the word at k is a thing one counts written right after "per" ("7 scratches per door",
// "2 errors per invoice"): the value is a count per such thing, the unit it is counted in.
bool counted_per_thing(const Tokens& tokens, size_t k) {
  return k > 0 && tokens[k - 1].is_word() && tokens[k - 1].lower == "per" &&
         names_a_thing(without_apostrophes(tokens[k].lower));
}

void doubt_word(std::vector<std::string>& doubts, const Tokens& tokens, size_t k) {
  std::string text = unknown_clause_word_doubt(tokens[k]);
  if (std::find(doubts.begin(), doubts.end(), text) == doubts.end()) doubts.push_back(std::move(text));
}

}  // namespace

std::string unknown_clause_word_doubt(const QuestionToken& word) {
  return "'" + message_excerpt(word.text) + "' beside a value is a word this reader does not know";
}

std::vector<std::string> unknown_clause_words(const Tokens& t, const ReaderIndex& index, size_t first, size_t last,
                                              const std::vector<size_t>& within, bool timed) {
  std::vector<std::string> doubts;
  const CountsWhatItIsAbout counts(t);
  auto says_when = [&](size_t k) { return timed && period_label(t, k); };
  for (size_t k = first, n = 0; k > 0 && n < kClauseReach; ++n) {
    --k;
    if (t[k].is_symbol() && t[k].text == ")") {
      // A bracket between the name and the value is the name's: "fixed cost (per vurnish) = 9".
      size_t open = k;
      while (open > 0 && k - open < kClauseReach && !(t[open].is_symbol() && t[open].text == "(")) --open;
      if (!t[open].is_symbol() || t[open].text != "(") break;
      for (size_t j = open + 1; j < k; ++j)
        if (!known_word(t, index, j, counts)) doubt_word(doubts, t, j);
      k = open;
      continue;
    }
    if (ends_clause(t[k])) break;
    if (!known_word(t, index, k, counts) && !names_the_thing_after(t, k) && !says_when(k)) doubt_word(doubts, t, k);
  }
  for (size_t k : within)
    if (!known_word(t, index, k, CountsWhatItIsAbout(), true)) doubt_word(doubts, t, k);
  // The next word stands where a unit would; not after a value that ends in its unit of time ("12
  // minutes inside": the word says where the time is spent).
  bool unit_slot = !(t[last].is_word() && time_unit_word(t[last].lower));
  for (size_t k = last + 1, n = 0; k < t.size() && n < kClauseReach; ++k, ++n) {
    if (ends_clause(t[k])) {
      // A bracket right after the value is its clause too: "= 6 (quenzel days)".
      if (k == last + 1 && t[k].is_symbol() && t[k].text == "(")
        for (size_t j = k + 1, m = 0; j < t.size() && m < kClauseReach && !(t[j].is_symbol() && t[j].text == ")"); ++j, ++m)
          if (!known_word(t, index, j, counts)) doubt_word(doubts, t, j);
      break;
    }
    const bool slot = unit_slot && t[k].is_word();
    unit_slot = slot && (t[k].lower == "at" || t[k].lower == "in" || t[k].lower == "per" || t[k].lower == "of");
    if (says_when(k)) continue;
    if (!known_word(t, index, k, counts)) {
      doubt_word(doubts, t, k);
    } else if (slot && !unit_slot && !known_word(t, index, k, counts, true) &&
               english_word(without_apostrophes(t[k].lower)).noun_first && !counted_per_thing(t, k) &&
               !counted_in_question(t, k)) {
      // Where a unit would stand, right after the value or after "at", "in", "per" or "of", a noun
      // the reader has no meaning for says what the value is counted in or valued at ("$200,000 at
      // retail"): a doubt, where a verb is none, and where a material or a made thing is none either
      // ("$14 in wood", "per roll of fabric": what the money buys or what is counted).
      doubt_word(doubts, t, k);
    }
  }
  return doubts;
}

}  // namespace qz::ask
