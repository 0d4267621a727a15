// A figure is a function of its request alone: every capability's worked example and generated
// requests, among them the heaviest ones whose solves fill the figures' work window, give the same
// bytes on a quiet machine and on a busy one (threads spinning beside the figures in this process
// for the whole second run). Generated requests come from a fixed seed, printed; QZ_FIGURE_LOAD_SEED
// draws others.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/sanitizers.h"
#include "engine/last_answer.h"
#include "figure_test_util.h"
#include "figures/entries.h"
#include "lcg.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"
#include "tally.h"
#include "test_seed.h"

namespace {

struct Request {
  std::string name;
  std::string text;
};

std::string number_list(qz::testing::Lcg& g, size_t n, double lo, double hi) {
  std::string out = "[";
  for (size_t i = 0; i < n; ++i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", lo + (hi - lo) * g.next());
    out += (i ? "," : "") + std::string(buf);
  }
  return out + "]";
}

size_t whole(qz::testing::Lcg& g, size_t lo, size_t hi) { return lo + static_cast<size_t>(g.next() * (hi - lo + 1)); }

// The worked examples, the requests the figures once drew differently from run to run, and fresh
// ones of the sizes whose solves fill the work window.
std::vector<Request> requests() {
  std::vector<Request> out;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    if (!ie::find_native_procedure(rec.key)) continue;
    if (auto request = ie::testing::PyLiteralToJson(rec.structured_example).request())
      out.push_back({rec.key + " (worked example)", *request});
  }
  out.push_back({"learning curve of 30,000 units",
                 R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":45,"learning_rate":0.8,"units":30000}})"});
  out.push_back({"OC curve of a plan of 125",
                 R"({"key":"ie_acceptance_sampling","inputs":{"sample_size":125,"acceptance_number":4,"fraction_defective":0.0551,"lot_size":1200}})"});
  qz::testing::Lcg g{qz::testing::test_seed("QZ_FIGURE_LOAD_SEED", 56)};
  for (int k = 0; k < 3; ++k) {
    const size_t units = whole(g, 20000, 200000);
    out.push_back({"learning curve of " + std::to_string(units) + " units",
                   R"({"key":"ie_learning_curve_total","inputs":{"first_unit_time":45,"learning_rate":0.8,"units":)" +
                       std::to_string(units) + "}}"});
    const size_t values = whole(g, 7000, 9000);
    out.push_back({"exponential smoothing of " + std::to_string(values) + " values",
                   R"({"key":"ie_exponential_smoothing","inputs":{"data":)" + number_list(g, values, 50, 150) +
                       R"(,"alpha":0.2}})"});
  }
  const size_t n = whole(g, 1800, 2000), c = n / 3 + whole(g, 0, n / 3);
  out.push_back({"acceptance plan of " + std::to_string(n),
                 R"({"key":"ie_acceptance_sampling","inputs":{"sample_size":)" + std::to_string(n) +
                     R"(,"acceptance_number":)" + std::to_string(c) + R"(,"fraction_defective":0.3,"lot_size":100000}})"});
  const size_t units = whole(g, 900, 1000);
  out.push_back({"k out of " + std::to_string(units),
                 R"({"key":"ie_k_out_of_n_reliability","inputs":{"component_reliability":0.6,"k":)" +
                     std::to_string(units / 2) + R"(,"n":)" + std::to_string(units) + "}}"});
  return out;
}

// The figures of a request as the desktop asks for them: solved on the thread, then drawn.
std::string figures_of(const std::string& request) {
  qz::last_answer_clear();
  qz::solve_json(ie::ie_model(), request);
  return qz::figures_json(ie::ie_model(), request);
}

// Threads that keep the cores busy while they live: as many as there are, two to four (more would
// only take time from the tests that run beside this one).
class BusyMachine {
 public:
  BusyMachine() {
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    for (unsigned k = 0; k < n; ++k)
      threads_.emplace_back([this] {
        uint64_t x = 1;
        while (!stop_.load(std::memory_order_relaxed)) x = x * 6364136223846793005ULL + 1;
        sink_.fetch_add(x, std::memory_order_relaxed);
      });
  }
  ~BusyMachine() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> sink_{0};
  std::vector<std::thread> threads_;
};

TEST(FiguresUnderLoad, EveryRequestDrawsTheSameBytesOnAQuietAndABusyMachine) {
  const std::vector<Request> all = requests();
  std::vector<std::string> quiet;
  std::vector<size_t> walked;
  for (size_t i = 0; i < all.size(); ++i) {
    // The sanitizer tree walks every fifth request, the release tree all of them.
    if (!qz::walked_here(i, 5)) continue;
    walked.push_back(i);
    quiet.push_back(figures_of(all[i].text));
  }
  qz::testing::Tally tally;
  {
    BusyMachine busy;
    for (size_t k = 0; k < walked.size(); ++k) {
      const Request& r = all[walked[k]];
      const std::string loaded = figures_of(r.text);
      tally(loaded == quiet[k], r.name + ": the figures differ under load (" + std::to_string(quiet[k].size()) +
                                    " bytes quiet, " + std::to_string(loaded.size()) + " busy)");
    }
  }
  tally.report("figure sets drawn quiet and busy");
}

}  // namespace
