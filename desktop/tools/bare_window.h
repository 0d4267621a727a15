#pragma once
// Test harness, not part of the product: the window of the first-frame floors (bare-window,
// toolkit-window), made as the program makes its own: OpenGL 3.0, no depth or stencil buffer,
// 1320 x 860, the same rasteriser thread count for Mesa's software renderer unless the user set
// one, its context current and swapping on the display's refresh.
#include <GLFW/glfw3.h>

#include <iostream>
#include <string>

#include "app/software_renderer.h"

namespace vornik {

// Null when GLFW or the window cannot be made.
inline GLFWwindow* open_bare_window(const char* title) {
  limit_software_rasteriser_threads();
  if (!glfwInit()) return nullptr;
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  GLFWwindow* window = glfwCreateWindow(1320, 860, title, nullptr, nullptr);
  if (!window) return nullptr;
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  return window;
}

// Waits for "quit" (or the end of the standard input).
inline void wait_for_quit() {
  for (std::string line; std::getline(std::cin, line) && line != "quit";) {
  }
}

}  // namespace vornik
