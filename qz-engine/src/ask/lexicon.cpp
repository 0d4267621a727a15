// The reader's lexicon: the English words from WordNet and GNU units, and the reader's own tables.
#include "ask/lexicon.h"

#include "ask/act_nouns.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "ask/bounds.h"
#include "ask/flat_word_map.h"
#include "ask/money_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "embed/embedded.h"
#include "lib/number_words.h"
#include "lib/unicode.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

namespace qz::ask {

namespace {

// These bits hold what the lexicon knows of a word, one bit for each letter of its line in the
// embedded extract. english() parses the extract once into hash maps, flags_of looks up one
// spelling, and english_word joins the bits of a word with those of its base forms. The predicates
// further down combine that result with reader_value_word, which asks the reader's own tables.
// Because the bits are joined with "or", each must stay a separate power of two. kNoun, kDivides
// and kEquates have no field in EnglishWord and are tested on the flags directly.
enum : uint32_t {
  kKnown = 1,
  kNounFirst = 2,
  kQuantity = 4,
  kAnyQuantity = 8,
  kPeriod = 16,
  kPeriodAdjective = 32,
  kUnit = 64,
  kLengthOfTime = 128,
  kThing = 256,
  kPerson = 512,
  kVerb = 1024,
  kDistribution = 2048,
  kNoun = 4096,
  kDimension = 8192,
  kFactor = 16384,
  kDivides = 32768,
  kAdverb = 65536,
  kEquates = 131072,
  kMaterial = 262144,
  kGroup = 524288,
};

// The string_view values point into the embedded text and are not copies, so that text has to live
// as long as this table, which is static.
struct English {
  FlatWordMap<uint32_t> words;
  FlatWordMap<std::string_view> irregular;   // "geese" -> "goose"
  FlatWordMap<std::string_view> verb_nouns;  // "sell" -> "selling", space-separated
  FlatWordMap<bool> act_nouns;                // "selling", "analysis": each noun of verb_nouns
};

// The embedded extract, one line a word: "word letters" or "=form base".
const English& english() {
  // Built on the first call and constant afterwards; the language makes the initialisation of a
  // local static run once even when threads race for it.
  static const English kEnglish = [] {
    English e;
    const std::string_view text = embedded("ask/lexicon.txt").value_or(std::string_view());
    e.words.reserve(100000);
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find('\n', at);
      // A last line with no newline runs to the end of the text; "at" then passes the size and the
      // loop stops.
      if (end == std::string_view::npos) end = text.size();
      const std::string_view line = text.substr(at, end - at);
      at = end + 1;
      const size_t space = line.find(' ');
      // Blank lines and lines without a space are skipped here, so line[0] below exists.
      if (space == std::string_view::npos) continue;
      // A third kind of line gives a verb and its nouns. In "+sell selling" the space is at 5, so
      // the key is the 4 letters from 1, "sell", and the rest, from 6, is the noun list. Each noun
      // is also entered by itself for names_an_act.
      if (line[0] == '+') {
        e.verb_nouns.emplace(line.substr(1, space - 1), line.substr(space + 1));
        for_each_piece(line.substr(space + 1), ' ', [&](std::string_view noun) { e.act_nouns.emplace(noun, true); });
        continue;
      }
      if (line[0] == '=') {
        e.irregular.emplace(line.substr(1, space - 1), line.substr(space + 1));
        continue;
      }
      // The letters add up in any order: "wnq" gives 1 + 2 + 4 = 7, a known word that is a noun
      // first and names a quantity. Without "w" a word has its other bits but does not count as
      // known.
      uint32_t f = 0;
      for (char c : line.substr(space + 1)) {
        switch (c) {
          case 'w': f |= kKnown; break;
          case 'n': f |= kNounFirst; break;
          case 'q': f |= kQuantity; break;
          case 'a': f |= kAnyQuantity; break;
          case 't': f |= kPeriod; break;
          case 'p': f |= kPeriodAdjective; break;
          case 'g': f |= kUnit; break;
          case 'l': f |= kLengthOfTime; break;
          case 'c': f |= kThing; break;
          case 'h': f |= kPerson; break;
          case 'v': f |= kVerb; break;
          case 'd': f |= kDistribution; break;
          case 'o': f |= kNoun; break;
          case 'r': f |= kDimension; break;
          case 'x': f |= kFactor; break;
          case 's': f |= kDivides; break;
          case 'b': f |= kAdverb; break;
          case 'e': f |= kEquates; break;
          case 'm': f |= kMaterial; break;
          case 'k': f |= kGroup; break;
          default: break;
        }
      }
      e.words.emplace(line.substr(0, space), f);
    }
    return e;
  }();
  return kEnglish;
}

// The word with each accented Latin letter written as its letter ("café" -> "cafe"), as WordNet
// writes the words English takes from other languages; empty when nothing is accented.
std::string without_accents(std::string_view w) {
  // Plain ASCII has nothing to fold, and the empty result spares flags_of a second lookup.
  if (std::all_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return {};
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  if (U_FAILURE(status)) return {};
  std::string out;
  bool folded = false;
  for (char32_t c : utf8_decode(w)) {
    UChar decomposed[8];
    // Reset for each character, because ICU functions do nothing when handed a status that already
    // holds a failure.
    status = U_ZERO_ERROR;
    const int32_t n = c < 0x80 ? 0 : unorm2_getDecomposition(nfd, static_cast<UChar32>(c), decomposed, 8, &status);
    // A character is folded when it decomposes into an ASCII letter followed by a combining mark:
    // "é" becomes "e" and U+0301, and "e" is kept. A letter with no such decomposition, like "ø",
    // stays as it is.
    if (n > 1 && U_SUCCESS(status) && decomposed[0] < 0x80 && u_getCombiningClass(decomposed[1]) != 0) {
      out.push_back(static_cast<char>(decomposed[0]));
      folded = true;
    } else {
      utf8_append(out, c);
    }
  }
  return folded ? out : std::string();
}

// Looks up this one spelling, first as written and then without accents, and gives 0 for a word
// not found. Inflections are left to the callers.
uint32_t flags_of(std::string_view w) {
  const English& e = english();
  if (const uint32_t* f = e.words.find(w)) return *f;
  const std::string plain = without_accents(w);
  if (plain.empty()) return 0;
  const uint32_t* f = e.words.find(plain);
  return f ? *f : 0;
}

// The word must be longer than the ending, so a detached base keeps at least one letter: "ing"
// alone does not become an empty word.
bool strictly_ends_with(std::string_view w, std::string_view end) {
  return w.size() > end.size() && w.substr(w.size() - end.size()) == end;
}

// WordNet's detachment rules: the endings of inflected nouns, verbs and adjectives and what
// replaces them ("boxes" -> "box", "tried" -> "try", "arriving" -> "arrive", "larger" -> "large").
struct Detachment {
  // The flag noun marks a plural rule; the other rules serve verbs and adjectives alike.
  std::string_view ending, replacement;
  bool noun;
};
// Order matters to nouns_of_verb, which stops at the first base that has nouns: "hoping" tries
// "hope" before "hop". Keep the array size equal to the number of rules, since a spare entry would
// have an empty ending, which matches every non-empty word.
constexpr std::array<Detachment, 20> kDetachments = {{
    {"s", "", true},     {"ses", "s", true},  {"xes", "x", true},  {"zes", "z", true},  {"ches", "ch", true},
    {"shes", "sh", true}, {"men", "man", true}, {"ies", "y", true}, {"s", "", false},   {"ies", "y", false},
    {"es", "e", false},  {"es", "", false},   {"ed", "e", false},  {"ed", "", false},   {"ing", "e", false},
    {"ing", "", false},  {"er", "", false},   {"est", "", false},  {"er", "e", false},  {"est", "e", false},
}};

}  // namespace

// Joins the bits of the word, of its irregular base and of every base a rule yields, without
// stopping at the first. "boxes" reaches "box" by the noun rule "xes", which brings the noun's
// senses, and by the verb rule "es", which brings only known, verb and factor.
EnglishWord english_word(std::string_view w) {
  uint32_t f = flags_of(w);
  const English& e = english();
  if (const std::string_view* base = e.irregular.find(w)) f |= flags_of(*base);
  std::string base;
  for (const Detachment& d : kDetachments) {
    if (!strictly_ends_with(w, d.ending)) continue;
    base.assign(w.substr(0, w.size() - d.ending.size()));
    base += d.replacement;
    const uint32_t g = flags_of(base);
    // An inflected verb or adjective is known, and a verb's form is the verb's; only a noun's plural
    // keeps the noun's senses.
    f |= d.noun ? (g & ~(kVerb | kDistribution | kDivides | kAdverb)) : (g & (kKnown | kVerb | kFactor));
  }
  // The values are positional, so their order has to match the fields of EnglishWord. A thing
  // loses that mark if any joined form is also a quantity word, a period or a unit.
  return EnglishWord{(f & kKnown) != 0,  (f & kNounFirst) != 0, (f & kQuantity) != 0,     (f & kAnyQuantity) != 0,
                     (f & kPeriod) != 0, (f & kPeriodAdjective) != 0, (f & kUnit) != 0, (f & kLengthOfTime) != 0,
                     (f & kThing) != 0 && (f & (kAnyQuantity | kPeriod | kUnit)) == 0, (f & kPerson) != 0,
                     (f & kVerb) != 0,  (f & kDistribution) != 0, (f & kDimension) != 0, (f & kFactor) != 0,
                     (f & kAdverb) != 0, (f & kMaterial) != 0, (f & kGroup) != 0};
}

// Tests the spelling itself, with no ending detached: a plural whose own line lacks the unit
// letter gives false even where its singular is a unit.
bool unit_as_written(std::string_view w) { return (flags_of(w) & kUnit) != 0; }

bool names_distribution(std::string_view w) {
  if (flags_of(w) & kDistribution) return true;
  const std::string_view* base = english().irregular.find(w);
  return base && (flags_of(*base) & kDistribution) != 0;
}

// Tries the word, then its irregular base, then each verb rule, and returns the nouns of the first
// that has a line. A word that is a noun first gives an empty list, even if it can be a verb too.
std::vector<std::string_view> nouns_of_verb(std::string_view w) {
  std::vector<std::string_view> out;
  if (english_word(w).noun_first) return out;
  const English& e = english();
  auto derived = [&](std::string_view verb) {
    const std::string_view* nouns = e.verb_nouns.find(verb);
    if (!nouns) return false;
    for_each_piece(*nouns, ' ', [&](std::string_view noun) { out.push_back(noun); });
    return true;
  };
  if (derived(w)) return out;
  if (const std::string_view* base = e.irregular.find(w); base && derived(*base)) return out;
  std::string base;
  for (const Detachment& d : kDetachments) {
    if (d.noun || !strictly_ends_with(w, d.ending)) continue;
    base.assign(w.substr(0, w.size() - d.ending.size()));
    base += d.replacement;
    if (derived(base)) return out;
  }
  return out;
}

bool names_an_act(std::string_view lower) { return english().act_nouns.find(lower) != nullptr; }

bool divides_among(std::string_view w) {
  if (flags_of(w) & kDivides) return true;
  for (const std::string& base : verb_bases(w))
    if (flags_of(base) & kDivides) return true;
  return false;
}

bool equates(std::string_view w) {
  for (const std::string& base : verb_bases(w))
    if (flags_of(base) & kEquates) return true;
  return false;
}

// The word itself is not among its bases. The irregular base comes first and is taken unchecked,
// while a detached base must be a known word. Repeats are dropped: "hopes" yields "hope" by "s"
// and again by "es" to "e".
std::vector<std::string> verb_bases(std::string_view w) {
  std::vector<std::string> out;
  const English& e = english();
  if (const std::string_view* base = e.irregular.find(w)) out.emplace_back(*base);
  std::string base;
  for (const Detachment& d : kDetachments) {
    if (d.noun || !strictly_ends_with(w, d.ending)) continue;
    base.assign(w.substr(0, w.size() - d.ending.size()));
    base += d.replacement;
    if ((flags_of(base) & kKnown) && std::find(out.begin(), out.end(), base) == out.end()) out.push_back(base);
  }
  return out;
}

// The first table that holds the word decides, so the order of the tests ranks the kinds for a
// word found in several. Unknown means no table here has it, though WordNet may.
ValueWord reader_value_word(std::string_view w) {
  if (time_unit_word(w) || w == "annum") return ValueWord::Unit;
  if (period_word(w) || period_adjective(w) || count_word(w) || ordinal_word(w)) return ValueWord::Period;
  if (scale_word(w) || money_scale_letter(w)) return ValueWord::Scale;
  if (is_currency_word(w) || is_money_subunit(w)) return ValueWord::Money;
  if (percent_word(w)) return ValueWord::Share;
  if (is_bound_word(w)) return ValueWord::Bound;
  if (is_negation_word(w)) return ValueWord::Negation;
  if (is_stop_word(w) || is_connector_word(w) || is_opening_word(w) || is_request_word(w) || is_list_word(w) ||
      is_operation_word(w))
    return ValueWord::Link;
  return ValueWord::Unknown;
}

// A word the index holds, by its form or as written, is cleared first. After that an unknown word
// counts as changing the value, since nothing tells what it means.
bool may_change_value(const ReaderIndex& index, std::string_view w) {
  if (index.idf.count(word_form(w)) != 0 || index.idf.count(std::string(w)) != 0) return false;
  const EnglishWord e = english_word(w);
  if (!e.known) return true;
  // The name of a physical dimension ("diameter", "temperatures") says what a value measures: the
  // unit it is measured in stands elsewhere, and a unit's own name is a unit whatever it measures.
  return (e.noun_first && e.names_quantity && !e.dimension) || (e.unit && e.any_quantity) || e.period_adjective;
}

bool names_nothing(std::string_view w) {
  const EnglishWord e = english_word(w);
  return e.known && !e.noun_first && !e.unit && !e.names_quantity && !e.period && !e.period_adjective && !e.factor &&
         reader_value_word(w) == ValueWord::Unknown;
}

bool changes_no_value(std::string_view w) {
  if (names_nothing(w)) return true;
  // A word that links, opens or asks ("just", "also", "find", "show") and that WordNet knows as a
  // verb, an adjective or an adverb first, naming no quantity, period or unit; not a word of a
  // bound ("over", "up"), an operation ("twice") or a list ("below").
  const EnglishWord e = english_word(w);
  if (!e.known || e.noun_first || e.unit || e.names_quantity || e.period || e.period_adjective || e.factor) return false;
  // Link also covers operation and list words, and a linking word may be part of a bound phrase,
  // so all three are ruled out again here.
  return reader_value_word(w) == ValueWord::Link && !is_operation_word(w) && !is_list_word(w) && !bound_phrase_word(w);
}

bool counts_one(std::string_view w) {
  const std::optional<double> n = count_word(w);
  return (n && *n == 1) || w == "single";
}

// An irregular plural counts by its table entry only when it ends in "s"; "geese" does not pass
// that way, while "workmen" passes by the rule "men" to "man".
bool plural_noun(std::string_view w) {
  // A plural of its own ("loaves", "knives"), which WordNet lists with its noun.
  if (const std::string_view* own = english().irregular.find(w); own && w.back() == 's' && (flags_of(*own) & kNoun))
    return true;
  std::string base;
  for (const Detachment& d : kDetachments) {
    if (!d.noun || !strictly_ends_with(w, d.ending)) continue;
    base.assign(w.substr(0, w.size() - d.ending.size()));
    base += d.replacement;
    if (flags_of(base) & kNoun) return true;
  }
  return false;
}

bool names_a_thing(std::string_view w) { return english_word(w).thing && reader_value_word(w) == ValueWord::Unknown; }

bool names_no_measure(std::string_view w) {
  const EnglishWord e = english_word(w);
  return e.noun_first && !e.names_quantity && !e.any_quantity && !e.period && !e.period_adjective && !e.unit &&
         !e.length_of_time && !e.dimension && !e.factor && reader_value_word(w) == ValueWord::Unknown;
}

// Unlike names_no_measure, this needs a plural and does not refuse a factor word.
bool counted_noun(std::string_view w) {
  if (!plural_noun(w) || reader_value_word(w) != ValueWord::Unknown) return false;
  const EnglishWord e = english_word(w);
  return e.noun_first && !e.any_quantity && !e.names_quantity && !e.period && !e.period_adjective && !e.unit &&
         !e.length_of_time && !e.dimension;
}

// Adds to things and counted nouns the plurals that name a quantity, which counted_noun refuses,
// as long as they are no unit, period or person.
bool counted_by_how_many(std::string_view w) {
  if (names_a_thing(w) || counted_noun(w)) return true;
  const EnglishWord e = english_word(w);
  return e.noun_first && e.names_quantity && !e.unit && !e.period && !e.person && plural_noun(w) &&
         reader_value_word(w) == ValueWord::Unknown;
}

bool unapplied_rate_noun(std::string_view w) {
  if (time_unit_word(w)) return false;
  const EnglishWord e = english_word(w);
  return e.period || (e.noun_first && e.names_quantity);
}

std::optional<JoinedPeriod> joined_period_word(std::string_view w) {
  if (w.find('-') == std::string_view::npos) return std::nullopt;
  std::optional<JoinedPeriod> found;
  bool plain = true;  // every other piece names no quantity
  // The return inside only moves on to the next piece, so a refusal is kept in plain until the
  // end. A second period word falls through to the checks, where reader_value_word calls it Unit
  // or Period, and the whole word is refused.
  for_each_piece(w, '-', [&](std::string_view piece) {
    const std::optional<PeriodWord> p = period_word(piece);
    if (p && p->clear && !found) {
      found = JoinedPeriod{piece};
      return;
    }
    const EnglishWord e = english_word(piece);
    const ValueWord r = reader_value_word(piece);
    if (!e.known || e.names_quantity || e.period_adjective || (r != ValueWord::Unknown && r != ValueWord::Link))
      plain = false;
  });
  if (!found || !plain) return std::nullopt;
  return found;
}

}  // namespace qz::ask
