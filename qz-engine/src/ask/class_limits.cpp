// Class limits by their letter: one scan back from each percent to the capital letter before it.
#include "ask/class_limits.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxWordsBack = 5;   // "A items are up to 70%"
constexpr size_t kMaxWordsAfter = 4;  // "of the total annual value"

struct ClassInput {
  const ProcedureInput* input;
  std::string letter;  // as written: "A"
};

// The capital letter a meaning names after "class" ("share closing class A").
std::optional<std::string> class_letter(std::string_view meaning) {
  const size_t at = meaning.find("class ");
  if (at == std::string_view::npos || at + 6 >= meaning.size()) return std::nullopt;
  const char c = meaning[at + 6];
  const bool alone = at + 7 == meaning.size() || meaning[at + 7] == ' ' || meaning[at + 7] == '(';
  if (c < 'A' || c > 'Z' || !alone) return std::nullopt;
  return std::string(1, c);
}

std::vector<ClassInput> class_inputs(const ReadingState& s) {
  std::vector<ClassInput> found;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    if (const std::optional<std::string> letter = class_letter(in.meaning)) found.push_back({&in, *letter});
  }
  return found;
}

// The letter written before the number at p, past words alone; "next" or "remaining" among them
// makes the percent the width of a band.
struct LetterBefore {
  std::string letter;
  bool band = false;
};
std::optional<LetterBefore> letter_before(const Tokens& t, size_t p) {
  LetterBefore found;
  for (size_t k = 1; k <= kMaxWordsBack && k <= p; ++k) {
    const auto& w = t[p - k];
    if (!w.is_word()) return std::nullopt;
    if (w.lower == "next" || w.lower == "remaining" || w.lower == "following") found.band = true;
    if (w.text.size() == 1 && w.text[0] >= 'A' && w.text[0] <= 'Z') {
      found.letter = w.text;
      return found;
    }
  }
  return std::nullopt;
}

// Whether the words after the percent say it is a share of something other than the value ("of the
// items", "of the SKUs"); "of value", "of the annual dollar usage" and no "of" at all are the value's.
bool share_of_other_things(const Tokens& t, size_t end, const WordSet& vocabulary) {
  if (end + 1 >= t.size() || !t[end + 1].is_word() || t[end + 1].lower != "of") return false;
  for (size_t k = end + 2; k < t.size() && k <= end + 1 + kMaxWordsAfter && t[k].is_word(); ++k) {
    const std::string w = word_form(t[k].lower);
    if (vocabulary.count(w) || w == "value" || w == "dollar" || w == "usage" || w == "spend" || w == "volume" || w == "revenue" ||
        w == "cost")
      return false;
  }
  return true;
}

}  // namespace

void place_class_limits(ReadingState& s) {
  const std::vector<ClassInput> inputs = class_inputs(s);
  if (inputs.empty()) return;
  const Tokens& t = s.tokens;
  for (const ClassInput& c : inputs) {
    const WordSet vocabulary = input_vocabulary(*c.input);
    std::vector<const ValueReading*> limits;
    for (const ValueReading& v : s.values.values) {
      if (s.consumed[v.position()] || v.qualified.percent.is_one()) continue;
      const std::optional<LetterBefore> before = letter_before(t, v.position());
      if (before && before->letter == c.letter) limits.push_back(&v);
    }
    if (limits.size() != 1) continue;
    const ValueReading& v = *limits.front();
    // The words after the percent ("of the value", "up to") are read here, not by the qualifiers.
    QualifiedValue share = v.qualified;
    share.understood = !share.period && !share.duration && share.scale.is_one();
    const std::optional<ValueFit> fit = fit_stated_value(share, *c.input);
    for (size_t k = v.position(); k <= v.end; ++k) s.consumed[k] = true;
    if (!fit || letter_before(t, v.position())->band || share_of_other_things(t, v.end, vocabulary)) {
      s.leave_unread(v.position(), v.end);
      s.withheld.push_back(c.input->symbol);
      continue;
    }
    s.place(c.input->symbol, InputValue::of_float(fit->value));
  }
}

}  // namespace qz::ask
