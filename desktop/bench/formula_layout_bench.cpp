// Laying out every formula tree of the capability document once with the interface's fonts.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "embed/embedded.h"
#include "math/capability_formulas.h"
#include "math/draw_formula.h"
#include "math/fonts.h"
#include "math/imgui_measurer.h"

using namespace vornik;

// Reading the capability document and building the atlas come before the loop, so an iteration
// times layout alone.
static void BM_LayoutAllCapabilityFormulas(benchmark::State& state) {
  auto formulas = read_capability_formulas(*qz::embedded("model/capabilities.json"));
  if (formulas.is_err()) {
    state.SkipWithError(formulas.error().c_str());
    return;
  }
  ImFontAtlas atlas;
  install_fonts(atlas);
  unsigned char* pixels;
  int w, h;
  // Asking for the pixels makes Dear ImGui build the atlas, which the measurer needs for its glyph
  // metrics.
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  const ImGuiTextMeasurer fonts(atlas);
  for (auto _ : state) {
    for (const CapabilityFormula& f : formulas.value().formulas) {
      // A negative condition index selects kFormulaSize and passes true as the last argument; 0 or
      // above selects kConditionSize and false.
      MathBox box = layout_formula(fonts, 0xffffffffu, *f.tree, f.condition < 0 ? kFormulaSize : kConditionSize,
                                   f.condition < 0);
      benchmark::DoNotOptimize(box);
    }
  }
  state.counters["trees"] = static_cast<double>(formulas.value().formulas.size());
}
BENCHMARK(BM_LayoutAllCapabilityFormulas)->Unit(benchmark::kMillisecond);
