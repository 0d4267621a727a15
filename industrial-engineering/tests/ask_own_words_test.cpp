// Questions a user would type, written apart from the model's documents, with numbers stated the
// way people state them ("5 days lead time", "95%", "$1,200 per year"): the share read as the
// right capability with the right values. The share is held as a floor, so a change that makes
// the reader read fewer of them fails here; the misses are printed with the reader's reasons.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "own_words/families.h"
#include "read_values.h"

namespace ie {
namespace {

using qz::json::Value;

using own_words::OwnQuestion;

using own_words::kFamilies;

using testing::same_value;

bool read_as_capability(const Value& response, const OwnQuestion& q) {
  const Value* key = response.find("capability");
  return key && key->is_string() && key->text() == q.key;
}

// A value placed in the form that the question does not mean: pressing Compute would answer
// another question than the one asked.
bool placed_a_wrong_value(const Value& response, const OwnQuestion& q, const Value& meant) {
  const Value* inputs = response.find("inputs");
  if (!read_as_capability(response, q) || !inputs) return false;
  for (const qz::json::Member& m : inputs->members()) {
    const Value* want = meant.find(m.key);
    if (!want || !same_value(m.value, *want)) return true;
  }
  return false;
}

bool read_as_meant(const Value& response, const OwnQuestion& q, const Value& meant) {
  const Value* inputs = response.find("inputs");
  if (!read_as_capability(response, q) || !inputs) return false;
  if (inputs->size() != meant.size()) return false;
  for (const qz::json::Member& m : meant.members()) {
    const Value* got = inputs->find(m.key);
    if (!got || !same_value(*got, m.value)) return false;
  }
  return true;
}

TEST(AskOwnWords, ShareReadAsTheRightCapabilityWithTheRightValues) {
  std::map<std::string, std::pair<size_t, size_t>> per_family;  // read, asked
  size_t read = 0, answered = 0, capability_right = 0, wrong_value = 0, solved_wrong = 0;
  size_t asked = 0;
  for (std::span<const OwnQuestion> family : kFamilies) asked += family.size();
  for (std::span<const OwnQuestion> family : kFamilies) {
    for (const OwnQuestion& q : family) {
      auto meant = qz::json::parse(q.inputs);
      ASSERT_TRUE(meant.is_ok()) << q.inputs;
      const Value response = ie::ask(q.question);
      const bool ok = read_as_meant(response, q, meant.value());
      if (read_as_capability(response, q)) ++capability_right;
      const Value* outcome = response.find("outcome");
      const bool solved = outcome && outcome->is_string() && outcome->text() == "SOLVED";
      if (ok && solved) ++answered;
      if (placed_a_wrong_value(response, q, meant.value())) {
        ++wrong_value;
        if (solved) ++solved_wrong;
        std::printf("wrong value: %s\n  meant %s\n  read  %s\n", q.question, q.inputs,
                    qz::json::write(*response.find("inputs")).c_str());
      }
      auto& [family_read, family_asked] = per_family[q.family];
      ++family_asked;
      if (ok) {
        ++family_read;
        ++read;
      } else {
        const Value* message = response.find("message");
        const Value* key = response.find("capability");
        const Value* inputs = response.find("inputs");
        std::printf("miss: %s\n  meant %s %s\n  read  %s %s\n", q.question, q.key, q.inputs,
                    qz::json::write(key ? *key : Value()).c_str(),
                    qz::json::write(inputs ? *inputs : Value()).c_str());
        if (message && message->is_string()) std::printf("  %s\n", message->text().c_str());
      }
    }
  }
  for (const auto& [family, counts] : per_family)
    std::printf("%s: %zu of %zu read as meant\n", family.c_str(), counts.first, counts.second);
  std::printf("all: %zu of %zu (%.0f%%), of which %zu answered with a solve\n", read, asked,
              100.0 * static_cast<double>(read) / static_cast<double>(asked), answered);
  std::printf("read as the right capability, values aside: %zu of %zu\n", capability_right, asked);
  std::printf("opened with a value the question does not mean: %zu, of which %zu answered\n", wrong_value,
              solved_wrong);
  // At least 20 questions in every family.
  for (const auto& [family, counts] : per_family) EXPECT_GE(counts.second, 20u) << family;
  EXPECT_GE(asked, std::size(kFamilies) * 20u);
  // The floor is the share the reader reaches today. The misses follow the reader's rules: a unit
  // of time or a period is applied only where the input states its own or takes any unit of time
  // ("5 days" for a lead time in periods, not for a cost); a word after a number that the reader
  // cannot apply leaves it unplaced; a value goes into an
  // input only when the words around it name that input well ahead of every other; a word
  // followed by "=" or ":" that names an input of another capability ("capacity: 1500") takes
  // its value away as unread; a choice is read only from its own words ("fcfs", not "first come
  // first served"); and a reading with a doubt about the wording is offered, not answered.
  EXPECT_GE(read, 262u);
  // Which capability a question means is read far more often than all its values.
  EXPECT_GE(capability_right, 288u);
  // A value the question does not mean is never answered, and is rarely placed at all.
  EXPECT_EQ(solved_wrong, 0u);
  EXPECT_LE(wrong_value, 7u);
}

}  // namespace
}  // namespace ie
