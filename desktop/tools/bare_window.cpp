// Developer tool, not part of the product: the floor under the window's first frame. A GLFW window
// made as the program makes its own (bare_window.h), cleared once and shown, with none of the
// program's work. It prints "frame 1 cpu_ms C rss_kb R faults F" as vornik-probe does, then waits for
// "quit" (or the end of its input).
#include "bare_window.h"

#include "first_frame_line.h"

int main() {
  GLFWwindow* window = vornik::open_bare_window("bare window");
  if (!window) return 1;
  glfwPollEvents();
  glClearColor(12 / 255.0f, 12 / 255.0f, 12 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
  vornik::print_first_frame_line();
  vornik::wait_for_quit();
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
