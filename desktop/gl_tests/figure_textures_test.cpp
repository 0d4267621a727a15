// Figure textures need an OpenGL context: this test runs under a virtual display.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include "compute/figure_textures.h"

namespace vornik {
namespace {

TEST(FigureTextures, UploadsEachPictureAndKeepsTheFigures) {
  ASSERT_TRUE(glfwInit()) << "no display (run under xvfb-run)";
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(64, 64, "figure-textures", nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  glfwMakeContextCurrent(window);
  {
    // The inner scope destroys the slots, and with them the textures, while the context is still
    // current. The first figure is a valid 520 by 340 SVG, which scale 2.0 turns into 1040 by 680
    // pixels; the second is no SVG, so its slot must come back without a texture but with its
    // figure.
    std::vector<RenderedFigure> figures = rendered_figures(
        R"([{"slug":"a","title":"A","caption":"c","svg":"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"520\" height=\"340\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>"},)"
        R"({"slug":"b","title":"B","caption":"","svg":"not svg"}])",
        false, 2.0f);
    std::vector<FigureSlot> slots = figure_textures(std::move(figures));
    ASSERT_EQ(slots.size(), 2u);
    ASSERT_TRUE(slots[0].texture);
    EXPECT_EQ(slots[0].texture->name(), "fig-a");
    EXPECT_EQ(slots[0].texture->width(), 1040u);
    EXPECT_TRUE(glIsTexture(slots[0].texture->gl_name()));
    GLint w = 0, filter = 0;
    glBindTexture(GL_TEXTURE_2D, slots[0].texture->gl_name());
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(w, 1040);
    EXPECT_EQ(filter, GL_LINEAR);
    // Four bytes per pixel, rows tightly packed: pixel (x, y) starts at (y * 1040 + x) * 4.
    std::vector<uint8_t> pixels(1040 * 680 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[3], 255);
    // The rectangle covers 20 by 20 pixels after scaling, so the pixel at (100, 100) lies outside
    // it and stays transparent.
    EXPECT_EQ(pixels[(100 * 1040 + 100) * 4 + 3], 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_FALSE(slots[1].texture);
    EXPECT_EQ(slots[1].figure.title, "B");
    // The name is copied first because clearing the slots destroys the texture object that holds
    // it.
    const GLuint name = slots[0].texture->gl_name();
    slots.clear();
    EXPECT_FALSE(glIsTexture(name));  // released with its slot
  }
  glfwDestroyWindow(window);
  glfwTerminate();
}

}  // namespace
}  // namespace vornik
