#pragma once
// The interface without a window, for tests and benchmarks: a Dear ImGui context of the given
// display size at 60 frames a second, the interface created in it (light theme) and its fonts
// built. The caller ends the context (ImGui::DestroyContext) after the interface is gone.
#include <imgui.h>

#include <memory>

#include "app/actions.h"
#include "math/fonts.h"
#include "sync_ui.h"

namespace vornik {

inline App start_headless_app(SyncUi& ui, float width = 1320, float height = 860) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(width, height);
  io.DeltaTime = 1.0f / 60;
  App app = create_app({{}, "light", {}}, ui);
  // The monospace and formula families, which the window adds after its first frame.
  install_fonts(*io.Fonts);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  return app;
}

// The interface started without a window and driven frame by frame as the user drives it; the
// context ends with it. A test fixture holds one for each test.
class HeadlessSession {
 public:
  HeadlessSession() : app(std::make_unique<App>(start_headless_app(*ui))) {}
  ~HeadlessSession() {
    app.reset();
    ImGui::DestroyContext();
  }
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  static void resize(float w, float h) { ImGui::GetIO().DisplaySize = ImVec2(w, h); }
  // Lays out a frame; gives the number of vertices drawn.
  int frame() {
    ImGui::NewFrame();
    update(*app, *ui);
    ImGui::Render();
    return ImGui::GetDrawData()->TotalVtxCount;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A key (GLFW's number) pressed in one frame and released in the next, with Ctrl held when asked.
  void key(int glfw_key, bool ctrl = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = ctrl;
    io.KeysDown[glfw_key] = true;
    frame();
    io.KeysDown[glfw_key] = false;
    io.KeyCtrl = false;
    frame();
  }
  // A click of the left button at `at`: the pointer there in one frame, the button down in the
  // next and up in the one after.
  void click(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
  }

  std::shared_ptr<SyncUi> ui = std::make_shared<SyncUi>();  // declared first: the app is made with it
  std::unique_ptr<App> app;
};

}  // namespace vornik
