#pragma once
// The native window shell: a GLFW window with an OpenGL 3.0 context (compatibility: Dear ImGui
// draws through the fixed-function pipeline) driving Dear ImGui, which runs
// the application's frame loop until the window closes.
#include <functional>
#include <string>

#include "app/app.h"
#include "app/command_line.h"

struct GLFWwindow;

namespace vornik {

// Lets a test harness watch the running interface; the program itself uses none.
struct ShellHooks {
  // After each frame has been drawn (before it is shown): the state, the window's framebuffer
  // (which holds the frame from the second on: the first is painted by the CPU where it can be).
  std::function<void(App&, UiContext&, GLFWwindow*)> after_frame;
  // Once, right after the first frame has been shown, before the work put off until then; true
  // when the CPU painted it (first_frame_painter.h), false when OpenGL drew it.
  std::function<void(bool painted_by_cpu)> first_frame_shown;
  // The first frame drawn by OpenGL whatever the renderer, as on a GPU: the path that a test of a
  // software renderer's display would otherwise never take.
  bool first_frame_by_opengl = false;
};

// Opens the window and runs it until it is closed; true then. False when no window or OpenGL
// context can be made, with the reason in `error`.
bool run_window(StartOptions options, std::string& error, const ShellHooks* hooks = nullptr);

}  // namespace vornik
