/*
 * Draws Dear ImGui's triangle lists from client memory through OpenGL's fixed-function pipeline.
 * The start-up call announces vertex offsets and has to come before the first frame begins, as
 * Dear ImGui reads that flag when a frame starts. Each frame then sets the pipeline state and
 * walks the lists and their commands in order. Drawing and making the atlas texture need a current
 * OpenGL context; the texture's name is only returned, so the caller puts it where the draw
 * commands find it.
 */
#include "app/fixed_function_renderer.h"

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <cstddef>

namespace vornik {

void init_fixed_function_renderer() {
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "vornik_fixed_function";
  // 16-bit indices reach 65,536 vertices; past that Dear ImGui starts the list's indices again
  // from a new vertex offset, which each draw command below begins its arrays at.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

namespace {

// Blending by the source's alpha, no culling or depth, scissored; each vertex's colour times the
// texture (an alpha texture keeps the vertex colour and scales its alpha), in window pixels with
// y downwards.
void set_up_state(const ImDrawData& data, int fb_width, int fb_height) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_COLOR_MATERIAL);
  glEnable(GL_SCISSOR_TEST);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glShadeModel(GL_SMOOTH);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glViewport(0, 0, fb_width, fb_height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const ImVec2 top_left = data.DisplayPos;
  const ImVec2 bottom_right{top_left.x + data.DisplaySize.x, top_left.y + data.DisplaySize.y};
  // Bottom and top are swapped to turn y downwards: a display of 800 by 600 points at (0, 0) gives
  // glOrtho(0, 800, 600, 0). The viewport is in framebuffer pixels, so it applies the display
  // scale.
  glOrtho(top_left.x, bottom_right.x, bottom_right.y, top_left.y, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// OpenGL keeps these addresses and reads the vertices at glDrawElements, so the list's buffer has
// to stay in place until then.
void point_arrays_at(const ImDrawVert* first) {
  const auto* bytes = reinterpret_cast<const char*>(first);
  glVertexPointer(2, GL_FLOAT, sizeof(ImDrawVert), bytes + offsetof(ImDrawVert, pos));
  glTexCoordPointer(2, GL_FLOAT, sizeof(ImDrawVert), bytes + offsetof(ImDrawVert, uv));
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), bytes + offsetof(ImDrawVert, col));
}

}  // namespace

void render_fixed_function(const ImDrawData& data) {
  const int fb_width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int fb_height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  if (fb_width <= 0 || fb_height <= 0) return;  // minimised
  set_up_state(data, fb_width, fb_height);
  const ImVec2 origin = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // The vertex the arrays start at; it is 0 again for each list, which has a vertex buffer of
    // its own.
    unsigned int arrays_at = 0;
    point_arrays_at(list.VtxBuffer.Data);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // ResetRenderState is a marker and not a function to call, so it is compared first.
        if (cmd.UserCallback == ImDrawCallback_ResetRenderState) set_up_state(data, fb_width, fb_height);
        else cmd.UserCallback(&list, &cmd);
        continue;
      }
      // The clipping rectangle in framebuffer pixels (OpenGL's y runs upwards).
      const ImVec2 lo{(cmd.ClipRect.x - origin.x) * scale.x, (cmd.ClipRect.y - origin.y) * scale.y};
      const ImVec2 hi{(cmd.ClipRect.z - origin.x) * scale.x, (cmd.ClipRect.w - origin.y) * scale.y};
      // glScissor refuses a negative width or height and would keep the previous rectangle.
      if (hi.x <= lo.x || hi.y <= lo.y) continue;
      // In a framebuffer 600 high, rows 100 to 150 from the top become a box that starts 600 - 150
      // = 450 from the bottom and is 50 high.
      glScissor(static_cast<int>(lo.x), static_cast<int>(fb_height - hi.y), static_cast<int>(hi.x - lo.x),
                static_cast<int>(hi.y - lo.y));
      if (cmd.VtxOffset != arrays_at) {
        arrays_at = cmd.VtxOffset;
        point_arrays_at(list.VtxBuffer.Data + arrays_at);
      }
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), kIndexType,
                     list.IdxBuffer.Data + cmd.IdxOffset);
    }
  }
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_SCISSOR_TEST);
}

unsigned make_font_atlas_texture(ImFontAtlas& atlas) {
  unsigned char* alpha = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&alpha, &w, &h);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Rows of one-byte texels are packed; with the default alignment of 4, a width of 510 would be
  // read as 512 bytes a row and skew the glyphs.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, w, h, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha);
  if (glGetError() != GL_NO_ERROR) {
    unsigned char* rgba = nullptr;
    // White texels with the coverage in alpha: multiplied by the vertex colour they give the same
    // result as the alpha texture.
    atlas.GetTexDataAsRGBA32(&rgba, &w, &h);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
  return id;
}

}  // namespace vornik
