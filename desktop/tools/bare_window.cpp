// Developer tool, not part of the product: the floor under the window's first frame. A GLFW window
// made as the program makes its own (OpenGL 3.0, no depth or stencil buffer, 1320 x 860, the same
// rasteriser thread count for Mesa's software renderer unless the user set one), cleared once and
// shown, with none of the program's work. It prints "frame 1 cpu_ms C rss_kb R" as vornik-probe
// does, then waits for "quit" (or the end of its input).
#include <GLFW/glfw3.h>
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/software_renderer.h"

int main() {
  vornik::limit_software_rasteriser_threads();
  if (!glfwInit()) return 1;
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  GLFWwindow* window = glfwCreateWindow(1320, 860, "bare window", nullptr, nullptr);
  if (!window) return 1;
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  glfwPollEvents();
  glClearColor(12 / 255.0f, 12 / 255.0f, 12 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  long rss_kb = -1;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) rss_kb = std::stol(line.substr(6));
  std::printf("frame 1 cpu_ms %.0f rss_kb %ld\n", cpu_ms, rss_kb);
  std::fflush(stdout);

  for (std::string line; std::getline(std::cin, line) && line != "quit";) {
  }
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
