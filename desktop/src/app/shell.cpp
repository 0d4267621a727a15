#include "app/shell.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <imgui.h>
#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <utility>
#include <vector>

#include "app/actions.h"
#include "app/draw_data_rasteriser.h"
#include "app/first_frame_painter.h"
#include "app/fixed_function_renderer.h"
#include "app/input_queue.h"
#include "app/software_renderer.h"
#include "app/services.h"
#include "app/window_placement.h"
#include "compute/svg_render.h"
#include "compute/worker_thread.h"
#include "embed/embedded.h"
#include "math/fonts.h"
#include "ui/frame_requests.h"

namespace vornik {

namespace {

class GlfwContext final : public UiContext {
 public:
  void request_repaint() override {
    repaint_.store(true);
    glfwPostEmptyEvent();
  }
  bool take_repaint() { return repaint_.exchange(false); }

  std::shared_ptr<Texture> make_texture(const std::string&, const uint8_t* rgba, uint32_t width,
                                        uint32_t height) override {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba);
    auto t = std::make_shared<Texture>();
    t->id = id;
    t->width = width;
    t->height = height;
    t->release = [](uint64_t tex) {
      const GLuint gl = static_cast<GLuint>(tex);
      glDeleteTextures(1, &gl);
    };
    return t;
  }

  bool had_input = true;
  // Input events waiting for a frame.
  InputQueue input;

 private:
  std::atomic<bool> repaint_{false};
};

GlfwContext* context_of(GLFWwindow* w) { return static_cast<GlfwContext*>(glfwGetWindowUserPointer(w)); }

// Ctrl+K and Ctrl+Enter are the application's: they are counted when their turn comes and never
// reach a widget, so Ctrl+Enter in a field computes once and does not also submit the field.
void on_key(GLFWwindow* w, int key, int scancode, int action, int mods) {
  GlfwContext* ui = context_of(w);
  ui->had_input = true;
  // Dear ImGui repeats a held key itself.
  if (action == GLFW_REPEAT) return;
  if ((mods & GLFW_MOD_CONTROL) && action == GLFW_PRESS) {
    if (key == GLFW_KEY_K) return ui->input.push({InputEvent::Kind::CtrlK});
    if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) return ui->input.push({InputEvent::Kind::CtrlEnter});
  }
  ui->input.push({InputEvent::Kind::Key, key, scancode, action, mods});
}

void on_char(GLFWwindow* w, unsigned c) {
  GlfwContext* ui = context_of(w);
  ui->had_input = true;
  InputEvent e{InputEvent::Kind::Char};
  e.codepoint = c;
  ui->input.push(e);
}

// Before a frame: the events it takes reach Dear ImGui (or count as shortcuts). True when the
// frame took any.
bool feed_input(GLFWwindow* w, GlfwContext& ui) {
  const std::vector<InputEvent> frame = ui.input.take_frame();
  for (const InputEvent& e : frame) {
    switch (e.kind) {
      case InputEvent::Kind::Key: ImGui_ImplGlfw_KeyCallback(w, e.key, e.scancode, e.action, e.mods); break;
      case InputEvent::Kind::Char: ImGui_ImplGlfw_CharCallback(w, e.codepoint); break;
      case InputEvent::Kind::CtrlK: ++ui.ctrl_k_presses; break;
      case InputEvent::Kind::CtrlEnter: ++ui.ctrl_enter_presses; break;
      case InputEvent::Kind::Scroll: ImGui_ImplGlfw_ScrollCallback(w, e.x, e.y); break;
      case InputEvent::Kind::Focus: ImGui_ImplGlfw_WindowFocusCallback(w, e.action); break;
      case InputEvent::Kind::MouseButton:  // placed after the backend has read the live pointer
      case InputEvent::Kind::Move: break;
    }
  }
  return !frame.empty();
}

// After the backend has read the live pointer: the buttons as the events handed over leave them,
// and, while events wait or were taken, the position they were made at.
void place_pointer(const GlfwContext& ui, bool took_input) {
  ImGuiIO& io = ImGui::GetIO();
  const Pointer& p = ui.input.pointer();
  for (int b = 0; b < IM_ARRAYSIZE(io.MouseDown); ++b) io.MouseDown[b] = (p.buttons >> b) & 1u;
  if (p.placed && (took_input || !ui.input.empty()))
    io.MousePos = ImVec2(static_cast<float>(p.x), static_cast<float>(p.y));
}

// Mouse buttons, moves, scrolling and the window's focus wait in the queue behind the keys typed
// before them.
void on_mouse_button(GLFWwindow* w, int button, int action, int mods) {
  GlfwContext* ui = context_of(w);
  ui->had_input = true;
  if (!ui->input.has_position()) {  // no move yet: the pointer is where it was when the window opened
    InputEvent at{InputEvent::Kind::Move};
    glfwGetCursorPos(w, &at.x, &at.y);
    ui->input.push(at);
  }
  ui->input.push({InputEvent::Kind::MouseButton, button, 0, action, mods});
}
void on_scroll(GLFWwindow* w, double x, double y) {
  GlfwContext* ui = context_of(w);
  ui->had_input = true;
  InputEvent e{InputEvent::Kind::Scroll};
  e.x = x;
  e.y = y;
  ui->input.push(e);
}
void on_cursor(GLFWwindow* w, double x, double y) {
  GlfwContext* ui = context_of(w);
  ui->had_input = true;
  InputEvent e{InputEvent::Kind::Move};
  e.x = x;
  e.y = y;
  ui->input.push(e);
}
void on_enter(GLFWwindow* w, int entered) {
  context_of(w)->had_input = true;
  ImGui_ImplGlfw_CursorEnterCallback(w, entered);
}
void on_focus(GLFWwindow* w, int focused) {
  GlfwContext* ui = context_of(w);
  ui->had_input = true;
  ui->input.push({InputEvent::Kind::Focus, 0, 0, focused, 0});
}
void on_refresh(GLFWwindow* w) { context_of(w)->had_input = true; }

void set_icon(GLFWwindow* window) {
  const std::optional<std::string_view> png = qz::embedded("icon/vornik.png");
  if (!png) return;
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png->data()),
                                                static_cast<int>(png->size()), &w, &h, &n, 4);
  if (!pixels) return;  // the window opens without an icon
  GLFWimage image{w, h, pixels};
  glfwSetWindowIcon(window, 1, &image);
  stbi_image_free(pixels);
}

// The font atlas handed to OpenGL (make_font_atlas_texture); its pixels in memory are freed once
// they are on the GPU.
void upload_font_atlas() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const GLuint id = make_font_atlas_texture(atlas);
  // The texture the atlas had before (fonts installed anew) goes with it.
  if (const auto old = static_cast<GLuint>(reinterpret_cast<intptr_t>(atlas.TexID)); old != 0 && old != id)
    glDeleteTextures(1, &old);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)));
  atlas.ClearTexData();
}

// What the window is cleared to below the interface (0xRRGGBB).
constexpr unsigned kClearColour = 0x0C0C0C;

// The font atlas as built, in memory (before upload_font_atlas hands it to OpenGL).
AlphaTexture atlas_in_memory() {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  return {atlas.TexID, atlas.TexPixelsAlpha8, atlas.TexWidth, atlas.TexHeight};
}

// The atlas handed to OpenGL after a frame was laid out without it: the frame's commands that
// drew from the atlas in memory name its texture now.
void upload_font_atlas_under(ImDrawData& data) {
  if (!ImGui::GetIO().Fonts->TexPixelsAlpha8) return;
  const ImTextureID before = ImGui::GetIO().Fonts->TexID;
  upload_font_atlas();
  const ImTextureID now = ImGui::GetIO().Fonts->TexID;
  for (int n = 0; n < data.CmdListsCount; ++n)
    for (ImDrawCmd& cmd : data.CmdLists[n]->CmdBuffer)
      if (!cmd.UserCallback && cmd.TextureId == before) cmd.TextureId = now;
}

// The primary monitor's work area in screen coordinates; empty when there is no monitor.
Rect primary_work_area() {
  Rect r;
  if (GLFWmonitor* monitor = glfwGetPrimaryMonitor()) glfwGetMonitorWorkarea(monitor, &r.x, &r.y, &r.w, &r.h);
  return r;
}

// The window's size, smallest size and place, with the window manager's frame (as far as it tells
// it before the window shows) inside the work area.
void place_in_work_area(GLFWwindow* window, const Rect& work_area) {
  FrameMargins frame;
  glfwGetWindowFrameSize(window, &frame.left, &frame.top, &frame.right, &frame.bottom);
  const WindowPlacement p = place_window(work_area, frame);
  glfwSetWindowSizeLimits(window, p.min_w, p.min_h, GLFW_DONT_CARE, GLFW_DONT_CARE);
  glfwSetWindowSize(window, p.inside.w, p.inside.h);
  if (work_area.w > 0 && work_area.h > 0) glfwSetWindowPos(window, p.inside.x, p.inside.y);
}

std::string glfw_error() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description ? description : "unknown error";
}

}  // namespace

bool run_window(StartOptions options, std::string& error, const ShellHooks* hooks) {
  // Every computation runs on a new thread and allocates figure pictures of a few megabytes. With
  // glibc's defaults each thread may take an arena of its own, and the mmap threshold rises after
  // the first large free, so freed pictures would stay resident in the arenas for the whole run.
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Before any thread of the window exists: the environment is read, never written, after this.
  limit_software_rasteriser_threads();
  if (!glfwInit()) {
    error = "no display: " + glfw_error();
    return false;
  }
  const std::string title = window_title();
  const std::string id = app_id();
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  // The interface draws in two dimensions without a depth or stencil test: no such buffers, which
  // a software renderer would otherwise allocate and clear at the window's full size.
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, id.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, id.c_str());
  // Made hidden, and shown once placed within the screen's work area.
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  const Rect work_area = primary_work_area();
  const WindowPlacement first_guess = place_window(work_area, {});
  GLFWwindow* window = glfwCreateWindow(first_guess.inside.w, first_guess.inside.h, title.c_str(), nullptr, nullptr);
  if (!window) {
    error = "no OpenGL 3 window: " + glfw_error();
    glfwTerminate();
    return false;
  }
  place_in_work_area(window, work_area);
  glfwShowWindow(window);
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);

  auto ui = std::make_shared<GlfwContext>();
  glfwSetWindowUserPointer(window, ui.get());
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // the program writes no files
  ImGui::GetIO().LogFilename = nullptr;
  ImGui_ImplGlfw_InitForOpenGL(window, false);
  glfwSetKeyCallback(window, on_key);
  glfwSetCharCallback(window, on_char);
  glfwSetMouseButtonCallback(window, on_mouse_button);
  glfwSetScrollCallback(window, on_scroll);
  glfwSetCursorPosCallback(window, on_cursor);
  glfwSetCursorEnterCallback(window, on_enter);
  glfwSetWindowFocusCallback(window, on_focus);
  glfwSetWindowRefreshCallback(window, on_refresh);
  init_fixed_function_renderer();
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const bool cpu_first_frame =
      !(hooks && hooks->first_frame_by_opengl) && cpu_paints_first_frame(renderer ? renderer : "");

  {
    hold_warm_up_until_first_frame();
    App app = create_app(std::move(options), *ui);
    bool first_frame = true;
    // A few frames after every input let hover and focus settle; then the loop waits.
    int frames_due = 3;
    while (!glfwWindowShouldClose(window)) {
      if (frames_due > 0) glfwPollEvents();
      else glfwWaitEventsTimeout(0.5);
      if (ui->had_input || ui->take_repaint()) {
        ui->had_input = false;
        frames_due = std::max(frames_due, 3);
      }
      if (frames_due == 0) continue;
      --frames_due;
      const bool took_input = feed_input(window, *ui);
      // The first frame is painted from the atlas in memory; OpenGL gets it for the next.
      if (!first_frame && ImGui::GetIO().Fonts->TexPixelsAlpha8) upload_font_atlas();
      ImGui_ImplGlfw_NewFrame();
      place_pointer(*ui, took_input);
      ImGui::NewFrame();
      update(app, *ui);
      if (first_frame) {
        // A window that fits its contents (the top bar) learns its size in one frame and shows
        // from the next: the first frame is laid out twice, so that the first one shown is the
        // page as it stays.
        ImGui::EndFrame();
        ImGui::NewFrame();
        update(app, *ui);
      }
      ImGui::Render();
      ImDrawData& drawn = *ImGui::GetDrawData();
      const bool painted =
          first_frame && cpu_first_frame && paint_first_frame(window, drawn, atlas_in_memory(), kClearColour);
      if (!painted) {
        if (first_frame) upload_font_atlas_under(drawn);
        int fb_w = 0, fb_h = 0;
        glfwGetFramebufferSize(window, &fb_w, &fb_h);
        glViewport(0, 0, fb_w, fb_h);
        glClearColor((kClearColour >> 16) / 255.0f, (kClearColour >> 8 & 0xFF) / 255.0f, (kClearColour & 0xFF) / 255.0f,
                     180 / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        render_fixed_function(drawn);
      }
      if (hooks && hooks->after_frame) hooks->after_frame(app, *ui, window);
      if (!painted) glfwSwapBuffers(window);
      if (first_frame) {
        first_frame = false;
        if (hooks && hooks->first_frame_shown) hooks->first_frame_shown(painted);
        // The icon is decoded once the window shows something: the first frame does not wait
        // for it.
        set_icon(window);
        // The monospace and formula families, which the first page did not draw with, join the
        // font atlas now; the next frame uploads it.
        ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
        const int installed = fonts.ConfigData.Size;
        install_fonts(fonts);
        if (fonts.ConfigData.Size != installed) fonts.Build();
        first_frame_drawn();
      }
      if (ui::take_frame_request() || !ui->input.empty()) frames_due = std::max(frames_due, 1);
    }
    // App (and its textures) goes before the OpenGL context.
  }
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  // A warm-up held for a first frame that never came goes on, and every worker ends before exit.
  first_frame_drawn();
  WorkerThread::wait_for_detached();
  release_figure_fonts();
  return true;
}

}  // namespace vornik
