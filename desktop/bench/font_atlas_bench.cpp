// The interface's font atlas: as built before the first frame (the proportional and bold families),
// as completed after it (the monospace and formula families added), and all at once (the
// self-test's atlas).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "math/fonts.h"

using namespace vornik;

namespace {

void build(benchmark::State& state, ImFontAtlas& atlas, int& w, int& h) {
  unsigned char* pixels = nullptr;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  benchmark::DoNotOptimize(pixels);
  state.counters["texture_kB"] = static_cast<double>(w) * h / 1024.0;
}

// An atlas made and built anew each time with the fonts `install` installs.
void built_from_nothing(benchmark::State& state, void (*install)(ImFontAtlas&)) {
  int w = 0, h = 0;
  for (auto _ : state) {
    ImFontAtlas atlas;
    install(atlas);
    build(state, atlas, w, h);
  }
}

}  // namespace

static void BM_FontAtlasBuiltForTheFirstFrame(benchmark::State& state) {
  built_from_nothing(state, install_interface_fonts);
}
BENCHMARK(BM_FontAtlasBuiltForTheFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_FontAtlasCompletedAfterTheFirstFrame(benchmark::State& state) {
  int w = 0, h = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ImFontAtlas atlas;
    install_interface_fonts(atlas);
    build(state, atlas, w, h);
    state.ResumeTiming();
    install_fonts(atlas);
    build(state, atlas, w, h);
  }
}
BENCHMARK(BM_FontAtlasCompletedAfterTheFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_FontAtlasOfEveryFamilyAtOnce(benchmark::State& state) { built_from_nothing(state, install_fonts); }
BENCHMARK(BM_FontAtlasOfEveryFamilyAtOnce)->Unit(benchmark::kMillisecond);
