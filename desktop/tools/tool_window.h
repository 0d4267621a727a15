#pragma once
// Test harness, not part of the product: the window a developer tool draws into under a virtual
// display, with an OpenGL 3.0 context of the given size made current and the OpenGL driver pinned
// (gl_driver_pin.h). Null, having said why on standard error, without a display or OpenGL.
#include <GLFW/glfw3.h>

#include <cstdio>

#include "gl_driver_pin.h"

namespace vornik {

inline GLFWwindow* open_tool_window(const char* tool, int width, int height) {
  if (!glfwInit()) {
    std::fprintf(stderr, "%s: no display\n", tool);
    return nullptr;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(width, height, tool, nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "%s: no OpenGL 3 window\n", tool);
    glfwTerminate();
    return nullptr;
  }
  glfwMakeContextCurrent(window);
  pin_gl_drivers();
  return window;
}

}  // namespace vornik
