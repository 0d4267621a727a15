// Rendering one figure as the capability page (scale 2.0) and the self-test (scale 1.0) do; the
// goal is a median under 10 ms. Also the attribute rewrite alone, and one worked example's whole
// path (form, solve, figures, rendering) as the self-test runs it per capability.
#include <benchmark/benchmark.h>

#include "compute/answer_view.h"
#include "compute/rendered_figure.h"
#include "compute/svg_render.h"
#include "compute/svg_rewrite.h"
#include "data/capability_form.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"

namespace {

std::string first_figure_svg(const char* key) {
  const std::string request = vornik::solve_request(*vornik::build_form(key)).text;
  qz::solve_json(ie::ie_model(), request);
  auto figures = qz::json::parse(qz::figures_json(ie::ie_model(), request)).value();
  return figures.items().at(0).find("svg")->text();
}

void BM_RenderSweepPlot(benchmark::State& state) {
  const std::string svg = first_figure_svg("ie_eoq");
  const bool dark = state.range(0) != 0;
  const float scale = static_cast<float>(state.range(1));
  vornik::render_svg(svg, dark, scale);  // fonts loaded outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(vornik::render_svg(svg, dark, scale));
}
BENCHMARK(BM_RenderSweepPlot)->Args({0, 1})->Args({0, 2})->Args({1, 2})->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RenderBarChart(benchmark::State& state) {
  const std::string request = vornik::solve_request(*vornik::build_form("ie_c_chart_limits")).text;
  qz::solve_json(ie::ie_model(), request);
  auto figures = qz::json::parse(qz::figures_json(ie::ie_model(), request)).value();
  const std::string svg = figures.items().back().find("svg")->text();
  vornik::render_svg(svg, false, 2.0f);
  for (auto _ : state) benchmark::DoNotOptimize(vornik::render_svg(svg, false, 2.0f));
}
BENCHMARK(BM_RenderBarChart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The cost of the halo under the texts over the plot: the same bar chart (value labels and
// headline) rendered with its halo group (0) and with the group's class unknown, so no halo (1).
void BM_RenderHalo(benchmark::State& state) {
  const std::string request = vornik::solve_request(*vornik::build_form("ie_c_chart_limits")).text;
  qz::solve_json(ie::ie_model(), request);
  auto figures = qz::json::parse(qz::figures_json(ie::ie_model(), request)).value();
  std::string svg = figures.items().back().find("svg")->text();
  if (state.range(0) != 0)
    for (size_t at = svg.find("<g class=\"qzp-h\">"); at != std::string::npos; at = svg.find("<g class=\"qzp-h\">", at))
      svg.replace(at, 17, "<g class=\"none\">");
  vornik::render_svg(svg, false, 2.0f);
  for (auto _ : state) benchmark::DoNotOptimize(vornik::render_svg(svg, false, 2.0f));
}
BENCHMARK(BM_RenderHalo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RewriteAttributes(benchmark::State& state) {
  const std::string svg = first_figure_svg("ie_eoq");
  for (auto _ : state) benchmark::DoNotOptimize(vornik::rewrite_svg_attributes(svg));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * svg.size()));
}
BENCHMARK(BM_RewriteAttributes);

void BM_SelftestCapability(benchmark::State& state) {
  const vornik::ModelEntry& entry = vornik::BUILTIN_MODELS[0];
  for (auto _ : state) {
    auto form = vornik::build_form("ie_mmc_queue");
    auto [view, request] = vornik::answer_json(entry, *form);
    benchmark::DoNotOptimize(vornik::figures_for_inputs(entry.model, request, false, 1.0f));
  }
}
BENCHMARK(BM_SelftestCapability)->Unit(benchmark::kMillisecond);

}  // namespace
