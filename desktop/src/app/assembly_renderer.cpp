/*
 * Keeps one renderer per process behind a global pointer, which stays null until both programs
 * have loaded. Init looks up the entry points, loads the programs and makes the buffers; each draw
 * then sets the whole OpenGL state, uploads one draw list at a time into the same two buffers,
 * issues its commands and takes the state down again. Draw and shutdown do nothing while the
 * pointer is null, and shutdown resets it so that init can run again. All three need the same
 * OpenGL context current.
 */
#include "app/assembly_renderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GLFW/glfw3.h>
#include <GL/glext.h>
#include <imgui.h>

#include <cstdint>
#include <cstring>

namespace vornik {

namespace {

// gl_Position = ProjMtx * vec4(Position, 0, 1), with the matrix's columns in local parameters 0, 1
// and 3 (column 2 meets the zero): x times column 0, plus y times column 1, plus column 3. The
// texture coordinate and the colour pass through.
constexpr char kVertexProgram[] =
    "!!ARBvp1.0\n"
    "PARAM column0 = program.local[0];\n"
    "PARAM column1 = program.local[1];\n"
    "PARAM column3 = program.local[3];\n"
    "TEMP p;\n"
    "MUL p, column0, vertex.attrib[0].x;\n"
    "MAD p, column1, vertex.attrib[0].y, p;\n"
    "ADD result.position, p, column3;\n"
    "MOV result.texcoord[0], vertex.attrib[1];\n"
    "MOV result.color, vertex.attrib[2];\n"
    "END\n";

// The vertex colour times the texture's colour at the texture coordinate.
constexpr char kFragmentProgram[] =
    "!!ARBfp1.0\n"
    "TEMP texel;\n"
    "TEX texel, fragment.texcoord[0], texture[0], 2D;\n"
    "MUL result.color, fragment.color, texel;\n"
    "END\n";

// The assembly-program entry points, which a driver gives only through its procedure lookup.
struct ProgramFunctions {
  // Init makes no renderer when one of these is null, so the other functions call them unchecked.
  PFNGLGENPROGRAMSARBPROC gen = nullptr;
  PFNGLDELETEPROGRAMSARBPROC remove = nullptr;
  PFNGLBINDPROGRAMARBPROC bind = nullptr;
  PFNGLPROGRAMSTRINGARBPROC string = nullptr;
  PFNGLPROGRAMLOCALPARAMETER4FVARBPROC local = nullptr;
};

// The two sizes are the bytes now allocated for the vertex and index buffers, not the bytes in
// use; they only grow while the renderer lives.
struct Renderer {
  ProgramFunctions arb;
  GLuint vertex_program = 0, fragment_program = 0;
  GLuint vertex_array = 0, vertices = 0, indices = 0;
  GLsizeiptr vertices_size = 0, indices_size = 0;
  bool base_vertex = false;   // glDrawElementsBaseVertex (OpenGL 3.2)
  bool primitive_restart = false;  // the switch exists (OpenGL 3.1)
};
Renderer* g_renderer = nullptr;

template <typename F>
F lookup(const char* name) {
  // GLFW looks the name up for the current context, so one must be current here.
  return reinterpret_cast<F>(glfwGetProcAddress(name));
}

// Loads one program; false when the driver refuses it.
bool load_program(const ProgramFunctions& arb, GLenum target, GLuint id, const char* text) {
  // Errors left by earlier calls are drained first; otherwise the check at the end would blame
  // this program for them.
  while (glGetError() != GL_NO_ERROR) {
  }
  arb.bind(target, id);
  arb.string(target, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(std::strlen(text)), text);
  GLint error_at = -1;
  glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &error_at);
  // An error position of -1 means the driver found no fault in the text; any other value is the
  // offset where it stopped.
  return glGetError() == GL_NO_ERROR && error_at == -1;
}

// The state the toolkit's draw data is drawn with, as its own OpenGL 3 backend sets it.
void set_up(const Renderer& r, const ImDrawData& draw_data, int fb_width, int fb_height) {
  // Colours blend by source alpha, while alpha itself accumulates as coverage: 0.5 drawn over 0.5
  // gives 0.5 + 0.5 * 0.5 = 0.75.
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  // With restart left on, an index equal to the restart value would cut a triangle. The switch is
  // touched only where it exists, since an older context would raise an error.
  if (r.primitive_restart) glDisable(GL_PRIMITIVE_RESTART);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glViewport(0, 0, fb_width, fb_height);

  // The display's rectangle onto the clip square, y downwards.
  const float left = draw_data.DisplayPos.x, right = draw_data.DisplayPos.x + draw_data.DisplaySize.x;
  const float top = draw_data.DisplayPos.y, bottom = draw_data.DisplayPos.y + draw_data.DisplaySize.y;
  // For a display at (0, 0) of 800 by 600, x is scaled by 0.0025 and y by -1/300, then shifted by
  // -1 and 1: the corner (0, 0) lands on (-1, 1) and (800, 600) on (1, -1).
  const float column0[4] = {2.0f / (right - left), 0.0f, 0.0f, 0.0f};
  const float column1[4] = {0.0f, 2.0f / (top - bottom), 0.0f, 0.0f};
  const float column3[4] = {(right + left) / (left - right), (top + bottom) / (bottom - top), 0.0f, 1.0f};
  glEnable(GL_VERTEX_PROGRAM_ARB);
  glEnable(GL_FRAGMENT_PROGRAM_ARB);
  r.arb.bind(GL_VERTEX_PROGRAM_ARB, r.vertex_program);
  r.arb.local(GL_VERTEX_PROGRAM_ARB, 0, column0);
  r.arb.local(GL_VERTEX_PROGRAM_ARB, 1, column1);
  r.arb.local(GL_VERTEX_PROGRAM_ARB, 3, column3);
  r.arb.bind(GL_FRAGMENT_PROGRAM_ARB, r.fragment_program);
  glActiveTexture(GL_TEXTURE0);

  // The vertex array comes first because it records the index buffer binding, and the vertex
  // buffer must be bound before the attribute pointers, which capture it.
  glBindVertexArray(r.vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, r.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r.indices);
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
  constexpr auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, uv)));
  // GL_TRUE normalises the colour bytes, so 255 reaches the program as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(IM_OFFSETOF(ImDrawVert, col)));
}

// What set_up changed that the frame's next steps (clearing the window, uploading textures, reading
// pixels) must not meet: the scissor above all, which would confine the next clear.
void tear_down() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_VERTEX_PROGRAM_ARB);
  glDisable(GL_FRAGMENT_PROGRAM_ARB);
  // The vertex array is released before the buffers; the other way round, binding index buffer 0
  // would detach the index buffer from it.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace

bool assembly_renderer_init() {
  if (g_renderer) return true;
  // The extensions are checked before the lookup, since a driver may return a pointer even for a
  // function it does not support.
  if (!glfwExtensionSupported("GL_ARB_vertex_program") || !glfwExtensionSupported("GL_ARB_fragment_program"))
    return false;
  ProgramFunctions arb;
  arb.gen = lookup<PFNGLGENPROGRAMSARBPROC>("glGenProgramsARB");
  arb.remove = lookup<PFNGLDELETEPROGRAMSARBPROC>("glDeleteProgramsARB");
  arb.bind = lookup<PFNGLBINDPROGRAMARBPROC>("glBindProgramARB");
  arb.string = lookup<PFNGLPROGRAMSTRINGARBPROC>("glProgramStringARB");
  arb.local = lookup<PFNGLPROGRAMLOCALPARAMETER4FVARBPROC>("glProgramLocalParameter4fvARB");
  if (!arb.gen || !arb.remove || !arb.bind || !arb.string || !arb.local) return false;

  GLuint programs[2] = {0, 0};
  arb.gen(2, programs);
  if (!load_program(arb, GL_VERTEX_PROGRAM_ARB, programs[0], kVertexProgram) ||
      !load_program(arb, GL_FRAGMENT_PROGRAM_ARB, programs[1], kFragmentProgram)) {
    // Both names are freed even if only the second program failed, and no renderer has been
    // allocated yet, so a refusal leaves the global null.
    arb.remove(2, programs);
    return false;
  }
  auto* r = new Renderer;
  r->arb = arb;
  r->vertex_program = programs[0];
  r->fragment_program = programs[1];
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Version 3.1 becomes 31, which has primitive restart but not the base-vertex draw; 3.2 becomes
  // 32 and has both.
  const int version = major * 10 + minor;
  r->base_vertex = version >= 32;
  r->primitive_restart = version >= 31;
  glGenVertexArrays(1, &r->vertex_array);
  glGenBuffers(1, &r->vertices);
  glGenBuffers(1, &r->indices);
  g_renderer = r;

  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "vornik_opengl_assembly";
  // With glDrawElementsBaseVertex a draw list may hold more vertices than 16-bit indices reach.
  if (r->base_vertex) io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  return true;
}

void assembly_renderer_draw(const ImDrawData& draw_data) {
  Renderer* r = g_renderer;
  // Sizes in framebuffer pixels: a 1280-wide display at scale 2 gives 2560. An empty display, as
  // with a minimised window, returns before set_up would divide by its size.
  const int fb_width = static_cast<int>(draw_data.DisplaySize.x * draw_data.FramebufferScale.x);
  const int fb_height = static_cast<int>(draw_data.DisplaySize.y * draw_data.FramebufferScale.y);
  if (!r || fb_width <= 0 || fb_height <= 0) return;
  set_up(*r, draw_data, fb_width, fb_height);
  const ImVec2 clip_offset = draw_data.DisplayPos;
  const ImVec2 clip_scale = draw_data.FramebufferScale;
  constexpr GLenum index_type = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < draw_data.CmdListsCount; ++n) {
    const ImDrawList& list = *draw_data.CmdLists[n];
    const auto vertices_size = static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert));
    const auto indices_size = static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx));
    // A buffer is reallocated only when a list outgrows it: lists of 4000, 9000 and 6000 bytes
    // allocate twice, and the third reuses the 9000.
    if (r->vertices_size < vertices_size) {
      r->vertices_size = vertices_size;
      glBufferData(GL_ARRAY_BUFFER, vertices_size, nullptr, GL_STREAM_DRAW);
    }
    if (r->indices_size < indices_size) {
      r->indices_size = indices_size;
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices_size, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertices_size, list.VtxBuffer.Data);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indices_size, list.IdxBuffer.Data);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // The reset request is a marker value, not a callable function, so it must be compared
        // before the call. It restores the state that an earlier callback may have changed.
        if (cmd.UserCallback == ImDrawCallback_ResetRenderState) set_up(*r, draw_data, fb_width, fb_height);
        else cmd.UserCallback(&list, &cmd);
        continue;
      }
      // Clip rectangles are in display coordinates: x = 110 with the display at 100 and scale 2
      // becomes pixel 20.
      const ImVec2 clip_min((cmd.ClipRect.x - clip_offset.x) * clip_scale.x, (cmd.ClipRect.y - clip_offset.y) * clip_scale.y);
      const ImVec2 clip_max((cmd.ClipRect.z - clip_offset.x) * clip_scale.x, (cmd.ClipRect.w - clip_offset.y) * clip_scale.y);
      // An empty rectangle shows nothing, and a negative width or height would make glScissor
      // fail.
      if (clip_max.x <= clip_min.x || clip_max.y <= clip_min.y) continue;
      // The scissor box counts from the framebuffer's bottom edge.
      glScissor(static_cast<int>(clip_min.x), static_cast<int>(fb_height - clip_max.y),
                static_cast<int>(clip_max.x - clip_min.x), static_cast<int>(clip_max.y - clip_min.y));
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
      // With an index buffer bound, this pointer is read as a byte offset: index 6 with 16-bit
      // indices is byte 12.
      const void* first = reinterpret_cast<const void*>(static_cast<intptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx)));
      if (r->base_vertex)
        glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), index_type, first,
                                 static_cast<GLint>(cmd.VtxOffset));
      else
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), index_type, first);
    }
  }
  tear_down();
}

void assembly_renderer_shutdown() {
  Renderer* r = g_renderer;
  if (!r) return;
  const GLuint programs[2] = {r->vertex_program, r->fragment_program};
  // Needs the OpenGL context still current, and the toolkit's context too, for the flags reset
  // below.
  r->arb.remove(2, programs);
  glDeleteBuffers(1, &r->vertices);
  glDeleteBuffers(1, &r->indices);
  glDeleteVertexArrays(1, &r->vertex_array);
  delete r;
  g_renderer = nullptr;
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = nullptr;
  // The flag is withdrawn so that a backend installed afterwards does not inherit a promise it may
  // not keep.
  io.BackendFlags &= ~ImGuiBackendFlags_RendererHasVtxOffset;
}

}  // namespace vornik
