// The budget a figure request names: captions never count more solutions than it allows, and a
// budget that is no count of solves is refused.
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

namespace figures_request_budget_test {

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
  const qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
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
  const qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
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

}  // namespace figures_request_budget_test
