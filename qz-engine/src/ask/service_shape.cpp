// What a question says of the shape of a quantity: one time every time, or times that vary.
#include "ask/service_shape.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/response.h"
#include "ask/told_apart.h"
#include "ask/words.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

enum class Shape { None, Varying, Constant };

// The words that say a quantity takes one value every time, or values that vary at random.
Shape shape_of_word(std::string_view lower) {
  static constexpr std::array<std::string_view, 10> kVarying = {"exponential", "exponentially", "random",  "randomly",
                                                                "memoryless",  "markovian",     "variable", "varies",
                                                                "vary",        "varying"};
  static constexpr std::array<std::string_view, 5> kConstant = {"constant", "constantly", "fixed", "exactly",
                                                                "deterministic"};
  if (std::find(kVarying.begin(), kVarying.end(), lower) != kVarying.end()) return Shape::Varying;
  if (std::find(kConstant.begin(), kConstant.end(), lower) != kConstant.end()) return Shape::Constant;
  return Shape::None;
}

// The input a capability assumes a shape of, and that shape: a shape word of its name or of one of
// its assumptions followed by a word of the input's meaning ("constant service time", "exponential
// service" of the mean service rate).
struct Assumed {
  const ProcedureInput* input = nullptr;
  Shape shape = Shape::None;
};

// The input one text says a shape of, that shape and the text's word for it: a shape word followed
// by a word of the input's meaning ("constant service time").
struct ShapeSaid {
  Assumed assumed;
  std::string word;
};

ShapeSaid shape_in_text(const ProcedureRecord& cap, std::string_view text) {
  const KeptWords words = kept_content_words(text);
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    const Shape shape = shape_of_word(words[i]);
    // "Exponential (constant failure rate)": the second shape word says what the first one means.
    if (shape == Shape::None || shape_of_word(words[i + 1]) != Shape::None) continue;
    for (const ProcedureInput& in : cap.inputs) {
      const KeptWords own = kept_content_words(in.meaning);
      if (std::find(own.begin(), own.end(), words[i + 1]) != own.end()) return {{&in, shape}, words[i]};
    }
  }
  return {};
}

// The shape one of the capability's assumptions or its name says of an input.
Assumed assumed_shape(const ProcedureRecord& cap) {
  for (const std::string& text : cap.assumptions)
    if (const ShapeSaid said = shape_in_text(cap, text); said.assumed.input) return said.assumed;
  return shape_in_text(cap, cap.name).assumed;
}

// Whether the word at i names the input by a word of its meaning no other input's meaning holds, or
// by one of its verbs ("arrive", "walk in").
bool clause_names_input(const ProcedureRecord& cap, const ProcedureInput& in, const Tokens& t, size_t i) {
  if (!t[i].is_word()) return false;
  const std::string n = word_form(t[i].lower);
  const KeptWords own = kept_content_words(in.meaning);
  const bool own_word = std::find(own.begin(), own.end(), n) != own.end() && utf8_length(n) >= 3 &&
                        std::none_of(cap.inputs.begin(), cap.inputs.end(), [&](const ProcedureInput& other) {
                          if (&other == &in) return false;
                          const KeptWords theirs = kept_content_words(other.meaning);
                          return std::find(theirs.begin(), theirs.end(), n) != theirs.end();
                        });
  if (own_word) {
    const EnglishWord e = english_word(t[i].lower);
    if (!e.length_of_time && !e.unit && !e.period) return true;
  }
  std::vector<std::string> bases = verb_bases(t[i].lower);
  bases.push_back(t[i].lower);
  for (const std::string& verb : in.verbs) {
    const size_t space = verb.find(' ');
    const std::string head = verb.substr(0, space);
    if (std::find(bases.begin(), bases.end(), head) == bases.end()) continue;
    if (space == std::string::npos || (i + 1 < t.size() && t[i + 1].is_word() && t[i + 1].lower == verb.substr(space + 1)))
      return true;
  }
  return false;
}

// The shape the question says of the input: the shape words of its clauses (parted by punctuation
// and by "and", "but", "while") that name no other input of the capability. None where it says both.
Shape stated_shape(const ProcedureRecord& cap, const ProcedureInput& input, const Tokens& t) {
  Shape said = Shape::None;
  size_t begin = 0;
  auto parts = [&](size_t i) {
    if (t[i].is_symbol())
      return t[i].text == "," || t[i].text == ";" || t[i].text == "." || t[i].text == "?" || t[i].text == "!" ||
             t[i].text == ":";
    return t[i].is_word() && (t[i].lower == "and" || t[i].lower == "but" || t[i].lower == "while" || t[i].lower == "whereas");
  };
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && !parts(i)) continue;
    bool other = false;
    for (size_t k = begin; k < i && !other; ++k)
      for (const ProcedureInput& in : cap.inputs)
        if (&in != &input && clause_names_input(cap, in, t, k)) other = true;
    if (!other)
      for (size_t k = begin; k < i; ++k) {
        if (!t[k].is_word()) continue;
        const Shape shape = shape_of_word(t[k].lower);
        if (shape == Shape::None) continue;
        if (said != Shape::None && said != shape) return Shape::None;
        said = shape;
      }
    begin = i + 1;
  }
  return said;
}

}  // namespace

std::vector<std::string> leave_out_other_shapes(const ModelPack& model, std::vector<Reading>& readings, const Tokens& tokens) {
  std::vector<std::string> left_out;
  for (const Reading& r : readings) {
    const ProcedureRecord* own = find_procedure(model, r.key);
    if (!own) continue;
    const Assumed assumed = assumed_shape(*own);
    if (!assumed.input) continue;
    const Shape said = stated_shape(*own, *assumed.input, tokens);
    if (said == Shape::None || said == assumed.shape) continue;
    const bool other_read = std::any_of(readings.begin(), readings.end(), [&](const Reading& o) {
      const ProcedureRecord* p = find_procedure(model, o.key);
      if (!p || p == own || !same_family(*own, *p) || !reads_question_too(o, r)) return false;
      const Assumed theirs = assumed_shape(*p);
      return theirs.input && theirs.input->symbol == assumed.input->symbol && theirs.shape == said;
    });
    if (other_read) left_out.push_back(r.key);
  }
  std::erase_if(readings, [&](const Reading& r) { return std::find(left_out.begin(), left_out.end(), r.key) != left_out.end(); });
  return left_out;
}

void doubt_unsaid_named_shapes(const ModelPack& model, std::vector<Reading>& readings, const Tokens& tokens,
                               std::string_view named_key) {
  for (Reading& r : readings) {
    const ProcedureRecord* own = find_procedure(model, r.key);
    if (!own || r.key == named_key) continue;
    const ShapeSaid named = shape_in_text(*own, own->name);
    if (!named.assumed.input || stated_shape(*own, *named.assumed.input, tokens) != Shape::None) continue;
    auto other = std::find_if(model.procedures.begin(), model.procedures.end(), [&](const ProcedureRecord& p) {
      if (&p == own || !same_family(*own, p)) return false;
      const Assumed theirs = assumed_shape(p);
      return theirs.input && theirs.input->symbol == named.assumed.input->symbol && theirs.shape != named.assumed.shape;
    });
    if (other == model.procedures.end()) continue;
    std::string doubt = "the question does not say '" + named.word + "', which tells this capability from " + other->name;
    if (std::find(r.doubts.begin(), r.doubts.end(), doubt) == r.doubts.end()) r.doubts.push_back(std::move(doubt));
  }
}

}  // namespace qz::ask
