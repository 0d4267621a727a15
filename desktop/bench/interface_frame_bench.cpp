// Laying out one frame of the interface without a window: the home page (the model overview) and
// a capability page with its answer and figures, the two pages drawn most often.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "app/actions.h"
#include "../tests/sync_ui.h"

using namespace vornik;

namespace {

void frames(benchmark::State& state, bool capability_page) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(1320, 860);
  io.DeltaTime = 1.0f / 60;
  auto ui = std::make_shared<SyncUi>();
  {
    App app = create_app({{}, "light", {}}, *ui);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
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
