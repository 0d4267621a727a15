#include "ask/context.h"

#include "ask/qualifiers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "ask/able_amount.h"
#include "ask/approximate_words.h"
#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/order_placing.h"
#include "ask/subject_list.h"
#include "ask/subject_verb.h"
#include "ask/verb_words.h"
#include "lib/number_words.h"

namespace qz::ask {

namespace {

bool ends_scan(const QuestionToken& t) {
  if (t.is_number() || t.is_group()) return true;
  if (t.is_symbol())
    return t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == ",";
  return t.lower == "and";
}

// A dash spaced on both sides after a value splits a line into fragments, as ";" does.
bool splits_fragments(const Tokens& t, size_t i) {
  return i + 1 < t.size() && t[i].is_symbol() && t[i].text == "-" && t[i].spaced && t[i + 1].spaced;
}

// "=" and ":" bind a name to the value after them.
bool binds_name(const QuestionToken& t) { return t.is_symbol() && (t.text == "=" || t.text == ":"); }

// A verb written for the quantity an input names by its noun: customers "arrive at 10 per hour" at
// an arrival rate, "are served at 12 per hour" at a service rate, it costs "$2 per unit per year to
// hold stock", a holding cost. WordNet 3.0 relates arrive to arrival and hold to holding (derivationally
// related forms); queueing texts call the rate at which customers are served the service rate.
std::string_view noun_of_verb(std::string_view w) {
  if (w == "arrive" || w == "arrives" || w == "arrived" || w == "arriving") return "arrival";
  if (w == "serve" || w == "serves" || w == "served" || w == "serving") return "service";
  if (w == "hold" || w == "holds" || w == "held") return "holding";
  // Placing an order is ordering: "it costs $50 to place an order" states the ordering cost.
  if (w == "place" || w == "places" || w == "placed" || w == "placing") return "ordering";
  return w;
}


// The adjective an adverb of manner is made from ("effectively" -> "effective", "realistically" ->
// "realistic", "steadily" -> "steady"): it says what the value is as the adjective does ("72 a week
// effectively" is an effective capacity). Empty for any other word, and for an adverb of a period or
// a noun ("monthly", "yearly").
std::string adjective_of_adverb(std::string_view w) {
  if (w.size() < 6 || !w.ends_with("ly")) return "";
  std::string adj;
  if (w.ends_with("ically")) adj = std::string(w.substr(0, w.size() - 4));
  else if (w.ends_with("ily")) adj = std::string(w.substr(0, w.size() - 3)) + "y";
  else adj = std::string(w.substr(0, w.size() - 2));
  const EnglishWord e = english_word(adj);
  return e.known && !e.noun_first && !e.period && !e.period_adjective && !e.verb ? adj : "";
}

// Adds the word at tokens[i], and with `verbs` the words of its verb; true when it adds a word of
// its own.
bool add_word(std::vector<ContextWord>& out, const Tokens& tokens, size_t i, float weight, bool verbs) {
  const QuestionToken& t = tokens[i];
  const size_t before = out.size();
  size_t from = 0;
  const std::string& lower = t.lower;
  // A word written with hyphens that is an English word of its own ("part-timer", "follow-up")
  // names what its last piece names; its earlier pieces name nothing alone ("part" is no parts).
  const bool one_word = lower.find('-') != std::string::npos && english_word(lower).known;
  for (;;) {
    size_t at = lower.find('-', from);
    std::string piece;
    for (size_t i = from; i < (at == std::string::npos ? lower.size() : at); ++i)
      if (lower[i] != '\'') piece.push_back(lower[i]);
    if (one_word && at != std::string::npos) piece.clear();
    if (!piece.empty()) {
      std::string_view noun = noun_of_verb(piece);
      // Only an order placed is an ordering: "6 places it can go wrong" are places.
      if (noun == "ordering" && !places_an_order(tokens, i)) noun = piece;
      std::string form = word_form(noun);
      if (!is_stop_word(form)) out.push_back({std::move(form), weight});
      // An arrival is of customers in a queue and of goods ordered alike: stock that "arrives 9 days
      // later" names the lead time whose verb is to arrive, as customers who arrive name an arrival
      // rate. The verb is read as a verb too, before the value, where the verb is its. Serving and
      // holding stay their nouns: "it serves 540" is no amount served by the verb alone.
      if (verbs && noun == "arrival" && noun != piece) {
        std::vector<std::string> bases = verb_bases(piece);
        if (bases.empty() && english_word(piece).verb) bases.emplace_back(piece);
        for (const std::string& base : bases) out.push_back({"verb:" + base, weight});
      }
      // A verb of the quantity says it by its nouns too: it "replenishes" in a replenishment lead time,
      // "sells at" a selling price.
      if (noun == piece)
        for (std::string_view derived : nouns_of_verb(piece)) out.push_back({word_form(derived), weight});
      if (std::string adj = adjective_of_adverb(piece); !adj.empty()) out.push_back({word_form(adj), weight});
    }
    if (at == std::string::npos) break;
    from = at + 1;
  }
  // The verb's own base forms and the verb with its particle ("sold" -> "sell", "turned out" ->
  // "turn out") name the input whose verbs they are; only before the value, where the verb is its.
  const bool own = out.size() != before;
  if (verbs)
    for (std::string& w : verb_context_words(tokens, i, word_form(t.lower))) out.push_back({std::move(w), weight});
  return own;
}

}  // namespace

bool names_next_value(const Tokens& tokens, size_t i) {
  while (i < tokens.size() && tokens[i].is_word()) ++i;
  return i < tokens.size() && tokens[i].is_symbol() && tokens[i].text == "=";
}

bool opens_values(std::string_view w) {
  return w == "with" || w == "where" || w == "given" || w == "if" || w == "when" || w == "while" || w == "using" ||
         w == "assuming";
}

namespace {

// Whether the words from position i on run into the next number with nothing between them and no
// stop word among them: they are that number's name ("demand 1200 ordering cost 100": "ordering
// cost" is the 100's; in "3 periods for demand 120" the name of the 120 begins after "for", and
// "96 arrivals per 8-hour shift" writes the 96's own words).
bool run_into_number(const Tokens& tokens, size_t i) {
  for (; i < tokens.size() && tokens[i].is_word() && !is_currency_word(tokens[i].lower); ++i)
    if (is_stop_word(tokens[i].lower)) return false;
  // A currency before the number is the number's ("ordering costs $80").
  if (i + 1 < tokens.size() && (is_currency_sign(tokens[i].text) || (tokens[i].is_word() && is_currency_word(tokens[i].lower))))
    ++i;
  return i < tokens.size() && tokens[i].is_number();
}

// "last" or "past" before a unit of time ("over the last five months", "the past 6 weeks") says
// which periods the values are of, not which quantity they are.
bool counts_back_periods(const Tokens& tokens, size_t i, size_t end) {
  auto back = [&](size_t k) {
    const std::string& w = tokens[k].lower;
    return tokens[k].is_word() && (w == "last" || w == "past" || w == "previous");
  };
  // The unit itself says over which periods, no name: "COGS last year was $4.8M".
  if (tokens[i].is_word() && time_unit_word(tokens[i].lower))
    return (i >= 1 && back(i - 1)) || (i >= 2 && back(i - 2) && tokens[i - 1].is_word());
  if (!back(i)) return false;
  for (size_t k = i + 1; k < end && k <= i + 2; ++k)
    if (tokens[k].is_word() && time_unit_word(tokens[k].lower)) return true;
  return false;
}

// "samples of 150", "batches of 40 units": a noun joined by "of" to the number after it names what
// that number measures, not the count before it.
bool counts_things_of_size(const Tokens& tokens, size_t i) {
  return i + 2 < tokens.size() && tokens[i + 1].is_word() && tokens[i + 1].lower == "of" && tokens[i + 2].is_number();
}

// "the first 20 units", "over the first 16": an ordinal right before a count of more than one says
// which of the counted things are meant, not what the count measures (the first unit's time).
bool picks_counted_items(const Tokens& tokens, size_t i, size_t number) {
  if (i + 1 != number || tokens[i].lower != "first" || !tokens[number].is_number()) return false;
  if (!(tokens[number].value > 1)) return false;
  const size_t next = number + 1;
  // A comma after it opens a list the ordinal labels ("first 9, 5, 7 min and second ...").
  if (next < tokens.size() && tokens[next].is_symbol()) return tokens[next].text == "?" || tokens[next].text == ".";
  return next >= tokens.size() || (tokens[next].is_word() && plural_noun(tokens[next].lower));
}

// "on a 75% learning curve the first boat took 1,200 hours": the words right after a percentage,
// up to a stop word, are its name written after it, not the next value's. Returns where they end (0
// where the clause before `from` opens with no percentage and name, or where no stop word closes the
// name: "a 40% share 1200" names the 1200 too).
size_t previous_values_name_end(const Tokens& tokens, size_t from) {
  size_t q = from;
  while (q > 0 && !ends_scan(tokens[q - 1]) && !binds_name(tokens[q - 1])) --q;
  if (q == 0 || !tokens[q - 1].is_number() || q >= from) return 0;
  size_t k = q;
  if (tokens[k].text == "%" || (tokens[k].is_word() && percent_word(tokens[k].lower).has_value())) ++k;
  else return 0;
  const size_t name = k;
  while (k < from && tokens[k].is_word() && !is_stop_word(tokens[k].lower)) ++k;
  if (k == name || k >= from || !tokens[k].is_word()) return 0;
  return k;
}

// Whether "with" at tokens[i] follows a gerund with its object, four words back at most and only
// words between ("setting up an order with", "keeping a tyre with").
bool adjunct_of_gerund(const Tokens& tokens, size_t i) {
  if (tokens[i].lower != "with") return false;
  for (size_t k = i, n = 0; k-- > 0 && n < 4 && tokens[k].is_word(); ++n)
    if (gerund_with_object(tokens, k)) return true;
  return false;
}

// The gerund with its object that opens the clause whose words the scan left at `last`, eight words
// further back at most ("keeping one hose on the shelf for a year runs $3"): the act is the subject
// of the value's verb, and says which cost the value is however long its object runs.
std::optional<size_t> gerund_opening_clause(const Tokens& tokens, size_t last) {
  for (size_t k = last, n = 0; k-- > 0 && n < 8; ++n) {
    const QuestionToken& t = tokens[k];
    if (ends_scan(t) || binds_name(t) || !t.is_word() || (opens_values(t.lower) && !adjunct_of_gerund(tokens, k)))
      return std::nullopt;
    if (gerund_with_object(tokens, k) && (k == 0 || ends_scan(tokens[k - 1]) || binds_name(tokens[k - 1])))
      return k;
  }
  return std::nullopt;
}

}  // namespace

// A value's words are its own: those of the name written before it, back to the previous value, a
// separator, or another name's "=" or ":" ...
std::vector<ContextWord> words_before_value(const Tokens& tokens, size_t p) {
  std::vector<ContextWord> out;
  size_t read = 0;
  // A currency before the number is the value's, not a word of its name: "ordering cost = $100".
  const bool money = p > 0 && (is_currency_sign(tokens[p - 1].text) || (tokens[p - 1].is_word() && is_currency_word(tokens[p - 1].lower)));
  const size_t number = money ? p - 1 : p;
  // A mark of approximation after the name's ":" or "=" stands between them and the value ("order
  // cost: ~$50", "lead time: approx. 6 days"): the name is the value's as if it were not written.
  const size_t marked = approximation_start(tokens, number);
  const size_t from = number > 0 && binds_name(tokens[number - 1])           ? number - 1
                      : marked < number && marked > 0 && binds_name(tokens[marked - 1]) ? marked - 1
                                                                                       : number;
  bool behind_infinitive = false;  // "we sell to earn a profit of $30,000": "sell" is not the value's verb
  const size_t named_after = previous_values_name_end(tokens, from);
  size_t last = from;  // the last position read
  for (size_t i = from; i-- > 0 && read < 6;) {
    last = i;
    const QuestionToken& t = tokens[i];
    if (i < named_after && !ends_scan(t)) continue;
    if (ends_scan(t) || binds_name(t)) break;
    if (!t.is_word()) continue;
    // "was built to fill 3,000": the passive verb says what the thing is for, and the value is what
    // it is built, designed or rated for, as if "for" stood in place of "to".
    if (opens_infinitive(tokens, i) && passive_purpose(tokens, i)) {
      for (std::string& w : passive_purpose_verb_words(tokens, i)) out.push_back({std::move(w), read < 2 ? 1.0f : 0.8f});
      ++read;
      continue;
    }
    if (opens_infinitive(tokens, i)) behind_infinitive = true;
    else if (behind_infinitive && verb_first(t.lower)) {
      ++read;
      continue;
    }
    if (i > 0 && tokens[i - 1].is_symbol() && tokens[i - 1].text == "=") break;  // the value of another name
    // "640 parts produced of which 615 good": the relative "of which" picks a part out of the count
    // before it, and the words before it are the whole's.
    if (i > 0 && (t.lower == "which" || t.lower == "whom") && tokens[i - 1].lower == "of") break;
    // "Economic order quantity with annual demand 1200": the words before "with" name the question's
    // capability, not the value; but after a gerund and its object "with" only says with whom the act
    // is done ("placing an order with the wholesaler costs $50"), and the act is the value's.
    if (opens_values(t.lower) && !adjunct_of_gerund(tokens, i)) break;
    if (counts_back_periods(tokens, i, from)) continue;
    if (picks_counted_items(tokens, i, number)) {
      ++read;
      continue;
    }
    add_word(out, tokens, i, read < 2 ? 1.0f : 0.8f, true);
    ++read;
  }
  // "materials, energy and direct labour add up to 170": the list before the verb is its subject.
  if (read < 6 && last < from)
    for (size_t i : subject_list_words(tokens, last, number)) add_word(out, tokens, i, 0.8f, false);
  if (read >= 6)
    if (const std::optional<size_t> act = gerund_opening_clause(tokens, last))
      for (std::string& w : verb_context_words(tokens, *act, word_form(tokens[*act].lower))) out.push_back({std::move(w), 0.8f});
  return out;
}

// ... and after it, those up to the next value or the next name of a value ("demand = 1200 order
// cost = 100", "demand 1200 order cost 100": "order cost" is the 100's), three words at most that
// are not stop words ("$50 to place an order").
std::vector<ContextWord> context_words(const Tokens& tokens, size_t p, size_t k) {
  std::vector<ContextWord> out = words_before_value(tokens, p);
  size_t backward = out.size();
  size_t read = 0;
  for (size_t i = p + k + 1; i < tokens.size() && read < 3; ++i) {
    const QuestionToken& t = tokens[i];
    if (ends_scan(t) || binds_name(t) || (t.is_word() && (names_next_value(tokens, i) || run_into_number(tokens, i)))) break;
    if (splits_fragments(tokens, i)) break;  // "demand 350 - lead time 2": the next fragment's words
    if (t.is_word() && counts_things_of_size(tokens, i)) break;  // "10 samples of 150": the 150's words
    if (t.is_word() && opens_values(t.lower)) break;  // "500 units with a standard deviation of 30"
    if (!t.is_word()) continue;
    // The words of a period after the value ("$2 per unit per year to hold stock") say per what it is
    // counted, not which quantity it is: they weigh as the words further on.
    const bool qualifier = i > 0 && (tokens[i - 1].lower == "per" || tokens[i - 1].text == "/");
    const bool first = std::none_of(out.begin() + static_cast<ptrdiff_t>(backward), out.end(),
                                    [](const ContextWord& w) { return w.weight == 1.5f; });
    const float weight = first && !qualifier ? 1.5f : 0.5f;
    const size_t added = out.size();
    const bool own = add_word(out, tokens, i, weight, false);
    for (size_t w = added; w < out.size(); ++w) out[w].after = true;
    for (std::string& w : purpose_verb_words(tokens, i)) out.push_back({std::move(w), weight});
    for (std::string& w : participle_verb_words(tokens, p + k, i)) out.push_back({std::move(w), 1.0f});
    // A time until an event ("runs 900 hours before it fails") is told by the event: the verb before
    // the value says what goes on meanwhile, no quantity of its own.
    std::vector<std::string> event = event_verb_words(tokens, i);
    if (!event.empty()) {
      const auto cut = std::remove_if(out.begin(), out.begin() + static_cast<ptrdiff_t>(backward),
                                      [](const ContextWord& w) { return w.word.starts_with("verb:") || verb_first(w.word); });
      const size_t removed = static_cast<size_t>(out.begin() + static_cast<ptrdiff_t>(backward) - cut);
      out.erase(cut, out.begin() + static_cast<ptrdiff_t>(backward));
      backward -= removed;
    }
    for (std::string& w : event) out.push_back({std::move(w), 1.5f});
    if (own) ++read;
  }
  // A value that is its clause's subject is told by the verb after its noun ("75 tickets sit in the
  // backlog"), as a value after its verb is by the verb before it.
  for (std::string& w : subject_verb_words(tokens, p, p + k)) out.push_back({std::move(w), 1.5f});
  return out;
}

std::vector<ContextWord> heading_words(const Tokens& tokens, size_t p) {
  std::vector<ContextWord> out;
  size_t colon = p;
  for (size_t k = std::min(p, tokens.size()); k-- > 0;) {
    const QuestionToken& t = tokens[k];
    if (t.is_symbol() && t.text == ":") {
      colon = k;
      break;
    }
    if (t.is_word() || t.is_number() || (t.is_symbol() && (t.text == "," || t.text == ";"))) continue;
    return out;
  }
  if (colon == p) return out;
  for (size_t k = colon; k-- > 0;) {
    const QuestionToken& t = tokens[k];
    if (is_sentence_end(t) || (t.is_symbol() && t.text == ":")) break;
    if (!t.is_word() || is_stop_word(t.lower)) continue;
    out.push_back({word_form(t.lower), 1.0f});
  }
  return out;
}

float context_score(const std::vector<ContextWord>& words, const WordSet& set,
                    const std::unordered_map<std::string, float>& weights) {
  float score = 0.0f;
  if (words.empty() || set.empty()) return score;
  std::unordered_set<std::string_view> counted;
  for (const ContextWord& cw : words) {
    if (!set.count(cw.word)) continue;
    const bool verb = is_verb_of(set, cw.word);
    if ((verb && cw.after && verb_first(cw.word)) || !counted.insert(cw.word).second) continue;
    auto it = weights.find(cw.word);
    const float w = verb ? name_weight(set, weights)
                    : it != weights.end()      ? std::max(it->second, 0.5f)
                                               : 1.0f;
    score += w * cw.weight;
  }
  return score;
}

Assignment assign_values(const ScoreTable& table, float margin) {
  Assignment a;
  const size_t R = table.size();
  const size_t C = R ? table[0].size() : 0;
  std::vector<bool> row_active(R, true), row_rejected(R, false), col_active(C, true), col_rejected(C, false);
  if (R && C) {
    for (size_t pass = 0; pass < R + C; ++pass) {
      size_t br = 0, bc = 0;
      float best = 0.0f;
      bool found = false;
      for (size_t r = 0; r < R; ++r) {
        if (!row_active[r] || row_rejected[r]) continue;
        for (size_t c = 0; c < C; ++c) {
          if (!col_active[c] || col_rejected[c]) continue;
          const float s = table[r][c];
          if (s > 0.0f && (!found || s > best)) best = s, br = r, bc = c, found = true;
        }
      }
      if (!found) break;
      // A value already placed by a clear margin is no rival for another input: it is held by its own.
      // An input already filled stays a rival: a value whose words fit it as well as another input
      // ("variance of daily demand" beside the mean and the deviation of demand) is told by none.
      float row_rival = 0.0f, col_rival = 0.0f;
      for (size_t c = 0; c < C; ++c)
        if (c != bc && !std::isnan(table[br][c])) row_rival = std::max(row_rival, table[br][c]);
      for (size_t r = 0; r < R; ++r)
        if (r != br && row_active[r] && !std::isnan(table[r][bc])) col_rival = std::max(col_rival, table[r][bc]);
      if (row_rival * margin > best) {
        row_rejected[br] = true;
      } else if (col_rival * margin > best) {
        col_rejected[bc] = true;
      } else {
        row_active[br] = false;
        col_active[bc] = false;
        a.pairs.emplace_back(br, bc);
      }
    }
  }
  for (size_t r = 0; r < R; ++r)
    if (row_active[r]) a.rows_left.push_back(r);
  for (size_t c = 0; c < C; ++c)
    if (col_active[c]) a.columns_left.push_back(c);
  return a;
}

}  // namespace qz::ask
