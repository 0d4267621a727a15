// Developer tool, not part of the product: draws a page of typical formulas through the
// interface's fonts and painter into an off-screen window and saves it as a PNG, so a person can
// look at the typesetting. Run it under a display (xvfb-run for a headless machine):
//     formula-picture out.png
#include <GLFW/glfw3.h>
#include <imgui.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl2.h>
#include <stb_image_write.h>

#include <cstdio>
#include <vector>

#include "json/json.h"
#include "math/draw_formula.h"
#include "math/fonts.h"
#include "tool_window.h"

using namespace vornik;

namespace {

// The page's size in screen coordinates, used for both the GLFW window and the ImGui window that
// fills it. The saved picture takes its size from the framebuffer instead.
constexpr int kWidth = 760, kHeight = 700;
constexpr Rgba kFormula = IM_COL32(0x1d, 0x1b, 0x26, 0xff), kBullet = IM_COL32(0xe0, 0x30, 0x6f, 0xff);

struct Sample {
  const char* title;
  const char* tree;
};

// Each tree is JSON in nested arrays, a tag first and its parts after. The raw strings need the J
// delimiter, since a bracket such as ")" inside a tree would end a plain R"( string early. The
// first sample is also drawn in the narrow region, so it must keep a wide space (["s", 1.0]) to
// break at.
const Sample kSamples[] = {
    {"fraction under a root", R"J(["g", [["^", ["i", "Q"], ["r", "∗"]], ["o", "="], ["q", ["f", ["g", [["n", "2"], ["i", "D"], ["i", "S"]]], ["i", "H"]]], ["p", ","], ["s", 1.0], ["i", "TC"], ["o", "="], ["f", ["g", [["i", "D"], ["i", "S"]]], ["i", "Q"]], ["o", "+"], ["f", ["g", [["i", "H"], ["i", "Q"]]], ["n", "2"]]]])J"},
    {"sum with limits", R"J(["g", [["a", "bar", ["i", "x"]], ["o", "="], ["f", ["n", "1"], ["i", "n"]], ["L", "∑", ["g", [["i", "i"], ["o", "="], ["n", "1"]]], ["i", "n"]], ["_", ["i", "x"], ["i", "i"]], ["p", ","], ["s", 1.0], ["_", ["i", "C"], ["r", "max"]], ["o", "="], ["L", "max", ["g", [["i", "j"], ["o", "∈"], ["i", "J"]]], null], ["d", "(", ")", ["g", [["_", ["i", "r"], ["i", "j"]], ["o", "+"], ["_", ["i", "p"], ["i", "j"]]]]]]])J"},
    {"matrix", R"J(["g", [["k", "A"], ["o", "="], ["m", [[["n", "70"], ["n", "60"], ["n", "90"]], [["n", "85"], ["n", "80"], ["n", "60"]]], "[", "]", "c"], ["p", ","], ["s", 1.0], ["i", "f"], ["d", "(", ")", ["i", "x"]], ["o", "="], ["m", [[["n", "0"], ["g", [["t", "if "], ["i", "x"], ["o", "<"], ["n", "0"]]]], [["i", "x"], ["t", "otherwise"]]], "{", "", "l"]]])J"},
    {"scripts, primes and accents", R"J(["g", [["^_", ["i", "x"], ["i", "i"], ["n", "2"]], ["o", "+"], ["^", ["i", "f"], ["r", "″"]], ["o", "−"], ["^", ["i", "e"], ["g", [["o", "−"], ["i", "λ"], ["i", "t"]]]], ["o", "≤"], ["a", "hat", ["i", "y"]], ["o", "·"], ["d", "⌈", "⌉", ["f", ["i", "N"], ["n", "2"]]], ["o", "+"], ["q", ["i", "x"], ["n", "3"]], ["o", "+"], ["L", "∫", ["n", "0"], ["i", "T"]], ["i", "r"], ["d", "|", "|", ["g", [["i", "t"]]]], ["r", "d"], ["i", "t"]]])J"},
};

const char* kConditions[] = {
    R"J(["g", [["i", "D"], ["o", ">"], ["n", "0"], ["s", 0.25], ["t", "per unit per year"]]])J",
    R"J(["g", [["n", "0"], ["o", "<"], ["i", "α"], ["o", "≤"], ["n", "1"]]])J",
};

// Lays out the whole page anew on each call, so it must run between ImGui::NewFrame and
// ImGui::Render. The trees are parsed into locals passed by pointer, which live until their
// drawing call has returned.
void draw_page() {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
  ImGui::Begin("formulas", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
  for (const Sample& s : kSamples) {
    ImGui::TextDisabled("%s", s.title);
    const qz::json::Value tree = qz::json::parse(s.tree).value();
    draw_formula(&tree, {}, kFormula);
    ImGui::Spacing();
  }
  ImGui::TextDisabled("the first formula in a narrow region (broken at its wide space)");
  // 260 wide against the page's 760, so the first sample has to break here. EndChild is due
  // whatever BeginChild returns.
  ImGui::BeginChild("narrow", ImVec2(260, 130));
  const qz::json::Value eoq = qz::json::parse(kSamples[0].tree).value();
  draw_formula(&eoq, {}, kFormula);
  ImGui::EndChild();
  ImGui::TextDisabled("conditions, and the text runs of a formula without a tree");
  for (const char* c : kConditions) {
    const qz::json::Value tree = qz::json::parse(c).value();
    draw_condition(kFormula, kBullet, &tree, qz::json::Value::string(""));
  }
  draw_condition(kFormula, kBullet, nullptr, qz::json::Value::string("price > variable_cost >= 0"));
  // With a null tree the formula is drawn from these runs, each a piece of text and a number; the
  // spaces between the parts belong to the texts.
  const std::vector<EqRun> runs{{"Q", 0}, {"BE", 2}, {" = F/(p - v),    R", 0}, {"BE", 2}, {" = p Q", 0},
                                {"BE", 2}, {",  x", 0}, {"2", 1}};
  draw_formula(nullptr, runs, kFormula);
  ImGui::TextDisabled("an italic label (slanted Sans)");
  italic_label("Your question: what is the EOQ for D = 1200?", IM_COL32(0x6b, 0x68, 0x78, 0xff));
  ImGui::End();
}

}  // namespace

// Exit status 2 means a wrong argument count, 1 no window or no picture written, 0 a saved PNG.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: formula-picture OUT.png\n", stderr);
    return 2;
  }
  GLFWwindow* window = open_tool_window("formula-picture", kWidth, kHeight);
  if (!window) return 1;
  ImGui::CreateContext();
  // No settings file is read or written, so an earlier run cannot change the layout.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsLight();
  // The fonts must be in the atlas before the first frame starts, as ImGui locks it during a
  // frame.
  install_fonts(*ImGui::GetIO().Fonts);
  // False leaves GLFW's input callbacks uninstalled: the page takes no input.
  ImGui_ImplGlfw_InitForOpenGL(window, false);
  ImGui_ImplOpenGL2_Init();

  std::vector<unsigned char> pixels(size_t{kWidth} * kHeight * 4);
  int fb_w = kWidth, fb_h = kHeight;
  for (int frame = 0; frame < 3; ++frame) {  // the first frames settle the window's layout
    glfwPollEvents();
    // Both backends start their frame before ImGui does, because ImGui::NewFrame reads the display
    // size and time step the GLFW backend sets.
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    draw_page();
    ImGui::Render();
    // On a scaled display the framebuffer has more pixels than the window has units: at a scale of
    // 2, 1520 x 1400 for 760 x 700. The viewport, the buffer and the PNG all follow this size.
    glfwGetFramebufferSize(window, &fb_w, &fb_h);
    glViewport(0, 0, fb_w, fb_h);
    // The ImGui window has no background, so this colour is the page behind the formulas.
    glClearColor(0xf5 / 255.0f, 0xf4 / 255.0f, 0xf8 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    glFinish();
  }
  // The buffer was sized for an unscaled window; glReadPixels writes fb_w * fb_h * 4 bytes, so it
  // is resized first.
  pixels.resize(size_t(fb_w) * fb_h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, fb_w, fb_h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first, while a PNG starts at the top.
  stbi_flip_vertically_on_write(1);
  const int ok = stbi_write_png(argv[1], fb_w, fb_h, 4, pixels.data(), fb_w * 4);

  // Taken down in reverse order: the renderer frees its OpenGL objects while the window's context
  // still exists. A failed write is reported only afterwards, so it too gets the full clean-up.
  ImGui_ImplOpenGL2_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  if (!ok) {
    std::fprintf(stderr, "formula-picture: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
