// Laying out one frame of the interface without a window: the home page (the model overview) and
// a capability page with its answer and figures, the two pages drawn most often.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "app/actions.h"
#include "../tests/headless_app.h"

using namespace vornik;

namespace {

void frames(benchmark::State& state, bool capability_page) {
  auto ui = std::make_shared<SyncUi>();
  {
    App app = start_headless_app(*ui);
    if (capability_page) open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
    for (auto _ : state) {
      ImGui::NewFrame();
      update(app, *ui);
      ImGui::Render();
      benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
  }
  ImGui::DestroyContext();
}

void BM_FrameHomePage(benchmark::State& state) { frames(state, false); }
void BM_FrameCapabilityPage(benchmark::State& state) { frames(state, true); }

}  // namespace

BENCHMARK(BM_FrameHomePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameCapabilityPage)->Unit(benchmark::kMicrosecond);
