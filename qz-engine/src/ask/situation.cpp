// Situation terms and the readings of formula capabilities. They act only for a model with
// formula capabilities; a model of procedures alone never reaches them.
#include "ask/situation.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "ask/lexicon_words.h"
#include "ask/words.h"
#include "num/float_text.h"

namespace qz::ask {

namespace {

// Matches a question against formula capabilities and returns the readings that hold, with notes
// on what was not understood. apply_situation_terms is the entry: it builds one Situation from the
// question through read_situation, then tries the leading candidates against it in
// read_formula_capability. The Situation carries the context tags, stated values, asked label and
// notes, and is shared by all candidates. Its notes are copied into each reading as doubts, so
// they are handed to the caller only after the last candidate. The limit below bounds how many
// candidates are tried.
constexpr size_t kMaxFormulaCandidates = 40;
constexpr size_t kStemBytes = 6;

// Gives null when the terms are not an object, so a model without them passes through the steps
// below with no rows.
const json::Value* table(const ModelPack& model, std::string_view name) {
  if (!model.terms.is_object()) return nullptr;
  return model.terms.find(name);
}

std::string text_or_empty(const json::Value* v) { return v && v->is_string() ? v->text() : std::string(); }

bool all_zero(const DimensionVector& d) { return d == DimensionVector{}; }

// Treats a single-word phrase as a prefix: "revers" is found in "reversed". Phrases of several
// words and those under six bytes are refused, since a short prefix would hit unrelated words.
bool stem_occurs(const WordList& phrase, const WordList& words) {
  if (phrase.size() != 1 || phrase[0].size() < kStemBytes) return false;
  return std::any_of(words.begin(), words.end(),
                     [&](const std::string& w) { return w.rfind(phrase[0], 0) == 0; });
}

std::string with_spaces_for_underscores(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

}  // namespace

// Looks for the phrase as whole words, adjacent and in order. An empty phrase must give false,
// because comparing an empty range succeeds anywhere and a row without wording would then match
// every question.
bool phrase_occurs(const WordList& phrase, const WordList& words) {
  if (phrase.empty() || phrase.size() > words.size()) return false;
  for (size_t i = 0; i + phrase.size() <= words.size(); ++i)
    if (std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<ptrdiff_t>(i))) return true;
  return false;
}

// The order of steps matters: tags come from phrases first and from the dimensions of stated
// values next, and only then are they compared with the role_default_tags rows. Anything not
// understood becomes a note and does not stop the reading.
Situation read_situation(const ModelPack& model, const Tokens& tokens, const ValueReadings& values) {
  Situation s;
  s.words = question_words(tokens);

  // Wording this reader does not read.
  for (std::string_view name : {"unsupported", "sign", "refine"}) {
    const json::Value* rows = table(model, name);
    if (!rows || !rows->is_array()) continue;
    for (const json::Value& row : rows->items()) {
      if (!row.is_string()) continue;
      WordList phrase = term_words(row.text());
      // Rows of "unsupported" need the whole phrase, while "sign" and "refine" rows also match by
      // prefix.
      if (phrase_occurs(phrase, s.words) || (name != "unsupported" && stem_occurs(phrase, s.words)))
        s.notes.push_back("the wording '" + row.text() + "' is not read by this reader");
    }
  }

  // Context tags from phrases.
  if (const json::Value* rows = table(model, "context"); rows && rows->is_array())
    for (const json::Value& row : rows->items()) {
      if (!row.is_object()) continue;
      if (phrase_occurs(term_words(text_or_empty(row.find("phrase"))), s.words))
        s.context_tags.insert(text_or_empty(row.find("tag")));
    }

  // Lists, which this reader does not read.
  for (const QuestionToken& t : tokens)
    if (t.is_group()) s.notes.push_back("a list of values");

  // Stated values, as the question's value reading read them: the number with the unit written
  // right after it. An exponent is part of a unit ("m/s^2", "10^3"), and a number that is no value
  // of its own (a piece of a number the reader does not read whole, a count inside a qualifier as
  // "per 2 years") is named, so that the question is not answered as if it were not written.
  std::vector<bool> read(tokens.size(), false);
  for (const ValueReading& v : values.values) {
    const size_t p = v.position();
    const std::optional<UnitReading>& unit = v.unit_written;
    // Last token of the value including its unit: a number ending at token 3 with a one-token unit
    // ends at 4.
    const size_t unit_last = v.number_last + (unit ? unit->count : 0);
    for (size_t k = p; k <= unit_last && k < tokens.size(); ++k) read[k] = true;
    // A number after "^" has already been marked as read, so it raises no note below, but it must
    // not become a stated value, since each stated value has to find a given later.
    if (p > 0 && tokens[p - 1].is_symbol() && tokens[p - 1].text == "^") continue;
    StatedValue stated;
    stated.text = unit ? v.written + " " + unit->unit_text : v.written;
    if (unit) stated.dimension = unit->quantity.dim;
    stated.nearby_words = v.words;
    s.stated_values.push_back(std::move(stated));
  }
  for (size_t k = 0; k < tokens.size(); ++k)
    if (tokens[k].is_number() && !read[k] && !(k > 0 && tokens[k - 1].is_symbol() && tokens[k - 1].text == "^"))
      s.notes.push_back("'" + tokens[k].text + "' is not read as a number");

  // Kind tags from the dimensions of the stated values.
  if (const json::Value* kt = table(model, "kind_tags");
      kt && kt->is_object() && !model.kinds.empty() && !s.stated_values.empty())
    for (const json::Member& m : kt->members()) {
      auto kind = model.kinds.find(m.key);
      // Kinds without a dimension are passed over, because a dimensionless value would otherwise
      // bring in the tag of every such kind.
      if (kind == model.kinds.end() || all_zero(kind->second.dim)) continue;
      // One value can add several tags when several kinds share its dimension.
      if (std::any_of(s.stated_values.begin(), s.stated_values.end(),
                      [&](const StatedValue& v) { return v.dimension == kind->second.dim; }))
        s.context_tags.insert(m.value.is_string() ? m.value.text() : std::string());
    }

  // Wording that decides a state.
  if (const json::Value* rows = table(model, "role_default_tags"); rows && rows->is_array())
    for (const json::Value& row : rows->items())
      if (s.context_tags.count(row.is_string() ? row.text() : std::string()))
        s.notes.push_back("the wording sets which state a stated quantity belongs to");

  // Asked words: "how" first when it asks.
  WordList asked;
  // Only the start of the clause is used, to see whether the request opens with "how".
  auto [start, end] = request_clause(tokens);
  (void)end;
  if (start < tokens.size() && tokens[start].lower == "how") asked.push_back("how");
  for (const std::string& w : asked_phrase(tokens)) {
    size_t from = 0;
    // Splits hyphenated words so that "steady-state" gives "steady" and "state", as label phrases
    // are compared word by word. Empty pieces from doubled or trailing hyphens are dropped.
    for (;;) {
      size_t at = w.find('-', from);
      std::string piece = w.substr(from, at == std::string::npos ? std::string::npos : at - from);
      if (!piece.empty()) asked.push_back(std::move(piece));
      if (at == std::string::npos) break;
      from = at + 1;
    }
  }
  // The asked list keeps its order and stop words for matching label phrases. This set holds
  // normalised forms without stop words and serves for counting overlaps.
  for (const std::string& w : asked) {
    std::string form = word_form(w);
    if (!is_stop_word(form)) s.asked_word_set.insert(std::move(form));
  }

  // The asked label: the longest label phrase among the asked words; a tie names none.
  if (!model.labels.empty()) {
    std::vector<std::tuple<std::string, std::string, std::string>> labels;
    for (const auto& [phrase, kr] : model.labels) labels.emplace_back(phrase, kr.first, kr.second);
    // Sorting makes the choice repeatable: when two phrases of equal length name the same kind and
    // role, the first in this order supplies the label's words.
    std::sort(labels.begin(), labels.end());
    std::optional<AskedLabel> best;
    bool tie = false;
    for (const auto& [phrase, kind, role] : labels) {
      WordList words = term_words(phrase);
      // Only shorter phrases are skipped here. One of equal length must go on, since it may reveal
      // a tie.
      if (best && words.size() < best->words.size()) continue;
      if (!phrase_occurs(words, asked)) continue;
      // A longer phrase replaces the best one and clears an earlier tie: with "speed" and "initial
      // speed" both present, the two-word label wins.
      if (!best || words.size() > best->words.size()) {
        best = AskedLabel{kind, role, std::move(words)};
        tie = false;
      } else if (kind != best->kind || role != best->role) {
        tie = true;
      }
    }
    // After a tie the label stays empty, so no candidate can yield a reading and the caller gets
    // the note that the asked quantity is not named.
    if (!tie) s.asked_label = std::move(best);
  }

  WordSet label_words;
  if (s.asked_label)
    for (const std::string& w : s.asked_label->words) label_words.insert(word_form(w));
  // What remains are asked words the label does not account for. "how" is left out because it asks
  // and names no quantity.
  for (const std::string& w : s.asked_word_set)
    if (!label_words.count(w) && w != "how") s.extra_asked_words.push_back(w);
  // The order decides which unexplained word is reported as a doubt, since only the first one is.
  sort_strings(s.extra_asked_words);
  return s;
}

std::pair<std::vector<Reading>, std::vector<std::string>> apply_situation_terms(
    const ModelPack& model, const ReaderIndex& index, const Tokens& tokens, const ValueReadings& values,
    const std::vector<RankedCandidate>& candidates) {
  Situation situation = read_situation(model, tokens, values);
  std::vector<Reading> readings;
  // Candidates are taken in the order given, so those past the limit are never tried.
  for (size_t i = 0; i < candidates.size() && i < kMaxFormulaCandidates; ++i) {
    const std::string& key = index.entries[candidates[i].entry].key;
    for (const RelationRecord& rel : model.relations) {
      if (rel.key != key) continue;
      if (std::optional<Reading> r = read_formula_capability(model, situation, rel, candidates[i].score, index))
        readings.push_back(std::move(*r));
      // The first relation with the candidate's key settles it, even when it gives no reading.
      break;
    }
  }
  // The notes may be moved out only now, because each reading above copied them.
  std::vector<std::string> notes = std::move(situation.notes);
  if (!situation.asked_label) notes.push_back("the asked quantity is not named");
  return {std::move(readings), std::move(notes)};
}

// Separates two outcomes. An unclear target, an excluded situation or a stated value without a
// given rejects the formula outright. An unstated required situation, an input still needed or an
// unexplained asked word keeps the reading and is recorded in its doubts or needs.
std::optional<Reading> read_formula_capability(const ModelPack& model, const Situation& situation,
                                               const RelationRecord& relation, float score,
                                               const ReaderIndex& index) {
  // 1 and 2. The asked label and the target.
  if (!situation.asked_label) return std::nullopt;
  const AskedLabel& label = *situation.asked_label;
  std::vector<const RelationSymbol*> targets;
  // A label with the role "plain" accepts a symbol of any role, so several symbols can qualify.
  for (const RelationSymbol& sym : relation.symbols)
    if (sym.kind == label.kind && (label.role == "plain" || sym.role == label.role)) targets.push_back(&sym);
  if (targets.empty()) return std::nullopt;
  const RelationSymbol* target = targets[0];
  if (targets.size() > 1) {
    // Several possible targets are told apart by how many distinct words of their descriptions
    // were asked for.
    std::vector<std::pair<size_t, const RelationSymbol*>> counted;
    for (const RelationSymbol* t : targets) {
      WordList words = content_words(t->desc);
      WordSet distinct(words.begin(), words.end());
      counted.emplace_back(count_common_words(distinct, situation.asked_word_set), t);
    }
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The leader must have some overlap and stand alone: counts of 2 and 1 pick the first, while 2
    // and 2 or 0 and 0 pick none.
    if (counted[0].first == 0 || counted[0].first == counted[1].first) return std::nullopt;
    target = counted[0].second;
  }

  // 3 to 5. The reading, required and excluded situations.
  Reading r;
  r.key = relation.key;
  r.target = target->name;
  r.score = score;
  // A required situation that is not stated is only a doubt, whereas an excluded one that is
  // present drops the formula.
  for (const std::string& tag : relation.requires_)
    if (!situation.context_tags.count(tag))
      r.doubts.push_back("the situation '" + with_spaces_for_underscores(tag) + "' is not stated");
  if (!situation.context_tags.empty())
    for (const std::string& tag : relation.excludes)
      if (situation.context_tags.count(tag)) return std::nullopt;

  // 6 and 7. The givens and their words.
  std::vector<const RelationSymbol*> givens;
  for (const RelationSymbol& sym : relation.symbols)
    if (sym.name != target->name) givens.push_back(&sym);
  // Runs parallel to the givens. Each set joins the words of the description with those of the
  // labels that name the same kind and role.
  std::vector<WordSet> given_words;
  for (const RelationSymbol* g : givens) {
    WordList words = content_words(g->desc);
    WordSet set(words.begin(), words.end());
    for (const auto& [phrase, kr] : model.labels)
      if (kr.first == g->kind && kr.second == g->role)
        for (std::string& w : content_words(phrase)) set.insert(std::move(w));
    given_words.push_back(std::move(set));
  }

  // 8. Scores of stated values against givens of the same dimension.
  const std::vector<StatedValue>& values = situation.stated_values;
  // Rows are stated values and columns are givens. A cell stays at 0 where the dimensions differ,
  // whatever the nearby words say.
  ScoreTable scores(values.size(), std::vector<float>(givens.size(), 0.0f));
  if (!values.empty() && !givens.empty() && !model.kinds.empty()) {
    for (size_t i = 0; i < values.size(); ++i)
      for (size_t j = 0; j < givens.size(); ++j) {
        auto kind = model.kinds.find(givens[j]->kind);
        if (kind == model.kinds.end() || !(kind->second.dim == values[i].dimension)) continue;
        // The count includes the given itself, so 1 means that no other given has this dimension.
        size_t same_dimension = 0;
        for (const RelationSymbol* g : givens) {
          auto k = model.kinds.find(g->kind);
          if (k != model.kinds.end() && k->second.dim == kind->second.dim) ++same_dimension;
        }
        float cell = context_score(values[i].nearby_words, given_words[j], index.idf);
        // A sole given of its dimension gets a full point, so a value can score there even when
        // the words around it say nothing about it.
        if (same_dimension == 1) cell += 1.0f;
        scores[i][j] = cell;
      }
  }

  // 9. Placement: every stated value must find its given.
  Assignment a = assign_values(scores, 1.25f);
  // One value left over rejects the formula, so that an answer does not silently ignore something
  // the question states.
  if (!a.rows_left.empty()) return std::nullopt;
  std::vector<std::optional<std::string>> value_of(givens.size());
  // Each pair is a value's row and a given's column. The text kept includes the unit as written.
  for (auto [i, j] : a.pairs) value_of[j] = values[i].text;

  // 10. Values the wording implies.
  if (const json::Value* rows = table(model, "implied"); rows && rows->is_array())
    for (const json::Value& row : rows->items()) {
      if (!row.is_object() || !phrase_occurs(term_words(text_or_empty(row.find("phrase"))), situation.words)) continue;
      const std::string kind = text_or_empty(row.find("kind"));
      const json::Value* role_v = row.find("role");
      // A row without a role means the plain one.
      const std::string role = role_v && role_v->is_string() ? role_v->text() : "plain";
      for (size_t j = 0; j < givens.size(); ++j) {
        // Running after placement lets a stated value win over an implied one. Each row fills at
        // most one given, the first that matches and is still empty.
        if (givens[j]->kind != kind || givens[j]->role != role || value_of[j]) continue;
        const json::Value* v = row.find("value");
        std::optional<double> x = v && v->is_number() ? v->as_double() : std::nullopt;
        value_of[j] = float_repr(x ? *x : std::numeric_limits<double>::quiet_NaN()) + " " + text_or_empty(row.find("unit"));
        break;
      }
    }

  // 11. Needs.
  for (size_t j = 0; j < givens.size(); ++j) {
    if (value_of[j]) continue;
    const RelationSymbol& g = *givens[j];
    // A given with a default is not needed unless the situation carries one of the tags that
    // cancel the default. A default that holds is left out of both the needs and the inputs.
    bool needed = !g.default_value;
    if (g.default_value)
      for (const std::string& tag : g.default_value->unless)
        if (situation.context_tags.count(tag)) needed = true;
    if (needed) r.needs.push_back(g.name);
  }

  // 12. Inputs in declared order.
  for (const RelationSymbol& sym : relation.symbols)
    for (size_t j = 0; j < givens.size(); ++j)
      if (givens[j] == &sym && value_of[j]) r.inputs.emplace_back(sym.name, InputValue::of_text(*value_of[j]));

  // 13 and 14. The situation's notes, and the first asked word the target does not explain.
  r.doubts.insert(r.doubts.end(), situation.notes.begin(), situation.notes.end());
  // The words that explain the target come from its description and from its kind and role, split
  // at underscores.
  WordList own = content_words(target->desc);
  WordSet target_words(own.begin(), own.end());
  add_split_normalised(target_words, target->kind, '_');
  add_split_normalised(target_words, target->role, '_');
  for (const std::string& w : situation.extra_asked_words)
    if (!target_words.count(w) && !is_list_word(w)) {
      // Only the first unexplained word is named, which is enough to mark the reading as doubtful.
      r.doubts.push_back("the asked '" + w + "' is not part of " + target->name);
      break;
    }
  return r;
}

}  // namespace qz::ask
