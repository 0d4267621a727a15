// A distribution's parameters written by their names, placed by the quantity the words before them
// name; widths and shifts counted in standard deviations.
#include "ask/stated_parameters.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/model_tokens.h"
#include "ask/name_of_things.h"
#include "ask/one_time_unit.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

enum class Role { None, Mean, Deviation };

// The role an input's meaning gives it: a mean ("mean demand during the lead time", "process
// mean") or a standard deviation ("standard deviation of demand per period"). A mean rate is read
// as a rate, not here.
Role role_of(const ProcedureInput& in) {
  if (!in.type.empty() && in.type != "number") return Role::None;
  if (input_timing(in).is_rate) return Role::None;
  std::string m = lower_text(in.meaning);
  if (m.starts_with("process ")) m.erase(0, 8);
  if (m.starts_with("mean ")) return Role::Mean;
  if (m.starts_with("standard deviation")) return Role::Deviation;
  return Role::None;
}

bool role_word(std::string_view w) {
  return w == "mean" || w == "average" || w == "standard" || w == "deviation" || w == "sigma" || w == "process";
}

// Words that say nothing of which quantity: its period or unit of time, a stop word.
bool quantity_word(std::string_view w) {
  return !w.empty() && !is_stop_word(w) && !role_word(w) && !period_word(w) && !time_unit_word(w) && w != "period" &&
         w != "say";
}

// The words of the quantity an input is a parameter of ("demand", "lead time").
WordSet quantity_words(const ProcedureInput& in) {
  WordSet set;
  for (const std::string& w : kept_content_words(in.meaning))
    if (quantity_word(w)) set.insert(w);
  return set;
}

// The parameter a word at i names, with its last token ("standard deviation" is two).
Role parameter_at(const Tokens& t, size_t i, size_t& last) {
  if (!t[i].is_word()) return Role::None;
  const std::string& w = t[i].lower;
  last = i;
  if (w == "mean" || w == "average" || w == "averages" || w == "averaged" || w == "averaging" || w == "avg" ||
      w == "\u03bc")
    return Role::Mean;
  // "expected" as the noun of the expected value ("the expected is 2.5", "sample expected 0.8"),
  // not the verb ("we expected 500").
  if (w == "expected") {
    const bool verb = i > 0 && t[i - 1].is_word() &&
                      (t[i - 1].lower == "we" || t[i - 1].lower == "i" || t[i - 1].lower == "they" || t[i - 1].lower == "you");
    return verb ? Role::None : Role::Mean;
  }
  // "std dev" is "standard deviation" written short.
  if ((w == "standard" || w == "std") && i + 1 < t.size() && t[i + 1].is_word() &&
      (t[i + 1].lower == "deviation" || (w == "std" && t[i + 1].lower == "dev"))) {
    last = i + 1;
    return Role::Deviation;
  }
  // "3-sigma" counts standard deviations; it names none.
  if ((w == "sigma" || w == "\u03c3") && !(i > 0 && !t[i].spaced && t[i - 1].text == "-")) return Role::Deviation;
  return Role::None;
}

// The words that may stand between a parameter's name and its number ("a mean of 40", "sd is 2").
bool connector(const QuestionToken& x) {
  if (x.is_symbol()) return x.text == "=" || x.text == ":" || x.text == "~";
  static const WordSet kWords = {"of", "is", "was", "were", "at", "about", "around", "approximately", "roughly",
                                 "equal", "equals", "to", "a", "an", "with", "being"};
  return x.is_word() && kWords.count(x.lower) != 0;
}

// A noun written between a parameter's name and its number ("the mean cycle was 2.4 min", "a mean
// cycle time of 42 s"): a plain noun of the quantity, no period, unit or name of a parameter, that no
// input's words hold (one that does is left to the rules that read values by their words).
bool quantity_between(const QuestionToken& x, const std::vector<WordSet>& vocab) {
  if (!x.is_word() || connector(x) || !quantity_word(x.lower) || x.lower.find('-') != std::string::npos) return false;
  const EnglishWord e = english_word(x.lower);
  if (!e.known || !e.noun_first || e.unit) return false;
  const std::string form = word_form(x.lower);
  return std::none_of(vocab.begin(), vocab.end(), [&](const WordSet& set) { return set.count(form) != 0; });
}

struct Found {
  size_t number = 0;
  const ValueReading* value = nullptr;
  Role role = Role::None;
  const ProcedureInput* input = nullptr;
  ValueFit fit;
  bool unit_set_aside = false;  // a time unit read as the unit of both parameters of a quantity
  QualifiedValue qualified;     // the value's qualifiers, with the period its quantity's name writes
};

// The words that join a quantity's name to its parameter ("demand during the lead time is normal
// with mean 450", "the process mean is 46").
const WordSet kLinkWords = {"is", "are", "was", "were", "has", "have", "had", "a", "an", "the", "with", "of",
                            "during", "over", "its", "normal", "normally", "distributed", "follows"};

// The words of the noun phrase before the parameter's name, back to a number, a sign or the word
// that opens its clause.
struct QuantityWords {
  WordSet words;
  std::optional<TimeUnit> period;  // "daily demand has mean 75": 75 a day
  bool parameter = false;          // the phrase names a parameter ("standard deviation of daily demand")
  bool distribution = false;       // it says the quantity follows a distribution ("demand is normal with")
};

QuantityWords noun_before(const Tokens& t, size_t first) {
  QuantityWords q;
  WordSet& words = q.words;
  size_t seen = 0;
  for (size_t k = first; k-- > 0 && seen < 8;) {
    if (t[k].is_number()) break;
    if (t[k].is_symbol() && t[k].text == "-" && !t[k].spaced) continue;
    if (!t[k].is_word()) break;
    // The noun phrase ends where its clause opens ("... fill rate if lead-time demand has mean 500"):
    // at a stop word other than those that join a quantity to its parameter.
    // "Daily demand for the gaskets is normal": the phrase goes on before the things it is for.
    if (is_stop_word(t[k].lower) && !kLinkWords.count(t[k].lower) && !joins_name_to_its_things(t, k)) break;
    ++seen;
    if (english_word(t[k].lower).distribution || t[k].lower == "distributed") q.distribution = true;
    size_t name_last = k;
    if (parameter_at(t, k, name_last) != Role::None) q.parameter = true;
    if (const std::optional<PeriodWord> period = period_word(t[k].lower); period && period->clear && period->count == 1)
      q.period = period->unit;
    for (const std::string& piece : split_normalised(t[k].lower, '-'))
      if (quantity_word(piece)) words.insert(word_form(piece));
  }
  return q;
}

// Widths and shifts counted in standard deviations: "3-sigma limits", "a 1.5 sigma shift": the one
// input whose words hold the noun and a standard deviation.
void place_sigma_counts(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (size_t p = 0; p + 2 < t.size(); ++p) {
    if (!t[p].is_number() || t[p].joined || s.consumed[p] || !(t[p].value > 0)) continue;
    size_t q = p + 1;
    if (t[q].is_symbol() && t[q].text == "-" && !t[q].spaced) ++q;
    if (q + 1 >= t.size() || !t[q].is_word() || (t[q].lower != "sigma" && t[q].lower != "\u03c3") || !t[q + 1].is_word())
      continue;
    const ValueReading* v = s.values.find(p);
    if (!v || !v->qualified.scale.is_one() || !v->qualified.percent.is_one() || v->percent_sign) continue;
    const std::string noun = word_form(t[q + 1].lower);
    const ProcedureInput* found = nullptr;
    size_t matches = 0;
    for (const ProcedureInput& in : s.capability.inputs) {
      if ((!in.type.empty() && in.type != "number") || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
      const WordSet& vocab = input_vocabulary(in);
      if (vocab.count(noun) && (vocab.count("sigma") || vocab.count("deviation"))) ++matches, found = &in;
    }
    if (matches != 1) continue;
    for (size_t k = p; k <= v->number_last; ++k) s.consumed[k] = true;
    s.place(found->symbol, InputValue::of_float(t[p].value));
  }
}

// An average count per item ("an average of 6 scratches per panel", "averages 2.5 defects per
// unit"): the one open input whose meaning is an average of things per item ("average number of
// defects per unit") takes it, whatever the things and the item are called.
void place_average_counts(ReadingState& s) {
  const Tokens& t = s.tokens;
  const ProcedureInput* input = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "number" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    const WordList& words = model_text_forms(in.meaning, ' ');
    if (words.size() < 4 || words[0] != "mean") continue;
    // Per an item, not per a period ("mean demand per period" is a rate).
    bool per_item = false, per_time = false;
    for (size_t k = 0; k + 1 < words.size(); ++k)
      if (words[k] == "per") {
        const std::string& w = words[k + 1];
        (w == "period" || time_unit_word(w) || period_word(w) ? per_time : per_item) = true;
      }
    if (!per_item || per_time) continue;
    const InputTiming& timing = input_timing(in);
    if (timing.is_rate || timing.is_time || timing.takes_share) continue;
    if (input) return;
    input = &in;
  }
  if (!input) return;
  std::optional<std::pair<size_t, size_t>> found;
  size_t seen = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    size_t last = i;
    if (parameter_at(t, i, last) != Role::Mean) continue;
    size_t j = last + 1;
    for (size_t n = 0; n < 3 && j < t.size() && connector(t[j]); ++n) ++j;
    if (j >= t.size() || !t[j].is_number() || t[j].joined || s.consumed[j] || !(t[j].value >= 0)) continue;
    const ValueReading* v = s.values.find(j);
    if (!v || v->denied || v->percent_sign || !v->qualified.percent.is_one() || !v->qualified.scale.is_one() ||
        v->qualified.duration || v->qualified.period)
      continue;
    // The things counted, "per", and the item: words alone, none a unit or a period of time.
    size_t k = j + 1;
    size_t things = 0;
    while (k < t.size() && things < 3 && t[k].is_word() && t[k].lower != "per" && !is_stop_word(t[k].lower)) ++k, ++things;
    // The things may stand before the name instead, as the subject of "average" ("typos average 9
    // per report", "blemishes average 2.4 per roll").
    const bool subject = i > 0 && t[i - 1].is_word() && !is_stop_word(t[i - 1].lower) && quantity_word(t[i - 1].lower);
    if ((things == 0 && !subject) || k + 1 >= t.size() || !t[k].is_word() || t[k].lower != "per" || !t[k + 1].is_word())
      continue;
    bool timed = false;
    for (size_t q = j + 1; q <= k + 1; ++q) timed = timed || time_unit_word(t[q].lower) || period_word(t[q].lower);
    if (timed) continue;
    ++seen, found = std::pair{j, k + 1};
  }
  if (seen != 1) return;
  for (size_t k = found->first; k <= found->second; ++k) s.consumed[k] = true;
  s.mark_unit_words(found->first + 1, found->second);
  s.place(input->symbol, InputValue::of_float(t[found->first].value));
}

// Whether a value is written as a length of time ("3 days"), not a rate ("9 a day") nor a count.
bool written_as_time(const QualifiedValue& q) { return q.duration && !q.period && !q.counts_things; }

// The one input of a role that is a time, where it already holds a value or a parameter written as
// a length of time elsewhere in the question names it ("a standard deviation of 3 days" beside a
// lead time that varies): a value of that role written with no unit is then the other quantity's.
const ProcedureInput* time_claimed(const ReadingState& s, const std::vector<const ProcedureInput*>& all, Role role) {
  const ProcedureInput* time = nullptr;
  for (const ProcedureInput* in : all) {
    if (!input_timing(*in).is_time) continue;
    if (time) return nullptr;
    time = in;
  }
  if (!time) return nullptr;
  if (s.is_placed(time->symbol)) return time;
  const Tokens& t = s.tokens;
  // The words of a time the capability takes may stand between the parameter's name and its number
  // ("sd of LT 1 day").
  WordSet own;
  for (const ProcedureInput& in : s.capability.inputs)
    if (input_timing(in).is_time)
      for (const std::string& w : input_vocabulary(in)) own.insert(w);
  size_t written = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    size_t last = i;
    if (parameter_at(t, i, last) != role) continue;
    size_t j = last + 1;
    for (size_t n = 0; n < 4 && j < t.size() && (connector(t[j]) || (t[j].is_word() && own.count(word_form(t[j].lower)))); ++n)
      ++j;
    if (j >= t.size() || !t[j].is_number()) continue;
    const ValueReading* v = s.values.find(j);
    if (v && !v->denied && written_as_time(v->qualified)) ++written;
  }
  return written == 1 ? time : nullptr;
}

// Of rival inputs of one role that the words before a parameter do not tell apart, the one its
// unit tells: a length of time is the parameter of the one that is a time. Where the question also
// writes that one's parameter as a length of time, any other value of the role (a count, a rate,
// a number with no unit) is the other quantity's. Without that, a rate or a count tells nothing: a
// demand's deviation written "600 a month" beside a lead time that does not vary is no sign that the
// question is of one that does.
const ProcedureInput* chosen_by_unit(const ReadingState& s, const std::vector<const ProcedureInput*>& rivals,
                                     const std::vector<const ProcedureInput*>& all, Role role, const QualifiedValue& q) {
  const bool time = written_as_time(q);
  const ProcedureInput* claimed = time ? nullptr : time_claimed(s, all, role);
  if (!time && !claimed) return nullptr;
  const ProcedureInput* chosen = nullptr;
  for (const ProcedureInput* in : rivals) {
    const bool is_time = input_timing(*in).is_time;
    if (time ? !is_time : is_time) continue;
    if (chosen) return nullptr;
    chosen = in;
  }
  return chosen;
}

}  // namespace

bool names_parameter_of_quantity(const Tokens& t, size_t i) {
  size_t last = i;
  if (parameter_at(t, i, last) == Role::None) return false;
  const QuantityWords q = noun_before(t, i);
  return q.distribution && !q.words.empty();
}

void place_stated_parameters(ReadingState& s) {
  const Tokens& t = s.tokens;
  place_sigma_counts(s);
  place_average_counts(s);
  std::vector<const ProcedureInput*> roles[3];
  std::vector<WordSet> vocab;
  for (const ProcedureInput& in : s.capability.inputs) vocab.push_back(input_vocabulary(in));
  for (const ProcedureInput& in : s.capability.inputs) roles[static_cast<int>(role_of(in))].push_back(&in);
  if (roles[1].empty() && roles[2].empty()) return;

  std::vector<Found> found;
  QuantityWords last_noun;
  std::optional<std::pair<size_t, size_t>> last_value;  // the tokens of the last parameter's value
  for (size_t i = 0; i < t.size(); ++i) {
    size_t last = i;
    const Role role = parameter_at(t, i, last);
    if (role == Role::None) continue;
    size_t j = last + 1;
    size_t between = 0;
    while (between < 2 && j < t.size() && quantity_between(t[j], vocab)) ++j, ++between;
    for (size_t n = 0; n < 3 && j < t.size() && connector(t[j]); ++n) ++j;
    if (j >= t.size() || !t[j].is_number() || s.consumed[j]) continue;
    const ValueReading* v = s.values.find(j);
    if (!v || v->denied || v->names_period) continue;
    QuantityWords quantity = noun_before(t, i);
    // A deviation written right after a mean ("mean 300 and standard deviation 60") is of its quantity.
    if (quantity.words.empty() && last_value && i > last_value->second && i - last_value->second <= 4)
      quantity = last_noun;
    last_noun = quantity;
    const WordSet& noun = quantity.words;
    last_value = {j, v->end};
    i = std::max(i, last);

    const std::vector<const ProcedureInput*>& all = roles[static_cast<int>(role)];
    const ProcedureInput* chosen = nullptr;
    size_t open = 0, clear = 0, best = 0, at_best = 0;
    const ProcedureInput* clear_one = nullptr;
    std::vector<std::pair<const ProcedureInput*, size_t>> matched;
    for (const ProcedureInput* in : all) {
      if (s.is_placed(in->symbol) || s.is_withheld(in->symbol)) continue;
      ++open;
      const size_t own = static_cast<size_t>(in - s.capability.inputs.data());
      // A word of the quantity that another input holds and this one does not names another quantity.
      bool other = false;
      for (const std::string& w : noun) {
        if (vocab[own].count(w)) continue;
        for (size_t o = 0; o < vocab.size() && !other; ++o)
          if (o != own && vocab[o].count(w)) other = true;
      }
      if (other) continue;
      ++clear, clear_one = in;
      const WordSet mine = quantity_words(*in);
      size_t match = 0;
      for (const std::string& w : noun) match += mine.count(w);
      matched.emplace_back(in, match);
      if (match > best) best = match, at_best = 1, chosen = in;
      else if (match == best && match > 0) ++at_best;
    }
    if (open == 0) continue;
    if (clear == 0 && between == 0) {
      // Its words name a quantity no input of its role is of: it is no value of this capability.
      for (size_t k = j; k <= v->end; ++k) s.consumed[k] = true;
      s.leave_unread(j, v->end);
      continue;
    }
    if (best == 0) chosen = all.size() == 1 && clear == 1 ? clear_one : nullptr;
    else if (at_best != 1) chosen = nullptr;
    if (!chosen) {
      std::vector<const ProcedureInput*> rivals;
      for (const auto& [in, match] : matched)
        if (match == best) rivals.push_back(in);
      if (!rivals.empty()) chosen = chosen_by_unit(s, rivals, all, role, v->qualified);
    }
    if (!chosen) continue;
    Found f{j, v, role, chosen, {}, false, v->qualified};
    // The period its quantity's name writes is the value's, where its own words write none.
    if (quantity.period && !f.qualified.period && !f.qualified.duration) f.qualified.period = quantity.period;
    // A noun between the name and the number may be the name of another quantity ("the average
    // range 6.2" beside a mean shift): it is read so only for a mean and a deviation of times in one
    // unit, below.
    if (std::optional<ValueFit> fit = between == 0 ? fit_stated_value(f.qualified, *chosen) : std::nullopt) {
      f.fit = *fit;
    } else if (f.qualified.duration && !input_timing(*chosen).is_time) {
      QualifiedValue plain = f.qualified;
      plain.duration.reset();
      std::optional<ValueFit> bare = fit_stated_value(plain, *chosen);
      if (!bare) continue;
      f.fit = *bare, f.unit_set_aside = true;
    } else {
      continue;
    }
    found.push_back(f);
  }
  // A quantity stated plainly ("lead time is 2 weeks") where the capability takes its mean and its
  // deviation is its mean: the value the quantity is said to have.
  for (const ProcedureInput* mean : roles[static_cast<int>(Role::Mean)]) {
    if (s.is_placed(mean->symbol) || s.is_withheld(mean->symbol)) continue;
    const WordSet own = quantity_words(*mean);
    if (own.empty() || std::none_of(roles[2].begin(), roles[2].end(), [&](const ProcedureInput* d) { return quantity_words(*d) == own; }))
      continue;
    std::optional<Found> plain;
    size_t stated = 0;
    for (size_t j = 0; j < t.size(); ++j) {
      if (!t[j].is_number() || s.consumed[j]) continue;
      const ValueReading* v = s.values.find(j);
      if (!v || v->denied || v->names_period) continue;
      size_t k = j;
      while (k > 0 && connector(t[k - 1]) && t[k - 1].is_word()) --k;
      size_t name_last = 0;
      if (k == j || k == 0 || parameter_at(t, k - 1, name_last) != Role::None) continue;
      // "the standard deviation of daily demand is 12" states a parameter of the demand, not the demand.
      const QuantityWords quantity = noun_before(t, k);
      if (quantity.words != own || quantity.parameter) continue;
      const std::optional<ValueFit> fit = fit_stated_value(v->qualified, *mean);
      if (!fit) continue;
      ++stated;
      plain = Found{j, v, Role::Mean, mean, *fit, false, v->qualified};
    }
    if (stated == 1) found.push_back(*plain);
  }
  for (const Found& f : found) {
    const QualifiedValue& q = f.qualified;
    if (f.unit_set_aside) {
      // A mean and a deviation of times that no input takes as a time: the one unit both are
      // written in is theirs, as their ratio is.
      const bool pair = std::any_of(found.begin(), found.end(), [&](const Found& g) {
        return g.role != f.role && g.unit_set_aside && g.qualified.duration == q.duration;
      });
      if (!pair) continue;
    } else if (!takes_time_unit(s, *f.input, f.fit, &q, f.number, f.value->end)) {
      s.leave_unread(f.number, f.value->end);
      s.withheld.push_back(f.input->symbol);
      continue;
    }
    if (s.is_placed(f.input->symbol)) continue;
    for (size_t k = f.number; k <= f.value->number_last; ++k) s.consumed[k] = true;
    s.place(f.input->symbol, InputValue::of_float(f.fit.value));
  }
}

}  // namespace qz::ask
