#pragma once
// The self-test's capability checks, run on its worker threads: every capability of a model, in
// the model index's topic order, is formed from its worked example, computed as the capability
// page computes it, and has its figures drawn; the outcomes are counted into one row per model.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/model_entry.h"
#include "data/model_index.h"

namespace vornik {

struct SelftestRow {
  size_t model_index = 0;
  std::vector<std::string> not_answered;
  std::vector<std::string> crashed;
  std::vector<std::string> figure_not_drawn;
  double slowest_ms = 0.0;
  std::string slowest;
  unsigned caps = 0;
  unsigned solved = 0;
  unsigned figures = 0;
  unsigned caps_with_figures = 0;
  unsigned explained = 0;
  double ms = 0.0;
  // Labels of the model's capabilities that its index entry does not list: they would escape
  // every check, so each one fails the run.
  std::vector<std::string> not_in_index;
};

// The work shared by the self-test's threads for one run.
struct SelftestShared {
  std::atomic<size_t> next_model{0};
  bool verbose = false;
  std::mutex rows_mutex;
  std::vector<SelftestRow> rows;  // in the order the workers finished
};

// The body of a self-test thread: takes models from the counter until none is left.
void selftest_worker(SelftestShared& shared);

// The keys the self-test walks for a model: its index entry's capabilities, topic by topic (empty
// when the index has no entry for the model). The solve, ASK and MATH checks all walk this set.
std::vector<std::string> selftest_keys(const ModelIndex& index, std::string_view model_id);

// The row of one model (the body of one step of the worker); `verbose` prints the message of a
// capability whose check panicked to the standard error stream.
SelftestRow check_model(size_t model_index, const ModelEntry& entry, const ModelIndex& index,
                        bool verbose = false);

// "{model id}/{key}"
std::string capability_label(std::string_view model_id, std::string_view key);

}  // namespace vornik
