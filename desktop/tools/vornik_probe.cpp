// Test harness, not part of the product: the real program's window and frame loop, with a line
// protocol on standard input so that a test driving it with real input events can read the
// interface's state, take screenshots and measure it. Commands (one per line):
//   state          one JSON line describing the App
//   shot PATH      the window's pixels as a PNG, or as a binary PPM where PATH ends in ".ppm"
//   figures        "figures JSON": the open page's figures, each with where its picture was
//                  drawn on the screen in the framebuffer's pixels (x, y, width, height), its
//                  texture's pixels and its SVG text
//   reveal N       scrolls the central panel so that the page's figure N (0 first) is in view
//   reference N SCALE PATH
//                  figure N's SVG as figure-pictures draws it at SCALE in the page's theme, over
//                  the figure card's colour, as a binary PPM
//   open KEY       opens a capability page and computes it (for the memory measurement)
//   focus SYMBOL   puts the caret into the open page's input SYMBOL (on the next frames)
//   where          "where X Y H": the caret of the active text field (after "focus SYMBOL", that
//                  input's field), the top of its line at (X, Y), H high; "where none" without one
//   trace N        "traced S C" after each of the next N frames: the central panel's scroll S,
//                  and C 1 when the frame drew the card answering Ask (its reading or "Not read")
//   slow MS        from now on every frame takes at least MS milliseconds longer to draw (0: no
//                  longer), as on a busy machine
//   rss            "rss <kB>": the resident memory of the process
//   quit           closes the window
// Arguments are the program's own (--open, --theme, --ask), and the probe's: --first-frame-by-opengl
// draws the first frame with OpenGL whatever the renderer (as on a GPU), --first-frame-shot PATH
// writes that frame's pixels as a PNG (drawn by OpenGL, before they are shown), and "scroll_at N Y"
// is printed after each of the first 12 frames: the central panel's scroll then. "frame 1 cpu_ms C rss_kb R faults F
// painted_by P" is printed once the first frame has been shown (painted by the CPU, or drawn by
// OpenGL and swapped to the screen: P is cpu or opengl): the process's CPU time, resident memory
// and page faults then (first_frame_line.h).
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/actions.h"
#include "app/command_line.h"
#include "app/reading_card.h"
#include "app/shell.h"
#include "compute/svg_render.h"
#include "first_frame_line.h"
#include "gl_driver_pin.h"
#include "json/json.h"

using namespace vornik;
namespace json = qz::json;

namespace {

std::mutex g_lock;
constexpr int kScrollsShown = 12;
std::deque<std::string> g_commands;
UiContext* g_ui = nullptr;  // set at the first frame

// The central panel's scroll from its top, in points.
float central_scroll() {
  const ImGuiWindow* w = ImGui::FindWindowByName("##central-panel");
  return w ? w->Scroll.y : 0.0f;
}

json::Value state_of(App& app) {
  json::Value s = json::Value::object();
  const char* page = std::holds_alternative<HomePage>(app.page) ? "home"
                     : std::holds_alternative<ModelPage>(app.page) ? "model"
                                                                   : "capability";
  s.append("page", json::Value::string(page));
  s.append("dark", json::Value::boolean(app.dark));
  s.append("request_counter", json::Value::integer(static_cast<int64_t>(app.request_counter)));
  s.append("question", json::Value::string(app.question));
  s.append("search_text", json::Value::string(app.search_text));
  s.append("selected_result", json::Value::integer(static_cast<int64_t>(app.selected_result)));
  s.append("about_open", json::Value::boolean(app.about_open));
  s.append("failure", app.last_failure ? json::Value::string(app.last_failure->message) : json::Value());
  s.append("reading", app.last_reading ? json::Value::string(app.last_reading->capability.key) : json::Value());
  s.append("active_widget", json::Value::boolean(ImGui::IsAnyItemActive()));
  s.append("scroll", json::Value::number(central_scroll()));
  if (const std::optional<ReadingCardText> card = reading_card_text(app)) {
    json::Value c = json::Value::object();
    auto text = [](const std::optional<std::string>& t) { return t ? json::Value::string(*t) : json::Value(); };
    c.append("note", text(card->note));
    c.append("note_is_error", json::Value::boolean(card->note_is_error));
    c.append("read", text(card->read_values));
    c.append("changed", text(card->changed));
    c.append("answered_from_form", text(card->answered_from_form));
    s.append("card", std::move(c));
  }
  if (CapabilityPage* p = app.capability_page()) {
    s.append("key", json::Value::string(p->key));
    s.append("title", json::Value::string(p->title));
    s.append("computing", json::Value::boolean(p->computing));
    s.append("figures", json::Value::integer(static_cast<int64_t>(p->figures.size())));
    s.append("figures_dark", json::Value::boolean(p->figures_dark));
    s.append("rerendering", json::Value::boolean(!p->rerendering.expired()));
    json::Value form = json::Value::object();
    for (const FormRow& r : p->form.rows) form.append(r.symbol, json::Value::string(r.value));
    s.append("form", std::move(form));
    if (p->answer) {
      s.append("outcome", json::Value::string(p->answer->outcome));
      json::Value values = json::Value::object();
      for (const AnswerRow& r : p->answer->rows) values.append(r.symbol, json::Value::string(r.exact));
      s.append("values", std::move(values));
    }
  }
  return s;
}

// The pixels as a binary PPM, rows from the top: a format any script reads without a library.
bool write_ppm(const std::string& path, int w, int h, const std::vector<unsigned char>& rgba) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  for (int y = h - 1; y >= 0; --y) {
    const unsigned char* in = &rgba[static_cast<size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x) std::memcpy(&row[static_cast<size_t>(x) * 3], in + x * 4, 3);
    std::fwrite(row.data(), 1, row.size(), f);
  }
  return std::fclose(f) == 0;
}

void screenshot(GLFWwindow* window, const std::string& path) {
  int w = 0, h = 0;
  glfwGetFramebufferSize(window, &w, &h);
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  stbi_flip_vertically_on_write(1);
  const bool ppm = path.size() > 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
  if (!(ppm ? write_ppm(path, w, h, pixels) : stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)))
    std::printf("error cannot write %s\n", path.c_str());
  else std::printf("shot %s\n", path.c_str());
}

json::Value figures_of(App& app) {
  json::Value list = json::Value::array();
  const CapabilityPage* page = app.capability_page();
  if (!page) return list;
  const float ppp = ImGui::GetIO().DisplayFramebufferScale.x;
  for (const FigureTexture& f : page->figures) {
    json::Value o = json::Value::object();
    o.append("slug", json::Value::string(f.figure.slug));
    o.append("x", json::Value::number(f.shown_at.x * ppp));
    o.append("y", json::Value::number(f.shown_at.y * ppp));
    o.append("width", json::Value::number(f.shown_at.width * ppp));
    o.append("height", json::Value::number(f.shown_at.height * ppp));
    json::Value pixels = json::Value::array();
    pixels.push_back(json::Value::integer(f.texture ? f.texture->width : 0));
    pixels.push_back(json::Value::integer(f.texture ? f.texture->height : 0));
    o.append("pixels", std::move(pixels));
    o.append("svg", json::Value::string(f.figure.svg));
    list.push_back(std::move(o));
  }
  return list;
}

// Figure n drawn as figure-pictures draws it, over the card's colour: what the window should show.
void reference(App& app, size_t n, float scale, const std::string& path) {
  const CapabilityPage* page = app.capability_page();
  std::optional<FigurePicture> p;
  if (page && n < page->figures.size()) p = render_svg(page->figures[n].figure.svg, app.dark, scale);
  if (!p) {
    std::printf("error no reference %zu\n", n);
    return;
  }
  const Colour card = make_palette(app.dark).surface;
  std::vector<unsigned char> rgba(p->rgba.size());
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned a = p->rgba[i + 3];
    for (int c = 0; c < 3; ++c) {
      const unsigned under = (card >> (8 * c)) & 0xFF;
      rgba[i + c] = static_cast<unsigned char>((p->rgba[i + c] * a + under * (255 - a) + 127) / 255);
    }
    rgba[i + 3] = 255;
  }
  // Rows from the bottom, as write_ppm takes the framebuffer's.
  std::vector<unsigned char> flipped(rgba.size());
  const size_t row = static_cast<size_t>(p->width) * 4;
  for (uint32_t y = 0; y < p->height; ++y)
    std::memcpy(&flipped[(p->height - 1 - y) * row], &rgba[y * row], row);
  if (!write_ppm(path, static_cast<int>(p->width), static_cast<int>(p->height), flipped))
    std::printf("error cannot write %s\n", path.c_str());
  else std::printf("reference %s\n", path.c_str());
}

// Scrolls the central panel so that figure n's picture starts 40 points below its top.
void reveal(App& app, size_t n) {
  const CapabilityPage* page = app.capability_page();
  ImGuiWindow* panel = ImGui::FindWindowByName("##central-panel");
  if (!page || !panel || n >= page->figures.size()) return;
  ImGui::SetScrollY(panel, panel->Scroll.y + page->figures[n].shown_at.y - panel->Pos.y - 40);
}

// Reads the commands on standard input on a thread of its own, each waking the window.
void start_reading_commands() {
  std::thread([] {
    std::string line;
    while (std::getline(std::cin, line)) {
      {
        std::lock_guard<std::mutex> g(g_lock);
        g_commands.push_back(line);
      }
      if (UiContext* ui = g_ui) ui->request_repaint();
    }
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool first_frame_by_opengl = false;
  std::string first_frame_shot;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--first-frame-by-opengl") first_frame_by_opengl = true;
    else if (a == "--first-frame-shot" && i + 1 < argc) first_frame_shot = argv[++i];
    else args.push_back(a);
  }
  Command cmd = parse_command_line(args);
  if (cmd.action == CommandAction::Refuse) {
    std::fputs(refusal_text(cmd.mistakes).c_str(), stderr);
    return kUsageExitStatus;
  }
  int frame = 0;
  int slow_ms = 0;
  int traced = 0;
  ShellHooks hooks;
  hooks.first_frame_by_opengl = first_frame_by_opengl;
  hooks.after_frame = [&](App& app, UiContext& ui, GLFWwindow* window) {
    if (++frame == 1) {
      g_ui = &ui;
      if (!first_frame_shot.empty()) screenshot(window, first_frame_shot);
    }
    if (frame <= kScrollsShown) std::printf("scroll_at %d %.1f\n", frame, central_scroll());
    if (traced > 0) {
      --traced;
      std::printf("traced %.1f %d\n", central_scroll(), app.question_card_span ? 1 : 0);
    }
    std::deque<std::string> commands;
    {
      std::lock_guard<std::mutex> g(g_lock);
      commands.swap(g_commands);
    }
    for (const std::string& c : commands) {
      if (c == "state") std::printf("state %s\n", json::write(state_of(app)).c_str());
      else if (c.rfind("shot ", 0) == 0) screenshot(window, c.substr(5));
      else if (c == "figures") std::printf("figures %s\n", json::write(figures_of(app)).c_str());
      else if (c.rfind("reveal ", 0) == 0) reveal(app, std::stoul(c.substr(7)));
      else if (c.rfind("reference ", 0) == 0) {
        size_t n = 0;
        float scale = 0;
        char path[4096] = {};
        if (std::sscanf(c.c_str() + 10, "%zu %f %4095s", &n, &scale, path) == 3) reference(app, n, scale, path);
        else std::printf("error bad reference command\n");
      }
      else if (c.rfind("open ", 0) == 0) open_capability(app, ui, "industrial_engineering", c.substr(5), true);
      else if (c.rfind("focus ", 0) == 0) app.focus_input = c.substr(6);
      else if (c == "where") {
        // The toolkit tells the input method where the active field's caret is.
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        if (!ImGui::IsAnyItemActive()) std::printf("where none\n");
        else std::printf("where %.0f %.0f %.0f\n", g.PlatformImePos.x, g.PlatformImePos.y, g.FontSize);
      } else if (c.rfind("trace ", 0) == 0) {
        traced = std::stoi(c.substr(6));
        ui.request_repaint();
      } else if (c.rfind("slow ", 0) == 0) slow_ms = std::stoi(c.substr(5));
      else if (c == "rss") std::printf("rss %ld\n", resident_kb());
      else if (c == "quit") glfwSetWindowShouldClose(window, 1);
      else std::printf("error unknown command %s\n", c.c_str());
    }
    // Commands that arrived during this frame are taken by the next one.
    if (!commands.empty()) ui.request_repaint();
    std::fflush(stdout);
    if (slow_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slow_ms));
  };
  hooks.first_frame_shown = [](bool painted_by_cpu) {
    // What the first frame cost once it is on the screen, as bare-window measures its own: the
    // CPU time of every thread so far (the rasteriser's threads drawing it included) and the
    // resident memory, before the harness's own work.
    print_first_frame_line(painted_by_cpu ? "cpu" : "opengl");
    pin_gl_drivers();
    // The commands are read from here on: the program itself has no thread before its window, and
    // with a second thread running every character the window system's start reads (its input
    // method's compose table) would take a lock. What was written before waits in the pipe.
    start_reading_commands();
  };
  std::string error;
  if (!run_window(std::move(cmd.options), error, &hooks)) {
    std::fprintf(stderr, "VORNIK could not open its window: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
