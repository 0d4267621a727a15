#pragma once
// The interface's fonts: six DejaVu faces embedded in the program, grouped into font families
// whose ordered font lists give glyph fallbacks (a family's text takes each glyph from the first
// of its fonts that has it).
//
// Families: "proportional" and "monospace" (the interface's generic text), "bold" (headings),
// "math" (upright formula text), "math-it" (italic identifiers), "math-bf" (bold formula text).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImFontAtlas;
struct ImVec2;

namespace vornik {

struct FontFamily {
  std::string name;
  std::vector<std::string> fonts;  // font names ("sans", "serif-it", ...), the first preferred
};

// The families after installation, given the toolkit's default lists of the two generic families.
std::vector<FontFamily> font_families(std::vector<std::string> proportional_defaults,
                                      std::vector<std::string> monospace_defaults);

// The embedded TrueType file of a font name ("sans", "bold", "mono", "serif", "serif-it",
// "serif-bf"); empty for any other name.
std::string_view font_file(std::string_view font_name);

// Installs the families into the toolkit's font atlas (each family one ImFont, its fallback faces
// merged in). The font files are referenced where they lie, never copied. Installing the same
// definitions again leaves the atlas as it is; an atlas that holds the interface's families alone
// (install_interface_fonts) gets the formula families added, its fonts staying where they are;
// any other atlas is rebuilt from scratch. After a change the atlas must be built and its texture
// uploaded again.
void install_fonts(ImFontAtlas& atlas);

// Installs the families of every page but a capability's alone ("proportional", "bold"), the
// first two of font_families: the monospace and formula families, which only a capability's page
// draws with, are added by install_fonts (desktop_bench times both). An atlas that holds every
// family keeps it.
void install_interface_fonts(ImFontAtlas& atlas);

// The font of a family installed by install_fonts, or null.
ImFont* find_font_family(const ImFontAtlas& atlas, std::string_view family);

// The size to hand to ImGui for text whose em is `em` points in this font (ImGui's font size is
// the line height, ascender to descender, which for DejaVu is about 1.16 em).
float font_pixel_size(const ImFont& font, float em);

// The proportional family has no italic face: italic text is its glyphs slanted about the
// baseline. Draws text with its top-left corner at `pos`, as ImDrawList::AddText does.
void add_slanted_text(ImDrawList& draw_list, const ImFont& font, float pixel_size, const ImVec2& pos,
                      uint32_t colour, std::string_view text);
// An italic label in the current window's font and text size, in `colour`.
void italic_label(std::string_view text, uint32_t colour);

}  // namespace vornik
