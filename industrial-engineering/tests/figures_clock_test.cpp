// The figures of every capability's worked example against the clock: a set's figures must not
// depend on how fast the machine runs it. A clock that creeps (a busy machine) gives the figures of
// a clock that stands still; a clock that jumps 10 to 300 ms a solve (a very slow machine) gives
// only figures the standing clock also draws, or figures that need no solve, and gives them alike
// on every run. Beside it, the budget a request names: captions never count more solutions than
// it allows, and a budget that is no count of solves is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "figure_test_util.h"
#include "engine/last_answer.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"

namespace {

using ie::testing::PyLiteralToJson;

struct Example {
  std::string key;
  std::string request;
};

std::vector<Example> worked_examples() {
  std::vector<Example> out;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    if (!ie::find_native_procedure(rec.key)) continue;
    std::optional<std::string> request = PyLiteralToJson(rec.structured_example).request();
    if (request) out.push_back({rec.key, *request});
  }
  return out;
}

// A clock that moves only when a solve ends, by a step drawn from [lo, hi] nanoseconds.
struct SolveClock {
  int64_t now = 0;
  uint64_t state = 0;
  int64_t lo = 0, hi = 0;
  size_t solves = 0;
  int64_t step() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<int64_t>((state >> 33) % static_cast<uint64_t>(hi - lo + 1));
  }
};

qz::fig::FigureEnv env_of(const std::shared_ptr<SolveClock>& clock) {
  qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
  env.clock = [clock] { return clock->now; };
  env.solver = [clock, solve = env.solver](const qz::ModelPack& m, std::string_view k, const qz::InputList& in,
                                           const std::optional<std::string>& t) {
    qz::Answer a = solve(m, k, in, t);
    clock->now += clock->step();
    ++clock->solves;
    return a;
  };
  return env;
}

constexpr int64_t kMs = 1'000'000;

// The figures of a request drawn fresh (no last answer) with a clock of steps in [lo, hi] ns; the
// number of solves it made in `solves`.
std::string figures_with_clock(const std::string& request, int64_t lo, int64_t hi, uint64_t seed,
                               size_t* solves = nullptr) {
  auto clock = std::make_shared<SolveClock>(SolveClock{0, seed, lo, hi});
  qz::last_answer_clear();
  std::string out = qz::figures_json(ie::ie_model(), request, env_of(clock));
  if (solves) *solves = clock->solves;
  return out;
}

// Each figure as its title, caption and document, apart from its place in the list (which the
// slug and the document's identifiers name).
std::vector<std::string> figure_texts(const std::string& json_text) {
  static const std::regex place("(qzr-[a-z0-9-]+?-)[0-9]+");
  std::vector<std::string> out;
  auto parsed = qz::json::parse(json_text);
  if (parsed.is_err() || !parsed.value().is_array()) return {"(not a list of figures) " + json_text.substr(0, 200)};
  for (const qz::json::Value& f : parsed.value().items())
    out.push_back(f.find("title")->text() + "\n" + f.find("caption")->text() + "\n" +
                  std::regex_replace(f.find("svg")->text(), place, "$1#"));
  return out;
}

// A machine so busy that the set's solves take most of the 250 ms window (each a step of half to
// all of 240 ms shared out over the solves a standing clock makes) draws what a machine with all
// the time it wants draws: how long the solves took so far never changes how many are planned.
TEST(FiguresClock, ACreepingClockDrawsWhatAStandingClockDraws) {
  size_t differ = 0, examples = 0;
  for (const Example& ex : worked_examples()) {
    ++examples;
    size_t solves = 0;
    const std::string standing = figures_with_clock(ex.request, 0, 0, 1, &solves);
    const int64_t most = 240 * kMs / static_cast<int64_t>(std::max<size_t>(solves, 1));
    for (uint64_t seed : {3u, 11u}) {
      const std::string creeping = figures_with_clock(ex.request, most / 2, most, seed);
      if (creeping != standing) {
        ++differ;
        ADD_FAILURE() << ex.key << " (seed " << seed << "): the figures differ from those of a standing clock";
      }
    }
  }
  std::printf("%zu of %zu runs over %zu worked examples differ\n", differ, 2 * examples, examples);
  EXPECT_GE(examples, 90u);
}

// A clock that jumps 10 to 300 ms at every solve closes the window after one to twenty-five solves:
// each figure then drawn is one the standing clock draws, or one that needs no solve (drawn as
// well when the window closes at once), never a figure made from the solves the clock happened to
// allow; and the same clock draws the same figures on every run.
TEST(FiguresClock, AJumpingClockDrawsTrueFiguresOrLeavesThemOut) {
  size_t runs = 0, false_figures = 0, kept = 0;
  for (const Example& ex : worked_examples()) {
    std::vector<std::string> allowed = figure_texts(figures_with_clock(ex.request, 0, 0, 1));
    for (const std::string& f : figure_texts(figures_with_clock(ex.request, 300 * kMs, 300 * kMs, 1)))
      allowed.push_back(f);
    const std::set<std::string> allowed_set(allowed.begin(), allowed.end());
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      ++runs;
      const std::string jumped = figures_with_clock(ex.request, 10 * kMs, 300 * kMs, seed);
      EXPECT_EQ(figures_with_clock(ex.request, 10 * kMs, 300 * kMs, seed), jumped) << ex.key << " seed " << seed;
      for (const std::string& f : figure_texts(jumped)) {
        if (allowed_set.count(f)) {
          ++kept;
          continue;
        }
        ++false_figures;
        ADD_FAILURE() << ex.key << " (seed " << seed << "): a figure cut by the clock is drawn: "
                      << f.substr(0, f.find('\n', f.find('\n') + 1));
      }
    }
  }
  std::printf("%zu runs: %zu figures kept, %zu drawn from a cut\n", runs, kept, false_figures);
}

// The heaviest binomial sums (a sample of 2,000 accepted at up to 1,000 defectives; 500 of 1,000
// units working) spend their time building big binomial coefficients. A clock that jumps 300 ms at
// every solve draws for them what a standing clock draws: their solves are charged to the work
// count, so the count, not the clock, decides how many the set makes.
TEST(FiguresClock, HeavyBinomialSumsAreEndedByTheirWorkNotTheClock) {
  uint64_t state = 7;
  auto next = [&state](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % n;
  };
  std::vector<std::string> requests = {
      R"({"key":"ie_acceptance_sampling","inputs":{"sample_size":2000,"acceptance_number":1000,"fraction_defective":0.5,"lot_size":1000000000}})",
      R"({"key":"ie_k_out_of_n_reliability","inputs":{"component_reliability":0.5,"k":500,"n":1000}})"};
  // Generated sums near the largest sizes: a sample of 1,800 to 2,000 accepted at a third to two
  // thirds of it, and 900 to 1,000 units of which a third to two thirds must work.
  for (int i = 0; i < 4; ++i) {
    const uint64_t n = 1800 + next(201), c = n / 3 + next(n / 3);
    requests.push_back(R"({"key":"ie_acceptance_sampling","inputs":{"sample_size":)" + std::to_string(n) +
                       R"(,"acceptance_number":)" + std::to_string(c) + R"(,"fraction_defective":0.)" +
                       std::to_string(1 + next(9)) + R"(,"lot_size":100000}})");
    const uint64_t units = 900 + next(101), k = units / 3 + next(units / 3);
    requests.push_back(R"({"key":"ie_k_out_of_n_reliability","inputs":{"component_reliability":0.)" +
                       std::to_string(1 + next(9)) + R"(,"k":)" + std::to_string(k) + R"(,"n":)" +
                       std::to_string(units) + "}}");
  }
  size_t differ = 0;
  for (const std::string& request : requests) {
    const std::string standing = figures_with_clock(request, 0, 0, 1);
    const std::string jumping = figures_with_clock(request, 300 * kMs, 300 * kMs, 1);
    if (standing == jumping) continue;
    ++differ;
    ADD_FAILURE() << request << ": a clock that jumps 300 ms a solve draws other figures than a standing clock";
  }
  std::printf("%zu of %zu heavy binomial requests differ\n", differ, requests.size());
}

// The "(n solutions)" a caption counts, every one of them in the text.
std::vector<uint64_t> caption_solution_counts(const std::string& json_text) {
  static const std::regex count("\\(([0-9]+) solutions\\)");
  std::vector<uint64_t> out;
  auto parsed = qz::json::parse(json_text);
  if (parsed.is_err() || !parsed.value().is_array()) return out;
  for (const qz::json::Value& f : parsed.value().items()) {
    const std::string caption = f.find("caption")->text();
    for (std::sregex_iterator it(caption.begin(), caption.end(), count), end; it != end; ++it)
      out.push_back(std::stoull((*it)[1].str()));
  }
  return out;
}

// At every budget, drawn fresh or after the request was solved on the thread, no caption counts
// more solutions than the budget allows, and both draw the same figures.
TEST(FiguresBudget, CaptionsNeverCountMoreSolutionsThanTheBudget) {
  const qz::fig::FigureEnv env = ie::testing::fixed_clock_env();
  size_t over = 0, captions = 0, apart = 0;
  for (const Example& ex : worked_examples()) {
    for (uint64_t budget : {1u, 2u, 3u, 5u, 8u, 13u, 20u, 40u, 100u, 400u}) {
      std::string request = ex.request;
      request.insert(request.size() - 1, ",\"budget\":" + std::to_string(budget));
      qz::last_answer_clear();
      const std::string fresh = qz::figures_json(ie::ie_model(), request, env);
      qz::solve_json(ie::ie_model(), ex.request);
      const std::string after_solve = qz::figures_json(ie::ie_model(), request, env);
      if (fresh != after_solve) {
        ++apart;
        ADD_FAILURE() << ex.key << " at budget " << budget << ": after its solve the request draws other figures";
      }
      for (const std::string* text : {&fresh, &after_solve})
        for (uint64_t n : caption_solution_counts(*text)) {
          ++captions;
          if (n <= budget) continue;
          ++over;
          ADD_FAILURE() << ex.key << " at budget " << budget << ": a caption counts " << n << " solutions";
        }
    }
  }
  std::printf("%zu caption counts, %zu above the budget, %zu sets apart\n", captions, over, apart);
  EXPECT_GT(captions, 100u);
}

// A generated budget: admitted exactly when it is a JSON number written as a whole number from 0
// to 400; anything else is answered with the word of the refusal, never drawn at a budget of the
// entry's choosing.
TEST(FiguresBudget, ABudgetThatIsNoCountOfSolvesIsRefusedNamingIt) {
  const qz::fig::FigureEnv env = ie::testing::fixed_clock_env();
  const std::string eoq = R"({"key":"ie_eoq","inputs":{"demand":"1200","order_cost":"100","holding_cost":"6"},"budget":)";
  std::vector<std::pair<std::string, bool>> cases = {
      {"401", false}, {"-1", false}, {"2.5", false}, {"\"3\"", false}, {"null", false}, {"true", false},
      {"[3]", false}, {"{}", false}, {"3.0", false}, {"3e0", false}, {"-0", false}, {"1e400", false},
      {"18446744073709551616", false}, {"0", true}, {"1", true}, {"400", true}};
  uint64_t state = 42;
  auto next = [&state](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % n;
  };
  for (int i = 0; i < 60; ++i) {
    const uint64_t n = next(100000);
    switch (i % 5) {
      case 0: cases.push_back({std::to_string(n % 401), true}); break;
      case 1: cases.push_back({std::to_string(401 + n), false}); break;
      case 2: cases.push_back({"-" + std::to_string(1 + n), false}); break;
      case 3: cases.push_back({std::to_string(n % 400) + "." + std::to_string(1 + next(9)), false}); break;
      default: cases.push_back({"\"" + std::to_string(n % 401) + "\"", false}); break;
    }
  }
  size_t wrong = 0;
  for (const auto& [budget, admitted] : cases) {
    const std::string answer = qz::figures_json(ie::ie_model(), eoq + budget + "}", env);
    auto parsed = qz::json::parse(answer);
    bool ok = parsed.is_ok();
    if (ok && admitted) {
      ok = parsed.value().is_array() && !parsed.value().items().empty();
    } else if (ok) {
      const qz::json::Value* message = parsed.value().is_object() ? parsed.value().find("message") : nullptr;
      ok = message && parsed.value().find("outcome")->text() == "UNRECOGNIZED_FORMAT" &&
           message->text().find("\"budget\" must be a whole number of solves from 0 to 400") != std::string::npos;
    }
    if (!ok) {
      ++wrong;
      ADD_FAILURE() << "budget " << budget << (admitted ? " (admitted)" : " (refused)") << " answered "
                    << answer.substr(0, 160);
    }
  }
  std::printf("%zu budgets, %zu answered wrongly\n", cases.size(), wrong);
}

}  // namespace
