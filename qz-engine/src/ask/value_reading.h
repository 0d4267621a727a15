#pragma once
// Each number a question states, read once with the words around it: the number, the words that
// qualify it (its unit, period, scale, percent, a bound), the unit written right after it, the words
// of its clause that say which input it is, and the words of its clause this reader does not know.
// Each bracket list is read once with the unit written for its items, and each "=" or ":" with
// where its name ends and its value begins. Every reading of the question as a capability takes
// its values from here: where a value goes, whether it is placed, the doubts that keep a question
// from being answered and the texts that name a value left unplaced; so do the lists found in it,
// the quantities of a formula capability and the documented questions. No step reads the words
// around a number a second time.
#include <optional>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/list_unit.h"
#include "ask/qualifiers.h"
#include "ask/reader_index.h"
#include "ask/stated.h"
#include "ask/tokens.h"

namespace qz::ask {

struct ValueReading {
  // The number with every word that qualifies it; `qualified.position` is the number's first
  // token and `qualified.last` the last of its qualifiers.
  QualifiedValue qualified;
  size_t number_last = 0;  // the number's own last token (a run "121,914" is three)
  size_t end = 0;          // the last token of the number and its qualifiers
  std::string written;     // the number as its token writes it ("121914" for "121,914")
  // The unit the words right after the number write ("5 kg", "3 m/s", the h of "k = 0.5 h = 5"), and
  // the same unless those words name the next value (the h there is a name, not hours): `unit` is
  // the value's unit where it is placed; a documented question and a formula's quantity take the
  // unit as written.
  std::optional<UnitReading> unit_written;
  std::optional<UnitReading> unit;
  bool percent_sign = false;  // "%" right after the number
  // The words that say which input the value is: around it past its unit, past every qualifier
  // (the words that hold an input its qualifiers keep it out of), and before it alone, where a
  // period word ("annual demand") says per what the value is, not which quantity it is.
  std::vector<ContextWord> words;
  std::vector<ContextWord> named_words;
  std::vector<ContextWord> words_before;
  // A doubt for each word of its clause the reader does not know.
  std::vector<std::string> doubts;
  // A period word right after the number whose period the reader cannot tell ("0.5 biweekly"), which
  // it leaves unread, and a list it ends with it.
  bool unclear_period_after = false;
  // A number that names a period, not a value ("forecast for week 8", though "per week 2" is a
  // value), a number that names a thing by the field's abbreviation for it ("sku 4471"), and a number the question denies ("not 0.95"), with whether its replacement follows
  // ("not 0.95 but 0.99").
  bool names_period = false;
  bool names_thing = false;
  bool denied = false;
  bool replaced = false;

  size_t position() const { return qualified.position; }
};

struct ValueReadings {
  std::vector<ValueReading> values;  // in question order
  std::vector<int> at;               // by token position: the index of the value that starts there, else -1

  const ValueReading* find(size_t p) const {
    return p < at.size() && at[p] >= 0 ? &values[static_cast<size_t>(at[p])] : nullptr;
  }

  // Every bracket list of the question, read with the unit written once for its items.
  std::vector<ListReading> lists;
  std::vector<int> list_at;  // by token position: the index of the list there, else -1

  const ListReading* find_list(size_t p) const {
    return p < list_at.size() && list_at[p] >= 0 ? &lists[static_cast<size_t>(list_at[p])] : nullptr;
  }

  // A value written after "=" or ":", by the token before the sign: where its name ends (before a
  // unit in brackets, "lead time (in weeks) = 2", which is the value's) and the token its value
  // begins with (past a currency or the words of a bound: "= $10,000", "= at least 1200").
  struct NamedValue {
    size_t name_last = 0;
    bool unit_bracket = false;
    size_t value = 0;
  };
  std::vector<std::optional<NamedValue>> named;  // by token position

  const NamedValue* named_at(size_t i) const { return i < named.size() && named[i] ? &*named[i] : nullptr; }
};

// Every stated number of the question read once: the numbers read_qualified_values reads, in
// token order; and every bracket list with its unit.
ValueReadings read_values(const TokenizedText& text, const ReaderIndex& index);

}  // namespace qz::ask
