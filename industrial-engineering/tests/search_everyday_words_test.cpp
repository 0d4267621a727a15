// The search finds a capability by the words a practitioner says for it, not only by the model's
// own: a waiting line is a queue, a machine that keeps working is reliable, workers who get faster
// with practice follow a learning curve. A query that shares only a common word ("machine",
// "line") with another capability still lists the meant one in its top three.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "embed/embedded.h"
#include "json/json.h"
#include "lib/reader.h"
#include "new_user/everyday_queries.h"
#include "tally.h"

namespace ie {
namespace {

struct MeantQuery {
  const char* query;
  std::vector<const char*> keys;  // any of them in the top three is right
};

const std::vector<const char*> kQueues = {"ie_mm1_queue", "ie_mmc_queue", "ie_md1_queue", "ie_mg1_queue",
                                          "ie_mm1k_queue", "ie_littles_law"};
const std::vector<const char*> kLifetime = {"ie_exponential_reliability", "ie_weibull_reliability",
                                            "ie_series_reliability", "ie_availability"};
const std::vector<const char*> kBackup = {"ie_standby_redundancy", "ie_parallel_reliability",
                                          "ie_redundancy_needed"};
const std::vector<const char*> kLocation = {"ie_center_of_gravity", "ie_factor_rating", "ie_weber_location",
                                            "ie_rectilinear_location", "ie_location_cost_volume"};
const std::vector<const char*> kLearning = {"ie_learning_curve_unit", "ie_learning_curve_total",
                                            "ie_learning_curve_cumulative_average",
                                            "ie_learning_rate_from_two_units", "ie_learning_curve_fit"};
const std::vector<const char*> kOrderSize = {"ie_eoq", "ie_epq", "ie_eoq_quantity_discount"};
const std::vector<const char*> kTimeStudy = {"ie_standard_time", "ie_time_study_sample_size"};
const std::vector<const char*> kBusy = {"ie_capacity_utilization", "ie_oee", "ie_mm1_queue"};
const std::vector<const char*> kBreakEven = {"ie_break_even", "ie_multiproduct_break_even"};

// The queries a new user typed, and the terms of the field for the same capabilities.
const MeantQuery kQueries[] = {
    {"waiting line", kQueues},
    {"chance a machine keeps working", kLifetime},
    {"backup machine", kBackup},
    {"uptime of a machine", {"ie_availability", "ie_oee"}},
    {"where to build the warehouse", kLocation},
    {"workers get faster with practice", kLearning},
    {"order size that minimises cost", kOrderSize},
    {"how long should a job take stopwatch", kTimeStudy},
    {"how busy is the machine", kBusy},
    {"queue", kQueues},
    {"line of customers", kQueues},
    {"reliability", kLifetime},
    {"keeps working", kLifetime},
    {"uptime", {"ie_availability", "ie_oee"}},
    {"learning curve", kLearning},
    {"getting faster with practice", kLearning},
    {"break-even", kBreakEven},
    {"cover costs", kBreakEven},
    {"EOQ", kOrderSize},
    {"time study", kTimeStudy},
    {"stopwatch", kTimeStudy},
    {"utilisation", kBusy},
};

// Whether the listed keys hold one of the meant ones.
template <typename Keys>
bool lists_one_of(const std::vector<std::string>& listed, const Keys& meant) {
  return std::any_of(listed.begin(), listed.end(), [&](const std::string& k) {
    return std::find_if(meant.begin(), meant.end(), [&](const char* m) { return k == m; }) != meant.end();
  });
}

std::vector<std::string> top_keys(const std::string& query, size_t n) {
  std::vector<std::string> keys;
  const qz::json::Value hits = std::move(qz::json::parse(search_capabilities(query, n))).value();
  for (const qz::json::Value& hit : hits.items()) keys.push_back(hit.find("key")->text());
  return keys;
}

TEST(SearchEverydayWords, TheMeantCapabilityIsInTheTopThree) {
  qz::testing::Tally tally;
  for (const MeantQuery& m : kQueries) {
    const std::vector<std::string> top = top_keys(m.query, 3);
    const bool found = lists_one_of(top, m.keys);
    std::string listed;
    for (const std::string& k : top) listed += " " + k;
    tally(found, std::string("\"") + m.query + "\" lists" + (listed.empty() ? " nothing" : listed));
  }
  tally.report("everyday queries");
}

// A set of everyday queries written apart from the model's terms, each with the capabilities it
// means: at least 90% list one of them in the top three.
TEST(SearchEverydayWords, NinetyPercentOfANewUsersQueriesFindAMeantCapability) {
  size_t found = 0, queries = 0;
  for (const new_user::EverydayQuery& q : new_user::kEverydayQueries) {
    ++queries;
    const std::vector<std::string> top = top_keys(q.query, 3);
    if (lists_one_of(top, q.meant)) {
      ++found;
      continue;
    }
    std::string listed;
    for (const std::string& k : top) listed += " " + k;
    std::cout << "  \"" << q.query << "\" lists" << (listed.empty() ? " nothing" : listed) << "\n";
  }
  ASSERT_GE(queries, 70u);
  const double rate = static_cast<double>(found) / static_cast<double>(queries);
  std::cout << "everyday queries with a meant capability in the top three: " << found << " of " << queries << " ("
            << 100.0 * rate << "%)\n";
  EXPECT_GE(rate, 0.9);
}

// The everyday terms give no capability the lead over the one whose own keyword a query writes:
// every keyword lists its capability in the top three (a keyword two capabilities share in all but
// a word, as "safety stock", may list the other first).
TEST(SearchEverydayWords, AKeywordListsItsCapabilityInTheTopThree) {
  const qz::json::Value doc = std::move(qz::json::parse(*qz::embedded("model/industrial_engineering.json"))).value();
  qz::testing::Tally tally(25);
  size_t first = 0;
  for (const qz::json::Value& proc : doc.find("procedures")->items()) {
    const std::string key = proc.find("key")->text();
    for (const qz::json::Value& keyword : proc.find("keywords")->items()) {
      const std::vector<std::string> top = top_keys(keyword.text(), 3);
      if (!top.empty() && top[0] == key) ++first;
      tally(std::find(top.begin(), top.end(), key) != top.end(), "\"" + keyword.text() + "\" does not list " + key);
    }
  }
  tally.report("keywords");
  std::cout << "keywords listing their capability first: " << first << "\n";
}

}  // namespace
}  // namespace ie
