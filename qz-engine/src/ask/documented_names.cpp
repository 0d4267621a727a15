#include "ask/documented_names.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ask/context.h"
#include "ask/lexicon_words.h"
#include "ask/stated.h"
#include "ask/tokens.h"

namespace qz::ask {

bool counts_inside_name(const Tokens& t, size_t p) {
  return p > 0 && p + 1 < t.size() && t[p].is_number() && !t[p].joined && t[p - 1].is_word() && t[p + 1].is_word() &&
         t[p].spaced && t[p + 1].spaced;
}

namespace {

// The words of the name written right before "=" at `equals`, in their order, each split at "-"
// and normalised, stop words and all: back to a value, a separator, "and" or a word that opens the
// values ("with annual demand = 1200": annual demand). A number that counts the thing before it
// inside the name is one of its words ("machine 2 times").
WordList name_before(const Tokens& t, size_t equals) {
  WordList name;
  size_t p = equals;
  for (size_t n = 0; p > 0 && n < 8; --p, ++n) {
    const QuestionToken& w = t[p - 1];
    if (counts_inside_name(t, p - 1) && p < equals) continue;
    if (!w.is_word() || w.lower == "and" || opens_values(w.lower)) break;
  }
  for (; p < equals; ++p)
    for (std::string& piece : split_normalised(t[p].lower, '-'))
      if (!piece.empty()) name.push_back(std::move(piece));
  return name;
}

// The one documented input of the form whose number agrees with the stated number x (as written, or
// as a percent when "%" follows it); none when no input, or more than one, does.
const std::string* input_of_number(const json::Value& inputs, double x, bool percent) {
  const std::string* found = nullptr;
  for (const json::Member& m : inputs.members()) {
    if (!m.value.is_number()) continue;
    const std::optional<double> v = m.value.as_double();
    if (!v || !std::isfinite(*v) || !numbers_agree(percent ? x / 100 : x, *v, 1e-9)) continue;
    if (found) return nullptr;
    found = &m.key;
  }
  return found;
}

// The one documented list input of the form whose list agrees with the stated list; none when no
// list input, or more than one, does.
const std::string* input_of_list(const json::Value& inputs, const json::Value& stated) {
  const std::string* found = nullptr;
  for (const json::Member& m : inputs.members()) {
    std::optional<json::Value> list;
    if (m.value.is_string()) list = read_bracket_list(m.value.text());
    else if (m.value.is_array()) list = m.value;
    if (!list || !lists_agree(*list, stated)) continue;
    if (found) return nullptr;
    found = &m.key;
  }
  return found;
}

}  // namespace

DocumentedNames documented_input_names(const ModelPack& model) {
  DocumentedNames names;
  for (const json::Value& form : model.forms) {
    const json::Value* outcome = form.is_object() ? form.find("outcome") : nullptr;
    const json::Value* key = form.is_object() ? form.find("key") : nullptr;
    const json::Value* q = form.is_object() ? form.find("q") : nullptr;
    const json::Value* inputs = form.is_object() ? form.find("inputs") : nullptr;
    if (!outcome || !outcome->is_string() || outcome->text() != "SOLVED" || !key || !key->is_string() || !q ||
        !q->is_string() || !inputs || !inputs->is_object())
      continue;
    const Tokens t = tokenize_question(q->text());
    std::vector<DocumentedName>& own = names[key->text()];
    auto name = [&](const std::string& input, size_t equals) {
      WordList words = name_before(t, equals);
      if (words.empty()) return;
      const bool known = std::any_of(own.begin(), own.end(), [&](const DocumentedName& d) {
        return d.input == input && d.words == words;
      });
      if (!known) own.push_back(DocumentedName{input, std::move(words)});
    };
    for (size_t p = 1; p < t.size(); ++p) {
      // A list after "=" names the list input whose documented list it is, where it is written once.
      if (t[p].is_group() && t[p - 1].text == "=") {
        const size_t written = std::count_if(t.begin(), t.end(), [&](const QuestionToken& o) {
          return o.is_group() && o.text == t[p].text;
        });
        const std::optional<json::Value> list = read_bracket_list(t[p].text);
        if (const std::string* input = written == 1 && list ? input_of_list(*inputs, *list) : nullptr) name(*input, p - 1);
        continue;
      }
      if (!t[p].is_number() || t[p].joined || t[p - 1].text != "=") continue;
      // The number is this input's only where the question writes it once.
      const size_t written = std::count_if(t.begin(), t.end(), [&](const QuestionToken& o) {
        return o.is_number() && o.text == t[p].text;
      });
      const bool percent = p + 1 < t.size() && t[p + 1].text == "%";
      const std::string* input = written == 1 ? input_of_number(*inputs, t[p].value, percent) : nullptr;
      if (input) name(*input, p - 1);
    }
  }
  return names;
}

const ProcedureInput* input_documented_as(const DocumentedNames& names, const ProcedureRecord& capability,
                                          const WordList& words) {
  const auto it = names.find(capability.key);
  if (it == names.end() || words.empty()) return nullptr;
  const std::string* symbol = nullptr;
  for (const DocumentedName& d : it->second) {
    if (d.words != words) continue;
    if (symbol && *symbol != d.input) return nullptr;  // one name, two inputs ("its time")
    symbol = &d.input;
  }
  if (!symbol) return nullptr;
  const auto in = std::find_if(capability.inputs.begin(), capability.inputs.end(),
                               [&](const ProcedureInput& i) { return i.symbol == *symbol; });
  return in == capability.inputs.end() ? nullptr : &*in;
}

}  // namespace qz::ask
