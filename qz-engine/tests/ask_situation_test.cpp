// Situation terms and the readings of formula capabilities, on a small model of motion: wording
// the reader does not take in, situation tags, stated quantities with their units, the asked
// label, the target among symbols of one kind, placement by dimension and words, implied values,
// defaults that a situation cancels, and asked words the target does not explain.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/ask.h"
#include "ask/index_cache.h"
#include "ask/situation.h"
#include "ask/tokens.h"
#include "json/json.h"
#include "units/units.h"

namespace qz::ask {
namespace {

DimensionVector dim_of(std::string_view unit) { return parse_quantity(unit).value().dim; }

RelationSymbol symbol(std::string name, std::string kind, std::string role, std::string desc) {
  RelationSymbol s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.role = std::move(role);
  s.desc = std::move(desc);
  s.sign = "any";
  return s;
}

ModelPack motion_model() {
  ModelPack m;
  m.model = "motion";
  m.version = "1.0.0";
  for (auto [name, unit] : std::vector<std::pair<std::string, std::string>>{
           {"speed", "m/s"}, {"length", "m"}, {"time", "s"}, {"acceleration", "m/s^2"}, {"mass", "kg"}, {"ratio", "1"}}) {
    QuantityKind k;
    k.name = name;
    k.unit = unit;
    k.dim = dim_of(unit);
    m.kinds[name] = k;
  }
  m.labels = {{"how far", {"length", "distance"}},
              {"speed", {"speed", "plain"}},
              {"final speed", {"speed", "final"}},
              {"initial speed", {"speed", "initial"}},
              {"how long", {"time", "plain"}},
              {"duration", {"time", "plain"}},
              {"elapsed time", {"time", "elapsed"}},
              {"launch speed", {"speed", "initial"}},
              {"landing speed", {"speed", "final"}}};
  m.terms = json::parse(R"({
    "unsupported": ["bounces"],
    "sign": ["decelerat", "slows down by"],
    "refine": ["go"],
    "context": [{"phrase": "space station", "tag": "non_earth"}, {"phrase": "moon", "tag": "non_earth"},
                {"phrase": "from rest", "tag": "from_rest"}, {"phrase": "from rest", "tag": "accelerated"},
                {"phrase": "dropped", "tag": "accelerated"}],
    "kind_tags": {"mass": "massive", "ratio": "never"},
    "role_default_tags": ["accelerated", "massive", "from_rest"],
    "implied": [{"phrase": "from rest", "kind": "speed", "role": "initial", "value": 0, "unit": "m/s"},
                {"phrase": "dropped", "kind": "speed", "role": "initial", "value": 0, "unit": "m/s"},
                {"phrase": "dropped", "kind": "acceleration", "role": "gravity", "value": 9.80665, "unit": "m/s^2"}]
  })").value();

  RelationRecord speed;  // v = u + a t
  speed.key = "f_final_speed";
  speed.name = "Final speed under constant acceleration";
  speed.equation = "v = u + a*t";
  speed.family = "kinematics";
  speed.symbols = {symbol("v", "speed", "final", "speed at the end"),
                   symbol("u", "speed", "initial", "speed at the start"),
                   symbol("a", "acceleration", "plain", "constant acceleration"),
                   symbol("t", "time", "plain", "time of travel")};
  speed.excludes = {"non_earth"};

  RelationRecord fall;  // v = g t, from rest
  fall.key = "f_fall_speed";
  fall.name = "Speed of a falling body";
  fall.equation = "v = u + g*t";
  fall.symbols = {symbol("v", "speed", "final", "speed after falling"),
                  symbol("u", "speed", "initial", "starting speed"),
                  symbol("g", "acceleration", "gravity", "acceleration of gravity"),
                  symbol("t", "time", "plain", "time of fall")};
  fall.symbols[2].default_value = SymbolDefault{9.80665, "m/s^2", std::nullopt, {"non_earth"}};
  fall.requires_ = {"from_rest"};
  m.relations = {speed, fall};
  return m;
}

Situation situation_of(const ModelPack& model, const ReaderIndex& index, std::string_view q) {
  const TokenizedText text = tokenize_question_text(q);
  return read_situation(model, text.tokens, read_values(text, index));
}

struct Motion : ::testing::Test {
  ModelPack model = motion_model();
  SharedIndex index = reader_index(model);

  Situation situation(std::string_view q) { return situation_of(model, *index, q); }
  std::optional<Reading> read(std::string_view q, size_t relation) {
    return read_formula_capability(model, situation(q), model.relations[relation], 2.0f, *index);
  }
  static bool has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  }
};

TEST_F(Motion, WordingTheReaderDoesNotRead) {
  Situation s = situation("A car decelerates to a stop and bounces; will it go far?");
  EXPECT_EQ(s.notes, (std::vector<std::string>{"the wording 'bounces' is not read by this reader",
                                               "the wording 'decelerat' is not read by this reader",
                                               "the wording 'go' is not read by this reader"}));
  // A short stem counts only as a whole word; an unsupported phrase never as a stem.
  EXPECT_TRUE(situation("The cars are going and bouncing").notes.empty());
  EXPECT_EQ(situation("It slows down by 3 m/s").notes,
            (std::vector<std::string>{"the wording 'slows down by' is not read by this reader"}));
}

TEST_F(Motion, ContextTagsAndStatedValues) {
  EXPECT_TRUE(situation("A craft on a space station moves").context_tags.count("non_earth"));
  EXPECT_FALSE(situation("A station in space moves").context_tags.count("non_earth"));

  Situation s = situation("A 5 kg cart starts from rest, 3 m/s later, after 10^3 s, with [1, 2] and 4.");
  ASSERT_EQ(s.stated_values.size(), 4u);  // 5 kg, 3 m/s, 10 (the 3 is an exponent), 4
  EXPECT_EQ(s.stated_values[0].text, "5 kg");
  EXPECT_EQ(s.stated_values[0].dimension, dim_of("kg"));
  EXPECT_EQ(s.stated_values[1].text, "3 m/s");
  EXPECT_EQ(s.stated_values[1].dimension, dim_of("m/s"));
  EXPECT_EQ(s.stated_values[2].text, "10");
  EXPECT_EQ(s.stated_values[3].text, "4");
  EXPECT_EQ(s.stated_values[3].dimension, DimensionVector{});
  // A kg value raises the mass tag; a dimensionless value raises none, whatever the kind.
  EXPECT_TRUE(s.context_tags.count("massive"));
  EXPECT_FALSE(s.context_tags.count("never"));
  // Three role-setting tags present give the note three times; the group gives its own.
  EXPECT_EQ(std::count(s.notes.begin(), s.notes.end(), "the wording sets which state a stated quantity belongs to"), 3);
  EXPECT_TRUE(has(s.notes, "a list of values"));
}

// The stated values are the question's value readings: a piece of a number the reader does not
// read whole, or a count inside a value's qualifier, is no value of its own and is named, and a
// quantity's unit is the one written right after its number.
TEST_F(Motion, NumbersThatAreNoValueOfTheirOwnAreNamed) {
  const struct {
    const char* question;
    const char* written;  // in the response
  } cases[] = {
      {"What is the final speed after 12,5 s with acceleration 2 m/s^2 from 3 m/s?", "'12' is not read as a number; '5' is not read as a number"},
      {"What is the final speed after 4 per 2 years with acceleration 2 m/s^2 from 3 m/s?", "'2' is not read as a number"},
      {"What is the final speed after 4 s with acceleration a = 2 m/s^2 from 3 m/s?", R"("t":"4 s")"},
      {"What is the final speed after 4 s with acceleration 2 m/s^2 from 3,000 m/s?", R"("u":"3000 m/s")"},
  };
  for (const auto& c : cases) {
    const std::string response = json::write(ask(model, c.question));
    EXPECT_NE(response.find(c.written), std::string::npos) << c.question << "\n" << response;
    EXPECT_EQ(response.find("\"SOLVED\""), std::string::npos) << c.question;
  }
}

TEST_F(Motion, TheAskedLabel) {
  // "how" starts the asked words for the labels, though it is a stop word.
  Situation far = situation("How far does it travel?");
  ASSERT_TRUE(far.asked_label.has_value());
  EXPECT_EQ(far.asked_label->kind, "length");
  EXPECT_EQ(far.asked_label->role, "distance");
  EXPECT_FALSE(far.asked_word_set.count("how"));

  // The longer label wins over the shorter one it contains.
  Situation final_speed = situation("What is the final speed?");
  ASSERT_TRUE(final_speed.asked_label.has_value());
  EXPECT_EQ(final_speed.asked_label->role, "final");

  // Two different labels of the same length cancel each other.
  EXPECT_FALSE(situation("What is the duration speed?").asked_label.has_value());
  // Two labels of one kind and role do not.
  Situation launch = situation("What is the launch speed initial speed?");
  ASSERT_TRUE(launch.asked_label.has_value());
  EXPECT_EQ(launch.asked_label->role, "initial");

  const TokenizedText duration_speed = tokenize_question_text("What is the duration speed?");
  auto [readings, notes] =
      apply_situation_terms(model, *index, duration_speed.tokens, read_values(duration_speed, *index), {});
  EXPECT_TRUE(readings.empty());
  EXPECT_EQ(notes.back(), "the asked quantity is not named");
}

TEST_F(Motion, TheTargetAmongSymbolsOfTheAskedKind) {
  // Asked ("speed", "plain"): v and u qualify, the description decides.
  std::optional<Reading> r = read("What is the end speed after 4 s at 2 m/s^2 from 3 m/s?", 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->target, "v");
  // Equal counts (none here) give no reading.
  EXPECT_FALSE(read("What is the speed after 4 s?", 0).has_value());
  // Asked ("speed", "initial"): only u, whatever the descriptions.
  r = read("What is the initial speed if the final speed is 9 m/s after 4 s at 2 m/s^2?", 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->target, "u");
  // No symbol of the asked kind: no reading.
  EXPECT_FALSE(read("How far does it travel in 4 s?", 0).has_value());
}

TEST_F(Motion, PlacementByDimensionAndWords) {
  std::optional<Reading> r = read("What is the final speed after 4 s with acceleration 2 m/s^2 from 3 m/s?", 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->key, "f_final_speed");
  EXPECT_EQ(r->score, 2.0f);
  EXPECT_TRUE(r->needs.empty());
  EXPECT_TRUE(r->doubts.empty()) << r->doubts.front();
  ASSERT_EQ(r->inputs.size(), 3u);  // declared order: u, a, t
  EXPECT_EQ(r->inputs[0].first, "u");
  EXPECT_EQ(json::write(input_value_to_json(r->inputs[0].second)), "\"3 m/s\"");
  EXPECT_EQ(r->inputs[1].first, "a");
  EXPECT_EQ(json::write(input_value_to_json(r->inputs[1].second)), "\"2 m/s^2\"");
  EXPECT_EQ(r->inputs[2].first, "t");
  EXPECT_EQ(json::write(input_value_to_json(r->inputs[2].second)), "\"4 s\"");

  // A value no given takes (a mass) leaves the question unread by this capability.
  EXPECT_FALSE(read("What is the final speed of a 5 kg cart after 4 s?", 0).has_value());
  // Missing givens are needs, in declared order.
  r = read("What is the final speed after 4 s?", 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->needs, (std::vector<std::string>{"u", "a"}));
}

TEST_F(Motion, SituationsRequiredExcludedAndImplied) {
  // Excluded: a question on the moon is not read by the relation that excludes it.
  EXPECT_FALSE(read("What is the final speed on the moon after 4 s?", 0).has_value());

  // Required and not stated: a doubt, with the tag's "_" as a space.
  std::optional<Reading> r = read("What is the final speed after 4 s?", 1);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->doubts.front(), "the situation 'from rest' is not stated");
  EXPECT_EQ(r->needs, (std::vector<std::string>{"u"}));  // g has its default

  // Dropped: both rows apply, to the first free given of each kind and role.
  r = read("A stone is dropped. What is the final speed after 4 s?", 1);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->needs.empty());
  ASSERT_EQ(r->inputs.size(), 3u);
  EXPECT_EQ(r->inputs[0].first, "u");
  EXPECT_EQ(r->inputs[0].second.as_text(), "0.0 m/s");
  EXPECT_EQ(r->inputs[1].first, "g");
  EXPECT_EQ(r->inputs[1].second.as_text(), "9.80665 m/s^2");

  // A stated initial speed is kept: the implied one passes over it.
  r = read("Dropped at 2 m/s, what is the final speed after 4 s?", 1);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->inputs[0].second.as_text(), "2 m/s");

  // Where the situation cancels a default, the given is a need.
  ModelPack moon = model;
  moon.relations[1].excludes.clear();
  SharedIndex moon_index = reader_index(moon);
  r = read_formula_capability(moon, situation_of(moon, *moon_index, "On the moon, from rest, what is the final speed after 4 s?"),
                              moon.relations[1], 1.0f, *moon_index);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->needs, (std::vector<std::string>{"g"}));
}

TEST_F(Motion, AskedWordsTheTargetDoesNotExplain) {
  std::optional<Reading> r = read("What is the car final speed after 4 s at 2 m/s^2 from 3 m/s?", 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->doubts, (std::vector<std::string>{"the asked 'car' is not part of v"}));
  r = read("What is the number final speed after 4 s at 2 m/s^2 from 3 m/s?", 0);
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->doubts.empty());
}

TEST_F(Motion, AskReadsAFormulaCapability) {
  // Incomplete, so nothing is solved: the reading names the formula capability and its need.
  json::Value response = ask(model, "What is the final speed after 4 s with acceleration 2 m/s^2?");
  EXPECT_EQ(json::write(*response.find("capability")), "\"f_final_speed\"");
  EXPECT_EQ(json::write(*response.find("kind")), "\"formula\"");
  EXPECT_EQ(json::write(*response.find("needs")), "[\"u\"]");
  EXPECT_EQ(json::write(*response.find("outcome")), "\"NEEDS_INPUT\"");

  // Nothing reads it: the notes go into the message.
  response = ask(model, "What is the duration speed of a train that bounces?");
  EXPECT_EQ(json::write(*response.find("outcome")), "\"OUT_OF_SCOPE\"");
  EXPECT_EQ(response.find("message")->text(),
            "No capability of this model reads this question (the wording 'bounces' is not read by this reader; "
            "the asked quantity is not named). Search the capabilities, or use a documented example.");
}

}  // namespace
}  // namespace qz::ask
