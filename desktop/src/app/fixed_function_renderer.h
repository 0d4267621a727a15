#pragma once
// Dear ImGui's draw data drawn through OpenGL's fixed-function pipeline (a compatibility context,
// 2.0 or later). On a software renderer its first frame costs a fraction of a shader pipeline's:
// any GLSL shader makes Mesa build its whole library of GLSL built-in functions first (about 30 ms
// and 7 MB), even when the compiled shaders come from its cache. Unlike the toolkit's own
// fixed-function backend it draws meshes of more than 65,536 vertices (a window of text on a
// large screen), each draw command from its own first vertex.
struct ImDrawData;
struct ImFontAtlas;

namespace vornik {

// Tells Dear ImGui what this renderer draws (its name; meshes split by vertex offset).
void init_fixed_function_renderer();

// Draws the frame's lists over the whole framebuffer of the current context; textures are the
// OpenGL names in each command's texture id.
void render_fixed_function(const ImDrawData& data);

// A texture of the built font atlas's pixels, filtered bilinearly, and its OpenGL name: an alpha
// texture, the glyph coverage alone (the pipeline multiplies the vertex colour's alpha by it and
// keeps its colour, a quarter of the memory of RGBA); where the driver refuses it, RGBA. The
// atlas keeps its pixels and its texture id.
unsigned make_font_atlas_texture(ImFontAtlas& atlas);

}  // namespace vornik
