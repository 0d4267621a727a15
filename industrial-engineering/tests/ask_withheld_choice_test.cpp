// A value the reader leaves unplaced for a word after it that it cannot apply does not move the
// choice of capability: every number of the model's documented questions, written once with a
// scale word the reader applies ("40 k") and once with a word it cannot apply (a money subunit, a
// unit of GNU units' database that is no time), reads as the same capability both times, and the
// second is never answered; so does each value of every capability's worked example, written
// with the capability's name as a user writes it, against the question as written.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "embed/embedded.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "procedures/common/dispatch.h"

namespace ie {
namespace ask_withheld_choice_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// Words after a number that leave it unplaced whatever input its words name: hundredths of a
// currency, and units of length, mass and volume as GNU units' database names them.
const char* const kUnappliable[] = {"cents", "pence", "furlongs", "fathoms", "gallons", "ounces"};


TEST(AskWithheldChoice, AValueLeftUnplacedForItsQualifierDoesNotMoveTheChoice) {
  size_t asked = 0, moved = 0, answered = 0;
  std::map<std::string, size_t> by_key;
  // One question with a value qualified by a word no reader applies: not answered, and read as the
  // capability `chosen` for the same question without that word (`chosen_as` says how that was asked).
  auto check = [&](const std::string& q, const std::string& chosen, const std::string& chosen_as, const std::string& key) {
    const Value r = ask(q);
    ++asked;
    std::string fault;
    if (text_of(r.find("outcome")) == "SOLVED") {
      fault = "answered";
      ++answered;
    } else if (text_of(r.find("capability")) != chosen) {
      fault = "read as " + text_of(r.find("capability")) + ", " + chosen_as + " " + chosen;
      ++moved;
    }
    if (!fault.empty() && ++by_key[key] <= 2) std::printf("%s\n  %s\n", q.c_str(), fault.c_str());
  };
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string key = text_of(form.find("key"));
    if (find_native_procedure(key) == nullptr) continue;
    const Value* inputs = form.find("inputs");
    if (!inputs || !inputs->is_object()) continue;
    const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(text_of(form.find("q")));
    const qz::ask::Tokens& t = text.tokens;
    for (size_t p = 0; p < t.size(); ++p) {
      // A number standing alone as one documented scalar value.
      if (!t[p].is_number() || t[p].joined) continue;
      if (p > 0 && (t[p - 1].text == "^" || t[p - 1].text == "/")) continue;
      if (p + 1 < t.size() && (t[p + 1].text == "%" || (!t[p + 1].spaced && t[p + 1].is_word()))) continue;
      bool documented = false;
      for (const qz::json::Member& m : inputs->members())
        documented = documented || (m.value.is_number() && *m.value.as_double() == t[p].value);
      if (!documented) continue;
      auto with = [&](const std::string& word) {
        std::string q = text.normalised;
        q.insert(t[p].end, " " + word);
        return q;
      };
      const Value applied = ask(with("k"));
      const std::string chosen = text_of(applied.find("capability"));
      for (const char* word : kUnappliable) check(with(word), chosen, "with 'k' as", key);
    }
  }
  // Each capability's worked example, written as a user names it: its name without a bracketed
  // remark ("Reorder point with demand rate = 40, lead time = 5"), each value "name = value".
  const Value doc = std::move(qz::json::parse(*qz::embedded("model/capabilities.json"))).value();
  for (const qz::json::Member& cap : doc.find("caps")->members()) {
    std::string name = cap.value.find("name")->text();
    if (const size_t bracket = name.find(" ("); bracket != std::string::npos) name.erase(bracket);
    std::vector<std::pair<std::string, std::string>> values;  // name as words, value as written
    bool scalar_only = true;
    for (const qz::json::Member& m : cap.value.find("example")->members()) {
      const std::string v = m.value.items()[0].text();
      if (v.find_first_of(",; ") != std::string::npos) scalar_only = false;
      std::string words = m.key;
      for (char& c : words) c = c == '_' ? ' ' : c;
      values.emplace_back(words, v);
    }
    if (!scalar_only || values.empty()) continue;
    auto question = [&](size_t qualified, const std::string& word) {
      std::string q = name + " with ";
      for (size_t k = 0; k < values.size(); ++k)
        q += (k ? ", " : "") + values[k].first + " = " + values[k].second + (k == qualified ? " " + word : "");
      return q + ".";
    };
    const Value plain = ask(question(values.size(), ""));
    const std::string chosen = text_of(plain.find("capability"));
    for (size_t k = 0; k < values.size(); ++k)
      for (const char* word : kUnappliable) check(question(k, word), chosen, "as written as", cap.key);
  }
  for (const auto& [key, n] : by_key) std::printf("%s: %zu\n", key.c_str(), n);
  std::printf("asked %zu: choice moved %zu, answered %zu\n", asked, moved, answered);
  EXPECT_GT(asked, 1000u);
  EXPECT_EQ(moved, 0u);
  EXPECT_EQ(answered, 0u);
}

}  // namespace
}  // namespace ask_withheld_choice_test
}  // namespace ie
