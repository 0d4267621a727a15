// Test harness, not part of the product: a window of more than 65,536 vertices drawn by the
// program's renderer under a virtual display. Dear ImGui's 16-bit indices reach 65,536 vertices;
// past that a window's list goes on from a new vertex offset. The window here is a grid of small
// squares, one grey square after another and the last one red, 24,000 squares (96,000 vertices)
// in all: every square is checked in the framebuffer, so a list drawn from the wrong vertices
// (or not drawn, or stopped by the toolkit) shows. Exit status 0 when every square is where it
// was drawn with its colour.
#include <GLFW/glfw3.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/fixed_function_renderer.h"
#include "tool_window.h"

namespace {

constexpr int kWidth = 960, kHeight = 800;
constexpr int kSide = 4;  // each square kSide x kSide pixels, in cells of kSide + 1
constexpr int kColumns = kWidth / (kSide + 1), kRows = 125;
constexpr int kSquares = kColumns * kRows;  // 192 x 125 = 24,000

constexpr ImU32 kGrey = IM_COL32(128, 128, 128, 255), kRed = IM_COL32(255, 0, 0, 255);

void draw_squares() {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
  ImGui::Begin("squares", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.PushClipRect(ImVec2(0, 0), ImVec2(kWidth, kHeight));  // the whole window, its padding too
  for (int i = 0; i < kSquares; ++i) {
    const float x = static_cast<float>(i % kColumns * (kSide + 1)), y = static_cast<float>(i / kColumns * (kSide + 1));
    dl.AddRectFilled(ImVec2(x, y), ImVec2(x + kSide, y + kSide), i == kSquares - 1 ? kRed : kGrey);
  }
  dl.PopClipRect();
  ImGui::End();
}

}  // namespace

int main() {
  GLFWwindow* window = vornik::open_tool_window("large-mesh-check", kWidth, kHeight);
  if (!window) return 1;
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(kWidth, kHeight);
  unsigned char* alpha = nullptr;
  int aw = 0, ah = 0;
  io.Fonts->GetTexDataAsAlpha8(&alpha, &aw, &ah);
  // The squares sample the atlas's white pixel: a one-pixel white texture stands in for it.
  GLuint white = 0;
  const unsigned char opaque[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, opaque);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(white)));
  vornik::init_fixed_function_renderer();

  ImGui::NewFrame();
  draw_squares();
  ImGui::Render();
  const ImDrawData& data = *ImGui::GetDrawData();
  int fb_w = 0, fb_h = 0;
  glfwGetFramebufferSize(window, &fb_w, &fb_h);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  vornik::render_fixed_function(data);
  glFinish();
  std::vector<unsigned char> pixels(static_cast<size_t>(fb_w) * fb_h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, fb_w, fb_h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  int wrong = 0;
  for (int i = 0; i < kSquares; ++i) {
    // The middle of square i; OpenGL's rows run upwards.
    const int x = i % kColumns * (kSide + 1) + kSide / 2, y = i / kColumns * (kSide + 1) + kSide / 2;
    const unsigned char* p = &pixels[(static_cast<size_t>(fb_h - 1 - y) * fb_w + x) * 4];
    const bool red = i == kSquares - 1;
    const bool ok = red ? p[0] == 255 && p[1] == 0 && p[2] == 0 : p[0] == 128 && p[1] == 128 && p[2] == 128;
    if (!ok && wrong++ < 5)
      std::printf("square %d at (%d, %d): %d %d %d, not %s\n", i, x, y, p[0], p[1], p[2], red ? "red" : "grey");
  }
  int vertices = 0;
  for (int n = 0; n < data.CmdListsCount; ++n) vertices = std::max(vertices, data.CmdLists[n]->VtxBuffer.Size);
  std::printf("%d of %d squares wrong; the window's list holds %d vertices\n", wrong, kSquares, vertices);

  ImGui::DestroyContext();
  glDeleteTextures(1, &white);
  glfwDestroyWindow(window);
  glfwTerminate();
  return wrong == 0 && vertices > 65536 ? 0 : 1;
}
