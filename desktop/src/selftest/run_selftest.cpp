/*
 * Drives one self-test run and turns its outcome into an exit code. run_selftest lets the workers
 * fill the rows of a SelftestShared on its own stack, joins them, sorts the rows, and only then
 * runs ask_check and math_check on the calling thread. Both walk the keys that selftest_keys gives
 * the workers, so the three checks cover the same set. An exception from any of these steps skips
 * the report and reaches exit_code_of.
 */
#include "selftest/run_selftest.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "compute/svg_render.h"
#include "compute/worker_thread.h"
#include "data/capability_document.h"
#include "data/model_entry.h"
#include "data/model_index.h"
#include "math/draw_formula.h"
#include "math/fonts.h"
#include "math/imgui_measurer.h"
#include "py/value.h"
#include "search/route_question.h"
#include "selftest/report.h"
#include "selftest/selftest_worker.h"

namespace vornik {

namespace {

void write_out(const std::string& s) {
  std::fwrite(s.data(), 1, s.size(), stdout);
  // Flushed at once so that the banner shows before the long work begins, even when standard
  // output is buffered.
  std::fflush(stdout);
}

// Every worked-example question of the walked keys, routed as typed in the document.
AskCounts ask_check() {
  AskCounts counts;
  const ModelIndex& index = model_index();
  for (size_t i = 0; i < BUILTIN_MODELS.size(); ++i) {
    const std::string_view id = BUILTIN_MODELS[i].id;
    const CapabilityDocument& doc = capability_document(i);
    for (const std::string& key : selftest_keys(index, id)) {
      const CapData* data = find_capability(doc, key);
      // A key without data or without a question stays out of the total, so the percentages are of
      // questions really asked.
      if (!data || data->question.empty()) continue;
      ++counts.example_questions;
      const Route route = route_question(data->question);
      const RouteReading* reading = route.reading();
      // A question that yields no reading has been counted as asked and scores in neither of the
      // other counts.
      if (!reading) continue;
      if (reading->capability.model_id == id && reading->capability.key == key) {
        // A direct hit scores in both counts, so own_in_top6 is never the smaller: of 10
        // questions, 7 read as their own and 2 found among the alternatives give 7 and 9.
        ++counts.read_as_own_capability;
        ++counts.own_in_top6;
      } else if (std::any_of(reading->alternatives.begin(), reading->alternatives.end(),
                             [&](const SearchResult& r) { return r.model_id == id && r.key == key; })) {
        ++counts.own_in_top6;
      }
    }
  }
  return counts;
}

// Every formula and condition tree of the walked keys typeset, inside one frame of a windowless
// toolkit context with the interface's fonts.
MathCounts math_check() {
  MathCounts counts;
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // With both names null the toolkit writes no settings or log file to the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.DisplaySize = ImVec2(1320.0f, 860.0f);
  install_fonts(*io.Fonts);
  unsigned char* pixels;
  int w, h;
  // Called for its side effect: it builds the font atlas, which has to be done before NewFrame
  // when no renderer backend does it. The pixels themselves are not used.
  io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
  ImGui::NewFrame();
  const ImGuiTextMeasurer fonts(*io.Fonts);
  const ModelIndex& index = model_index();
  for (size_t i = 0; i < BUILTIN_MODELS.size(); ++i) {
    const std::string id(BUILTIN_MODELS[i].id);
    const CapabilityDocument& doc = capability_document(i);
    for (const std::string& key : selftest_keys(index, id)) {
      const CapData* data = find_capability(doc, key);
      if (!data) continue;
      // A formula that has text but no tree is counted here and not typeset, so it shows up as
      // shown_as_text and not as a failure.
      if (!data->eq.empty() || data->math) ++counts.formulas;
      if (data->math) {
        auto r = typeset_check(fonts, *data->math, kFormulaSize);
        if (r.is_ok())
          ++counts.typeset;
        else
          counts.failures.push_back(id + "/" + key + ": " + r.error());
      }
      counts.conditions += static_cast<unsigned>(data->conditions.size());
      for (const auto& tree : data->cond_math) {
        // A condition without a tree is included in conditions but is neither typeset nor a
        // failure.
        if (!tree) continue;
        auto r = typeset_check(fonts, *tree, kConditionSize);
        if (r.is_ok())
          ++counts.conditions_with_typeset_math;
        else
          counts.failures.push_back(id + "/" + key + " (condition): " + r.error());
      }
    }
  }
  ImGui::EndFrame();
  // The measurer refers to the context's font atlas, so nothing may be measured after this; the
  // counts hold only numbers and strings.
  ImGui::DestroyContext(context);
  return counts;
}

}  // namespace

unsigned selftest_thread_count(unsigned processors) {
  if (processors == 0) return 2;
  return std::min(processors, 8u);
}

int run_selftest() {
  const auto start = std::chrono::steady_clock::now();
  write_out(banner_line(window_title(), BUILTIN_MODELS.size()));

  SelftestShared shared;
  // Being set is enough, whatever the value. It is stored before the threads start, so they read
  // it without a lock.
  shared.verbose = std::getenv("VORNIK_SELFTEST_VERBOSE") != nullptr;
  const unsigned threads = selftest_thread_count(std::thread::hardware_concurrency());
  {
    std::vector<WorkerThread> workers;
    std::string start_error;
    for (unsigned t = 0; t < threads; ++t) {
      auto worker = WorkerThread::start([&shared] { selftest_worker(shared); });
      if (worker.is_err()) {
        start_error = worker.error();
        // No more threads are started, but those already running go on taking models until none is
        // left.
        break;
      }
      workers.push_back(std::move(worker).value());
    }
    bool panicked = false;
    // join stands on the right of |=, which does not short-circuit, so each thread is joined even
    // after one has failed. The threads use shared by reference, so throwing before this loop ends
    // could leave them with a dead object.
    for (WorkerThread& w : workers) panicked |= !w.join();
    if (!start_error.empty()) qz::py_panic("a self-test thread starts: " + start_error);
    if (panicked) qz::py_panic("a scoped thread panicked");
  }

  SelftestReport report;
  report.rows = std::move(shared.rows);
  // Workers finish in no fixed order; sorting by model makes the order of the report independent
  // of thread timing.
  std::stable_sort(report.rows.begin(), report.rows.end(),
                   [](const SelftestRow& a, const SelftestRow& b) { return a.model_index < b.model_index; });
  // Must follow the sort, because report_lines pairs ids and rows by position.
  for (const SelftestRow& row : report.rows) report.row_ids.emplace_back(BUILTIN_MODELS[row.model_index].id);
  report.ask = ask_check();
  report.math = math_check();
  report.threads = threads;
  // Taken after the routing and typesetting checks, so the total covers them as well as the
  // workers.
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool pass = report_passes(report);
  write_out(report_lines(report));
  release_figure_fonts();
  return pass ? 0 : 1;
}

int exit_code_of(int (*body)()) {
  try {
    return body();
  } catch (const std::exception& panic) {
    // Pushes out what was already printed before the message goes to the other stream.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", panic.what());
    return 101;
  }
}

int selftest_main() { return exit_code_of(run_selftest); }

}  // namespace vornik
