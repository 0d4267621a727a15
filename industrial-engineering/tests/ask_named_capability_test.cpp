// A question that names a capability by the name its document gives it, or by the abbreviation or
// queueing model that name writes ("EOQ", "M/M/1", "M/M/2" for an M/M/c), reads as that capability
// whatever other capability shares its words, and the search lists it first.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "embed/embedded.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace {

using qz::json::Value;

struct Spelling {
  std::string text;
  int servers = 0;  // the number of servers the spelling writes, 0 when none
};

// The ways a user writes a capability's name, taken from the name as the document writes it: the
// name; where it gives an abbreviation in brackets, the name without it and the abbreviation; where
// it gives its author's name in brackets ("(Wright)", "(Moore-Hodgson)"), the name without it; the
// queueing model it opens with, with a count of servers for its letter c; each also in lower case.
std::vector<Spelling> spellings(const std::string& name) {
  std::vector<Spelling> out = {{name}};
  static const std::regex kAbbreviation(R"(^(.*\S)\s*\(([A-Z][A-Z0-9]+)\)(.*)$)");
  std::smatch m;
  if (std::regex_match(name, m, kAbbreviation)) {
    out.push_back({m[1].str() + m[3].str()});
    out.push_back({m[2].str()});
  }
  static const std::regex kAuthor(R"(^(.*\S)\s*\(([A-Z][a-z]+([- ][A-Z][a-z]*)*)\)$)");
  if (std::regex_match(name, m, kAuthor)) out.push_back({m[1].str()});
  static const std::regex kModel(R"(^([A-Z]/[A-Z]/[0-9a-z]+(/[A-Z0-9]+)?)\s)");
  if (std::regex_search(name, m, kModel)) {
    const std::string model = m[1].str();
    if (model.back() == 'c')
      for (int n : {2, 3, 7, 12}) out.push_back({model.substr(0, model.size() - 1) + std::to_string(n), n});
    else
      out.push_back({model});
  }
  const size_t written = out.size();
  for (size_t i = 0; i < written; ++i) {
    std::string lower = out[i].text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != out[i].text) out.push_back({lower, out[i].servers});
  }
  return out;
}

// The worked example's values as "symbol = value" statements: lists in brackets, tables as lists of
// rows. A count of servers that the name writes leaves out the example's own.
std::string stated_values(const Value& example, bool servers_named) {
  std::string out;
  for (const qz::json::Member& m : example.members()) {
    if (servers_named && m.key == "servers") continue;
    std::string v = m.value.items()[0].text();
    if (v.find(';') != std::string::npos) {
      std::string rows = "[[";
      for (char c : v) {
        if (c == ';') rows += "], [";
        else if (c == ' ' && rows.back() != '[' && rows.back() != ' ') rows += ", ";
        else if (c != ' ') rows += c;
      }
      v = rows + "]]";
    } else if (v.find(',') != std::string::npos) {
      v = "[" + v + "]";
    }
    out += (out.empty() ? "" : ", ") + m.key + " = " + v;
  }
  return out;
}

const Value& capability_document() {
  static const Value doc = std::move(qz::json::parse(*qz::embedded("model/capabilities.json"))).value();
  return doc;
}

TEST(AskNamedCapability, ANameOrAbbreviationReadsAsItsCapability) {
  const Value& caps = *capability_document().find("caps");
  const char* const kFrames[] = {"{n}", "What is the {n}?", "{n} with {v}", "{n}: {v}.", "{v}. What is the {n}?"};
  size_t asked = 0, failed = 0, capabilities = 0;
  for (const qz::json::Member& cap : caps.members()) {
    ++capabilities;
    for (const Spelling& s : spellings(cap.value.find("name")->text())) {
      const std::string values = stated_values(*cap.value.find("example"), s.servers != 0);
      for (std::string q : kFrames) {
        if (size_t at = q.find("{n}"); at != std::string::npos) q.replace(at, 3, s.text);
        if (size_t at = q.find("{v}"); at != std::string::npos) q.replace(at, 3, values);
        ++asked;
        const Value r = ask(q);
        const Value* key = r.find("capability");
        const Value* servers = r.find("inputs") ? r.find("inputs")->find("servers") : nullptr;
        const bool right_key = key && key->is_string() && key->text() == cap.key;
        const bool right_servers = s.servers == 0 || (servers && servers->is_number() && *servers->as_double() == s.servers);
        if (right_key && right_servers) continue;
        if (++failed <= 25)
          std::printf("%s\n  read as %s, servers %s (meant %s)\n", q.c_str(), key ? qz::json::write(*key).c_str() : "nothing",
                      servers ? qz::json::write(*servers).c_str() : "none", cap.key.c_str());
      }
    }
  }
  std::printf("questions naming a capability: %zu, read as another or without its servers: %zu\n", asked, failed);
  EXPECT_EQ(capabilities, 94u);
  EXPECT_EQ(failed, 0u);
}

TEST(AskNamedCapability, ASearchForANameListsItsCapabilityFirst) {
  const Value& caps = *capability_document().find("caps");
  size_t searched = 0, failed = 0;
  for (const qz::json::Member& cap : caps.members())
    for (const Spelling& s : spellings(cap.value.find("name")->text())) {
      // As typed, and once the word is finished.
      for (const std::string& query : {s.text, s.text + " "}) {
        ++searched;
        const Value hits = std::move(qz::json::parse(search_capabilities(query, 60))).value();
        const bool first = !hits.items().empty() && hits.items()[0].find("key")->text() == cap.key;
        if (first) continue;
        if (++failed <= 25)
          std::printf("search '%s': first %s (meant %s)\n", query.c_str(),
                      hits.items().empty() ? "nothing" : hits.items()[0].find("key")->text().c_str(), cap.key.c_str());
      }
    }
  std::printf("searches for a name: %zu, with another capability first: %zu\n", searched, failed);
  EXPECT_EQ(failed, 0u);
}

// The faults as they were reported.
TEST(AskNamedCapability, ReportedQuestions) {
  struct Case {
    const char* question;
    const char* key;
    const char* outcome;  // empty: any
    const char* inputs;   // members the inputs must hold
  };
  const Case kCases[] = {
      {"M/M/1 queue with arrival rate 2 and service rate 3: utilization?", "ie_mm1_queue", "SOLVED",
       R"({"arrival_rate":2.0,"service_rate":3.0})"},
      {"M/M/2 queue with lambda = 10 and mu = 6", "ie_mmc_queue", "SOLVED",
       R"({"arrival_rate":10.0,"service_rate":6.0,"servers":2})"},
      {"EOQ", "ie_eoq", "", "{}"},
      {"What is the EOQ?", "ie_eoq", "", "{}"},
      {"EOQ with annual demand 5000, order cost 40, holding cost 2.5", "ie_eoq", "",
       R"({"demand":5000.0,"order_cost":40.0,"holding_cost":2.5})"},
      {"M/M/1 queue with lambda = 18 per hour and mu = 20 per hour, what is the average time in the system?",
       "ie_mm1_queue", "", "{}"},
      // A name without the author's name its document gives in brackets.
      {"Cumulative average learning curve: first unit time 100, learning rate 0.8, cumulative units 4.",
       "ie_learning_curve_cumulative_average", "SOLVED", R"({"first_unit_time":100.0,"learning_rate":0.8})"},
      // A longer name's own words written after the short name: the longer one is meant.
      {"EOQ with backorders: demand = 1200, order cost = 100, holding cost = 6, backorder cost = 18",
       "ie_eoq_backorders", "", "{}"},
  };
  for (const Case& c : kCases) {
    const Value r = ask(c.question);
    const Value* key = r.find("capability");
    EXPECT_EQ(key ? qz::json::write(*key) : "null", std::string("\"") + c.key + "\"") << c.question;
    if (*c.outcome) {
      EXPECT_EQ(qz::json::write(*r.find("outcome")), std::string("\"") + c.outcome + "\"") << c.question;
    }
    const Value want = std::move(qz::json::parse(c.inputs)).value();
    for (const qz::json::Member& m : want.members()) {
      const Value* got = r.find("inputs") ? r.find("inputs")->find(m.key) : nullptr;
      EXPECT_EQ(got ? qz::json::write(*got) : "null", qz::json::write(m.value)) << c.question << " " << m.key;
    }
  }
}

}  // namespace
}  // namespace ie
