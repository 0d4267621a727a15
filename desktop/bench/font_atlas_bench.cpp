// The interface's font atlas built as at start-up, before the first frame: the six families
// installed and their glyphs rasterised into the one-channel texture.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "math/fonts.h"

using namespace vornik;

static void BM_FontAtlasBuiltForTheFirstFrame(benchmark::State& state) {
  int w = 0, h = 0;
  for (auto _ : state) {
    ImFontAtlas atlas;
    install_fonts(atlas);
    unsigned char* pixels = nullptr;
    atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
    benchmark::DoNotOptimize(pixels);
  }
  state.counters["texture_kB"] = static_cast<double>(w) * h / 1024.0;
}
BENCHMARK(BM_FontAtlasBuiltForTheFirstFrame)->Unit(benchmark::kMillisecond);
