#pragma once
// The interface without a window, for tests and benchmarks: a Dear ImGui context of the given
// display size at 60 frames a second, the interface created in it (light theme) and its fonts
// built. The caller ends the context (ImGui::DestroyContext) after the interface is gone.
#include <imgui.h>

#include "app/actions.h"
#include "sync_ui.h"

namespace vornik {

inline App start_headless_app(SyncUi& ui, float width = 1320, float height = 860) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(width, height);
  io.DeltaTime = 1.0f / 60;
  App app = create_app({{}, "light", {}}, ui);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  return app;
}

}  // namespace vornik
