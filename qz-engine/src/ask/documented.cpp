// Documented questions turned into entries: the core of the question, and for a SOLVED one the
// token that states each input, learned from the documented values and confirmed by the checks.
#include "ask/documented.h"

#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "ask/lexicon_words.h"
#include "ask/stated.h"
#include "ask/value_reading.h"
#include "lib/unicode.h"
#include "pack/load_model_pack.h"

namespace qz::ask {

namespace {

// Every item of the checks array counts towards this limit, including one skipped as malformed or
// unusable, so items after the thirty-second are not looked at.
constexpr size_t kMaxChecks = 32;

SlotReading slot_reading(SlotHow how, bool integer = false) {
  SlotReading r;
  r.how = how;
  r.integer = integer;
  return r;
}

// One possible pairing of the token at `position` with a documented input. `element` is set only
// when the input is one item of a bracketed group; it lets one group token serve several inputs
// through different items.
struct SlotCandidate {
  std::string input;
  size_t position = 0;
  std::optional<size_t> element;
  SlotReading how;
};

// Written as an integer: optional sign and decimal digits, within the 64-bit range.
bool is_integer_text(std::string_view t) {
  bool negative = !t.empty() && t[0] == '-';
  std::string_view digits = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? t.substr(1) : t;
  // The largest unsigned 64-bit value has 20 digits, so longer text is refused before any
  // arithmetic. Leading zeros count towards the 20.
  if (digits.empty() || digits.size() > 20) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  // Twenty decimal digits overflow 64 bits but fit in 128, so the sum cannot wrap before it is
  // compared with the limits.
  unsigned __int128 v = 0;
  for (char c : digits) v = v * 10 + static_cast<unsigned>(c - '0');
  // The two signs have different limits: -9223372036854775808 is the lowest accepted, while
  // without a minus anything up to 18446744073709551615 passes, beyond the signed range.
  if (negative) return v <= (static_cast<unsigned __int128>(1) << 63);
  return v <= static_cast<unsigned __int128>(UINT64_MAX);
}

std::optional<double> finite_of(const json::Value& v) {
  if (!v.is_number()) return std::nullopt;
  std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// The kind of a formula capability's symbol of that name, when it is one of the model's kinds.
const QuantityKind* symbol_kind(const ModelPack& model, const RelationRecord& rel, std::string_view name) {
  // The first symbol of that name decides: if its kind is not in the model the answer is null, and
  // later symbols are not tried.
  for (const RelationSymbol& s : rel.symbols) {
    if (s.name != name) continue;
    auto it = model.kinds.find(s.kind);
    return it == model.kinds.end() ? nullptr : &it->second;
  }
  return nullptr;
}

bool dimensionless(const DimensionVector& d) { return d == DimensionVector{}; }

// The unit written right after the number at p, as the question's value reading read it; none for
// a token that starts no value of its own or a run read as one number.
const UnitReading* unit_of(const ValueReadings& values, size_t p) {
  // `number_last == p` turns away a value whose number runs over several tokens, since the unit
  // then belongs to the whole run and not to the single number at p.
  const ValueReading* v = values.find(p);
  return v && v->number_last == p && v->unit_written ? &*v->unit_written : nullptr;
}

// The pairings of one candidate token with one documented member, by the procedure rules.
void pair_procedure(const Tokens& core, const ValueReadings& values, size_t p, const std::string& input,
                    const json::Value& v, std::vector<SlotCandidate>& out) {
  const QuestionToken& T = core[p];
  if (T.is_number() && v.is_number()) {
    std::optional<double> x = finite_of(v);
    if (!x) return;
    const double t = T.value;
    // The order of the tests matters: the number as written wins over a percent or unit reading.
    // "15 %" documented as 15 is Plain; documented as 0.15 it fails the first test and 15 / 100
    // makes it Percent. The integer flag follows how the documented value is written, not the
    // question's token.
    if (numbers_agree(t, *x, 1e-9)) {
      out.push_back({input, p, std::nullopt, slot_reading(SlotHow::Plain, is_integer_text(v.text()))});
    } else if (p + 1 < core.size() && core[p + 1].text == "%" && numbers_agree(t / 100, *x, 1e-9)) {
      out.push_back({input, p, std::nullopt, slot_reading(SlotHow::Percent)});
    } else if (const UnitReading* u = unit_of(values, p);
               u && numbers_agree(t * u->quantity.factor + u->quantity.offset, *x, 1e-9)) {
      // Reached only when neither the bare number nor its percent agrees. With a unit of factor 60
      // and no offset, 30 pairs with a documented 1800, and the unit's text is kept with the
      // pairing.
      SlotReading how = slot_reading(SlotHow::Converted);
      how.unit_text = u->unit_text;
      out.push_back({input, p, std::nullopt, how});
    }
    return;
  }
  if (T.is_number() && v.is_string()) {
    TokenizedText tv = tokenize_question_text(v.text());
    if (tv.tokens.empty() || !tv.tokens[0].is_number() || !numbers_agree(tv.tokens[0].value, T.value, 1e-9))
      return;
    // The rest of the documented text after its first token, cut at the token's end in the
    // normalised text (a byte count of the token would cut the original text in the wrong place
    // wherever normalising changed its length).
    std::string rest(trim_unicode_space(std::string_view(tv.normalised).substr(tv.tokens[0].end)));
    // A documented text that is only a number gives no pairing here; this form needs a unit, and
    // the question must write it exactly as the documented text does.
    if (rest.empty()) return;
    const UnitReading* u = unit_of(values, p);
    if (!u || u->unit_text != rest) return;
    SlotReading how = slot_reading(SlotHow::TextWithUnit);
    how.unit_text = rest;
    out.push_back({input, p, std::nullopt, how});
    return;
  }
  if (!T.is_group()) return;
  bool paired = false;
  if (v.is_string()) {
    // A documented text may hold the list with or without its brackets. "1, 2, 3" is wrapped as
    // "[1, 2, 3]" before it is read, and `bracketed` remembers which form was documented.
    if (std::optional<json::Value> L = read_bracket_list(T.text)) {
      std::string vt(trim_unicode_space(v.text()));
      bool bracketed = !vt.empty() && vt[0] == '[';
      std::optional<json::Value> V = read_bracket_list(bracketed ? vt : "[" + vt + "]");
      if (V && lists_agree(*L, *V)) {
        SlotReading how = slot_reading(SlotHow::ListText);
        how.bracketed = bracketed;
        out.push_back({input, p, std::nullopt, how});
        paired = true;
      }
    }
  } else if (v.is_array()) {
    std::optional<json::Value> L = read_bracket_list(T.text);
    if (L && lists_agree(*L, v)) {
      out.push_back({input, p, std::nullopt, slot_reading(SlotHow::List)});
      paired = true;
    }
  }
  // A group not paired as a whole can still state a single documented number as one of its items.
  if (paired || !v.is_number()) return;
  std::optional<double> x = finite_of(v);
  if (!x) return;
  std::optional<json::Value> L = read_bracket_list(T.text);
  if (!L) return;
  // Every agreeing item becomes a candidate. With [4, 7, 4] and a documented 4 there are two for
  // the same input, and the one-to-one step later drops both, because nothing tells which item was
  // meant.
  for (size_t k = 0; k < L->items().size(); ++k) {
    std::optional<double> item = finite_of(L->items()[k]);
    if (!item || !numbers_agree(*item, *x, 1e-9)) continue;
    SlotReading how = slot_reading(SlotHow::ListElement, is_integer_text(v.text()));
    how.element = k;
    out.push_back({input, p, k, how});
  }
}

// The pairing of a number with a member of a formula capability: the SI value, with its unit.
void pair_formula(const ModelPack& model, const RelationRecord& rel, const Tokens& core, const ValueReadings& values,
                  size_t p, const std::string& input, const json::Value& v, std::vector<SlotCandidate>& out) {
  // Documented inputs of a formula capability are objects with an "si" number; anything else gives
  // no pairing.
  if (!core[p].is_number() || !v.is_object()) return;
  const QuantityKind* kind = symbol_kind(model, rel, input);
  const json::Value* si_member = v.find("si");
  if (!kind || !si_member) return;
  std::optional<double> si = finite_of(*si_member);
  if (!si) return;
  const double t = core[p].value;
  double q;
  std::string unit;
  const UnitReading* u = unit_of(values, p);
  if (u && u->quantity.dim == kind->dim) {
    // A difference takes the factor but not the offset: with an offset of 273.15 and a factor of
    // 1, 20 becomes 293.15 as a plain quantity and stays 20 as a difference.
    q = t * u->quantity.factor + (kind->difference ? 0.0 : u->quantity.offset);
    unit = u->unit_text;
  } else if (dimensionless(kind->dim)) {
    // No unit of the right dimension is needed here, so the number stands as written and the unit
    // text stays empty.
    q = t;
  } else {
    // A quantity with a dimension cannot be compared without a unit of that same dimension, so a
    // bare number never pairs with it.
    return;
  }
  SlotReading how = slot_reading(SlotHow::TextWithUnit);
  how.unit_text = unit;
  if (numbers_agree(q, *si, 1e-9)) {
    out.push_back({input, p, std::nullopt, how});
  } else if (numbers_agree(-q, *si, 1e-9)) {
    // The question may write the size and leave the sign to its words: a 5 in the question pairs
    // with a documented -5, and the flag records that the sign must be turned.
    how.negated = true;
    out.push_back({input, p, std::nullopt, how});
  }
}

// The JSON form of a checked value: for a formula capability, {"si": value in SI}.
std::optional<json::Value> checked_value_json(const ModelPack& model, const ReaderIndex& index,
                                              const RelationRecord* rel, const std::string& input,
                                              const InputValue& value) {
  // Procedure inputs need no conversion. For a formula the value must be text opening with a
  // number, which is then brought to SI so that it compares with the documented "si" member.
  if (!rel) return input_value_to_json(value);
  if (!value.is_text()) return std::nullopt;
  const TokenizedText text = tokenize_question_text(value.as_text());
  const Tokens& t = text.tokens;
  if (t.empty() || !t[0].is_number()) return std::nullopt;
  const QuantityKind* kind = symbol_kind(model, *rel, input);
  if (!kind) return std::nullopt;
  double s = t[0].value;
  if (const UnitReading* u = unit_of(read_values(text, index), 0))
    s = s * u->quantity.factor + (kind->difference ? 0.0 : u->quantity.offset);
  if (!std::isfinite(s)) return std::nullopt;
  json::Value obj = json::Value::object();
  obj.append("si", json::Value::number(s));
  return obj;
}

const std::string* text_member(const json::Value& obj, std::string_view key) {
  const json::Value* v = obj.is_object() ? obj.find(key) : nullptr;
  return v && v->is_string() ? &v->text() : nullptr;
}

}  // namespace

// Returns the half-open range of tokens left once lead phrases and closing marks are cut. It is
// empty when the question has no tokens or only closing marks.
std::pair<size_t, size_t> trim_request(const Tokens& tokens) {
  const std::vector<std::vector<std::string_view>>& kPhrases = request_lead_phrases();
  size_t start = 0, end = tokens.size();
  // After each cut the search restarts from the first phrase, so phrases that follow one another
  // go in whatever order they are written. Each phrase in the table needs at least one word: an
  // empty one would apply without end.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& phrase : kPhrases) {
      const size_t k = phrase.size();
      // A phrase is cut only when at least one token remains after it, so a question made up of a
      // lead phrase alone keeps its words.
      if (end - start <= k) continue;
      bool applies = true;
      for (size_t j = 0; j < k && applies; ++j)
        applies = tokens[start + j].is_word() && tokens[start + j].lower == phrase[j];
      if (applies) {
        start += k;
        moved = true;
        break;
      }
    }
  }
  while (end > start && tokens[end - 1].is_symbol() &&
         (tokens[end - 1].text == "." || tokens[end - 1].text == "?" || tokens[end - 1].text == "!"))
    --end;
  return {start, end};
}

Tokens core_tokens(const Tokens& tokens) {
  auto [start, end] = trim_request(tokens);
  return Tokens(tokens.begin() + static_cast<ptrdiff_t>(start), tokens.begin() + static_cast<ptrdiff_t>(end));
}

// Builds the entry in stages: candidates for each number or group, a one-to-one filter, a filter
// by the checks, then one slot per documented input, either stated at a token or fixed. None is
// returned without a question text, for a SOLVED form lacking a key or an inputs object, or for a
// formula input that is neither paired nor has a finite SI value.
std::optional<DocumentedEntry> build_documented_entry(const json::Value& form, const ModelPack& model,
                                                     const ReaderIndex& index) {
  const std::string* q = text_member(form, "q");
  if (!q) return std::nullopt;
  DocumentedEntry e;
  TokenizedText core = tokenize_question_text(*q);
  core.tokens = core_tokens(core.tokens);
  e.tokens = core.tokens;
  const size_t n = e.tokens.size();
  e.exact.assign(n, false);
  if (const std::string* o = text_member(form, "outcome")) e.outcome = *o;
  // Any other outcome needs only the question's tokens and the outcome; its key, slots and target
  // stay unset.
  if (e.outcome != "SOLVED") return e;
  if (const std::string* k = text_member(form, "key")) e.key = *k;
  if (e.key.empty()) return std::nullopt;
  const json::Value* inputs = form.find("inputs");
  if (!inputs || !inputs->is_object()) return std::nullopt;
  // Whether the key names a relation decides the rules for the whole entry: how tokens pair, how
  // checks compare and how fixed values are stored.
  const RelationRecord* rel = find_relation(model.relations, e.key);
  const bool formula = rel != nullptr;
  // The core's values read as a question's are: the unit after each number is the one its reading
  // found (the core's tokens keep their places in the normalised text).
  const ValueReadings values = read_values(core, index);

  // Pairing: every number or group of the core with every documented member it agrees with.
  std::vector<SlotCandidate> candidates;
  for (size_t p = 0; p < n; ++p) {
    const QuestionToken& T = e.tokens[p];
    if (!(T.is_number() || T.is_group())) continue;
    // A number after "^" is an exponent, part of the notation, and states no input.
    if (p > 0 && e.tokens[p - 1].text == "^") continue;
    for (const json::Member& m : inputs->members()) {
      if (formula) pair_formula(model, *rel, e.tokens, values, p, m.key, m.value, candidates);
      else pair_procedure(e.tokens, values, p, m.key, m.value, candidates);
    }
  }

  // One to one: a position, an input and a written number each stand for one pairing.
  std::vector<SlotCandidate> pairings;
  for (size_t c = 0; c < candidates.size(); ++c) {
    const SlotCandidate& C = candidates[c];
    // Rivals are sought among all candidates and not only those already kept, so when two compete
    // both fall and the order of the candidates has no effect. Two inputs may share a position
    // only as different items of one group.
    bool unique = true;
    for (size_t o = 0; o < candidates.size() && unique; ++o) {
      if (o == c) continue;
      const SlotCandidate& O = candidates[o];
      if (O.position == C.position && !(C.element && O.element && *C.element != *O.element)) unique = false;
      if (O.input == C.input) unique = false;
    }
    const QuestionToken& at = e.tokens[C.position];
    for (size_t p = 0; p < n && unique; ++p) {
      if (p == C.position) continue;
      if (p > 0 && e.tokens[p - 1].text == "^") continue;
      // The same number written twice is ambiguous even if only one input has that value: with two
      // 5s in the question, the documented value cannot show which of them states it.
      if (e.tokens[p].kind == at.kind && e.tokens[p].lower == at.lower) unique = false;
    }
    if (unique) pairings.push_back(C);
  }

  // Checks: a pairing stays when some check that changes its token confirms it and none refutes it.
  const json::Value* checks = form.find("checks");
  // Without a checks array the pairings stand unconfirmed. With one, even an empty one, each
  // pairing must be confirmed, so a token that no usable check changes loses its pairing.
  if (checks && checks->is_array()) {
    std::set<std::string> confirmed, refuted;
    size_t taken = 0;
    for (const json::Value& check : checks->items()) {
      if (taken++ == kMaxChecks) break;
      const std::string* cq = text_member(check, "q");
      const json::Value* cin = check.is_object() ? check.find("inputs") : nullptr;
      if (!cq || !cin || !cin->is_object()) continue;
      Tokens ccore = core_tokens(tokenize_question(*cq));
      // Tokens are compared place by place, so a check helps only if its core has the same length
      // and differs in exactly one token; with two changes, the effect on the inputs could not be
      // traced to either.
      if (ccore.size() != n) continue;
      size_t differing = 0, d = 0;
      for (size_t p = 0; p < n; ++p)
        if (ccore[p].text != e.tokens[p].text) ++differing, d = p;
      if (differing != 1) continue;
      std::vector<const SlotCandidate*> S;
      for (const SlotCandidate& P : pairings)
        if (P.position == d) S.push_back(&P);
      if (S.empty()) continue;
      // Inputs whose value differs between the form and the check, together with those only one of
      // them has.
      std::set<std::string> changed;
      for (const json::Member& m : inputs->members()) {
        const json::Value* cv = cin->find(m.key);
        if (!cv || !values_agree(m.value, *cv, formula)) changed.insert(m.key);
      }
      for (const json::Member& m : cin->members())
        if (!inputs->find(m.key)) changed.insert(m.key);
      // Each input has at most one pairing by now, so equal counts, with every paired input found
      // among the changed ones, mean the two sets are the same. If changing the token also moves
      // another input, or leaves a paired one as it was, the check refutes.
      bool confirms = changed.size() == S.size();
      for (size_t s = 0; s < S.size() && confirms; ++s) {
        const SlotCandidate& P = *S[s];
        const json::Value* documented = cin->find(P.input);
        if (!changed.count(P.input) || !documented) {
          confirms = false;
          break;
        }
        // The learned reading is tried on the check's own question through an entry with a single
        // slot, and what it reads must agree with the check's documented value. A pairing that
        // agreed by chance in the original, such as 1 read as plain, can fail here.
        DocumentedEntry one;
        one.tokens = ccore;
        one.exact.assign(n, false);
        one.outcome = "SOLVED";
        one.key = e.key;
        DocumentedSlot slot;
        slot.input = P.input;
        slot.stated = true;
        slot.how = P.how;
        slot.position = d;
        one.slots.push_back(std::move(slot));
        std::optional<InputList> match = match_documented_question(one, ccore);
        std::optional<json::Value> read =
            match ? checked_value_json(model, index, rel, P.input, match->front().second) : std::nullopt;
        confirms = read && values_agree(*read, *documented, formula);
      }
      // The verdict is shared by all pairings at the changed token, so one wrong list item refutes
      // the others read from the same group.
      for (const SlotCandidate* P : S) (confirms ? confirmed : refuted).insert(P->input);
    }
    // One refutation outweighs any number of confirmations.
    std::vector<SlotCandidate> kept;
    for (SlotCandidate& P : pairings)
      if (confirmed.count(P.input) && !refuted.count(P.input)) kept.push_back(std::move(P));
    pairings = std::move(kept);
  }

  // Slots in the order of the documented inputs.
  for (const json::Member& m : inputs->members()) {
    DocumentedSlot slot;
    slot.input = m.key;
    const SlotCandidate* P = nullptr;
    for (const SlotCandidate& c : pairings)
      if (c.input == m.key) P = &c;
    if (P) {
      slot.stated = true;
      slot.how = P->how;
      slot.position = P->position;
      // The learned reading holds for the unit it was learned with, so the unit's tokens right
      // after the number are marked as exact.
      if ((P->how.how == SlotHow::TextWithUnit || P->how.how == SlotHow::Converted) && !P->how.unit_text.empty()) {
        if (const UnitReading* u = unit_of(values, P->position))
          for (size_t k = P->position + 1; k <= P->position + u->count && k < n; ++k) e.exact[k] = true;
      }
    } else if (formula) {
      // An input no token states keeps its documented value. For a formula that is the bare SI
      // number, and without a finite one the whole entry is given up.
      const json::Value* si = m.value.is_object() ? m.value.find("si") : nullptr;
      std::optional<double> x = si ? finite_of(*si) : std::nullopt;
      if (!x) return std::nullopt;
      slot.fixed = json::Value::number(*x);
    } else {
      slot.fixed = m.value;
    }
    e.slots.push_back(std::move(slot));
  }
  if (const std::string* t = text_member(form, "target")) e.target = *t;
  return e;
}

// Json, text, integer and float values each keep their own JSON form; the last return serves only
// a kind outside these four.
json::Value input_value_to_json(const InputValue& v) {
  switch (v.kind()) {
    case InputValue::Kind::Json: return v.as_json();
    case InputValue::Kind::Text: return json::Value::string(v.as_text());
    case InputValue::Kind::Int: return json::Value::integer(v.as_int());
    case InputValue::Kind::Float: return json::Value::number(v.as_float());
  }
  return json::Value();
}

// Works on code points and not bytes, so Unicode spaces of several bytes are removed whole and the
// other characters are written back in order.
std::string strip_whitespace(std::string_view text) {
  std::u32string chars = utf8_decode(text);
  std::string out;
  out.reserve(text.size());
  for (char32_t c : chars)
    if (!is_unicode_space(c)) utf8_append(out, c);
  return out;
}

}  // namespace qz::ask
