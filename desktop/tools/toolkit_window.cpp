// Developer tool, not part of the product: the floor that the toolkit adds under the window's first
// frame. The bare window (bare_window.h) with Dear ImGui and its own GLFW and OpenGL 2
// (fixed-function) backends, as the program sets them up, drawing one first frame: a panel over
// the whole window with one line of text in the toolkit's built-in font. What it costs beyond
// bare-window is the toolkit's share (the software renderer's code for the first draw, the drawn
// pixels); what the program costs beyond it is the program's own. It prints "frame 1 cpu_ms C rss_kb R faults F"
// as vornik-probe does, then waits for "quit" (or the end of its input).
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

#include "bare_window.h"
#include "first_frame_line.h"

int main() {
  GLFWwindow* window = vornik::open_bare_window("toolkit window");
  if (!window) return 1;
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  ImGui_ImplOpenGL2_Init();
  glfwPollEvents();
  ImGui_ImplOpenGL2_NewFrame();
  ImGui_ImplGlfw_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
  ImGui::TextUnformatted("The toolkit's first frame.");
  ImGui::End();
  ImGui::Render();
  int fb_w = 0, fb_h = 0;
  glfwGetFramebufferSize(window, &fb_w, &fb_h);
  glViewport(0, 0, fb_w, fb_h);
  glClearColor(12 / 255.0f, 12 / 255.0f, 12 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
  glfwSwapBuffers(window);
  vornik::print_first_frame_line();
  vornik::wait_for_quit();
  ImGui_ImplOpenGL2_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
