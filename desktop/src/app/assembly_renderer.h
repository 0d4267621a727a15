#pragma once
// Draws the toolkit's draw data with OpenGL assembly programs (ARB_vertex_program and
// ARB_fragment_program) instead of GLSL shaders. The two programs compute what the toolkit's
// OpenGL 3 backend computes (the orthographic projection of each vertex; the vertex colour times
// the texture), but a driver reads them without its GLSL compiler, whose first use in a process is
// the largest single cost of a software renderer's first frame (Mesa builds its library of
// built-in GLSL functions then).
//
// Used on the thread whose OpenGL context is current, after the toolkit's context exists.
struct ImDrawData;

namespace vornik {

// Makes the programs and the buffers and tells the toolkit this renderer draws its frames. False,
// with nothing made, where the context lacks either extension or a function they need: the caller
// draws with the toolkit's own backend then.
bool assembly_renderer_init();

// Draws one frame's draw data into the current framebuffer, the whole display mapped to it.
void assembly_renderer_draw(const ImDrawData& draw_data);

// Frees what init made; before the OpenGL context goes.
void assembly_renderer_shutdown();

}  // namespace vornik
