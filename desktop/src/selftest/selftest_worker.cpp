/*
 * Checks the capabilities of one model after another and records the outcomes in a SelftestRow.
 * selftest_worker claims a model, check_model walks its indexed keys, and check_capability solves
 * each one and draws its figures. A row belongs to one thread until it is appended under the
 * mutex, so filling it needs no lock. An exception inside a capability's check costs only that
 * capability; one thrown elsewhere leaves the worker.
 */
#include "selftest/selftest_worker.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <unordered_set>

#include "compute/answer_view.h"
#include "compute/rendered_figure.h"
#include "data/capability_form.h"

namespace vornik {

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  const auto t1 = Clock::now();
  return t1 >= t0 ? std::chrono::duration<double, std::milli>(t1 - t0).count() : 0.0;
}

// What one capability's check produced inside the guard.
struct CheckResult {
  // Tells a key for which no form could be built from a check that threw, which leaves no
  // CheckResult at all.
  bool missing = false;
  AnswerView view;
  std::vector<RenderedFigure> figures;
};

void check_capability(SelftestRow& row, const ModelEntry& entry, const std::string& key, bool verbose) {
  // Counted before anything can throw, so a crash leaves solved short of caps and the run fails.
  ++row.caps;
  const std::string label = capability_label(entry.id, key);
  const auto t0 = Clock::now();
  std::optional<CheckResult> result;
  try {
    CheckResult r;
    if (std::optional<CapabilityForm> form = build_form(key)) {
      auto [view, request] = answer_json(entry, *form);
      // Figures are drawn only for a solved answer, from the very request that answer_json
      // returned with it.
      if (view.solved) r.figures = figures_for_inputs(entry.model, request, false, 1.0f);
      r.view = std::move(view);
    } else {
      r.missing = true;
    }
    // Set as the last step of the try block, so an empty result means that something threw and
    // half-made output is never counted.
    result = std::move(r);
  } catch (const std::exception& panic) {
    if (verbose) std::fprintf(stderr, "%s panicked: %s\n", label.c_str(), panic.what());
  }
  // Includes the time of a check that threw, so a crashed capability can be named as the slowest.
  const double d = ms_since(t0);
  if (d > row.slowest_ms) {
    row.slowest_ms = d;
    row.slowest = label;
  }
  if (!result) {
    row.crashed.push_back(label);
    return;
  }
  if (result->missing) {
    row.not_answered.push_back(label + ": not in the model's data");
  } else if (result->view.solved) {
    ++row.solved;
    if (result->view.explanation) ++row.explained;
  } else {
    row.not_answered.push_back(label + ": " + result->view.outcome + " " + result->view.message);
  }
  if (!result->figures.empty()) {
    ++row.caps_with_figures;
    for (const RenderedFigure& f : result->figures) {
      // Counts a figure whether or not it has a picture: three figures with one picture missing
      // add 3 here and one "model/key#slug" label to the failures.
      ++row.figures;
      if (!f.picture) row.figure_not_drawn.push_back(label + "#" + f.slug);
    }
  }
}

}  // namespace

std::string capability_label(std::string_view model_id, std::string_view key) {
  return std::string(model_id) + "/" + std::string(key);
}

std::vector<std::string> selftest_keys(const ModelIndex& index, std::string_view model_id) {
  std::vector<std::string> keys;
  // Without an index entry the list is empty; check_model then solves nothing and reports each
  // relation and procedure of the model as not in the index, which fails the run.
  if (const IndexModel* m = find_index_model(index, model_id))
    for (const IndexTopic& t : m->topics)
      for (const IndexCapability& c : t.caps) keys.push_back(c.key);
  return keys;
}

SelftestRow check_model(size_t model_index, const ModelEntry& entry, const ModelIndex& index, bool verbose) {
  SelftestRow row;
  row.model_index = model_index;
  const auto t0 = Clock::now();
  const std::vector<std::string> keys = selftest_keys(index, entry.id);
  for (const std::string& key : keys) check_capability(row, entry, key, verbose);
  if (!keys.empty()) row.ms = ms_since(t0);

  // The reverse check: from the model's own records back to the index, to find what the walk above
  // could not reach.
  const std::unordered_set<std::string> listed(keys.begin(), keys.end());
  const qz::ModelPack& model = entry.model();
  for (const qz::RelationRecord& r : model.relations)
    if (!listed.count(r.key)) row.not_in_index.push_back(capability_label(entry.id, r.key));
  for (const qz::ProcedureRecord& p : model.procedures)
    if (!listed.count(p.key)) row.not_in_index.push_back(capability_label(entry.id, p.key));
  return row;
}

void selftest_worker(SelftestShared& shared) {
  while (true) {
    // Each call returns a different number, so no two threads check the same model. A thread stops
    // at its first number past the end; with 10 models and 4 threads the counter finishes at 14.
    const size_t i = shared.next_model.fetch_add(1);
    if (i >= BUILTIN_MODELS.size()) return;
    const ModelEntry& entry = BUILTIN_MODELS[i];
    if (shared.verbose) std::fprintf(stderr, "start %.*s\n", static_cast<int>(entry.id.size()), entry.id.data());
    SelftestRow row = check_model(i, entry, model_index(), shared.verbose);
    // Locked only once the row is complete, so models are checked in parallel and just the append
    // is serialised.
    std::lock_guard lock(shared.rows_mutex);
    shared.rows.push_back(std::move(row));
  }
}

}  // namespace vornik
