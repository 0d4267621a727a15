#include "math/fonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "embed/embedded.h"

namespace vornik {

namespace {

// Em size at which the faces are rasterised into the atlas; text at other sizes is scaled from it.
// Formulas run from about 10.5 (deep scripts) to 37 (display sums), so their faces get a larger bake.
constexpr float kInterfaceBakeEm = 18.0f;
constexpr float kMathBakeEm = 26.0f;

// The characters baked into the atlas: what a user types (ASCII, Latin-1 and Greek letters such as
// σ, μ, λ), and beyond that only the characters that the interface's own texts, the bundled
// documents and the formula layout draw. Each glyph is baked six times (once per family), so the
// broad Unicode blocks would cost start-up time and atlas memory for glyphs never shown; the test
// GlyphCoverage finds a character a text gains without its glyph. The replacement character
// U+FFFD, which stands only for ill-formed bytes, is left out: Dear ImGui sizes each font's
// lookup tables by the highest character baked, and U+FFFD would make them six times larger and
// the build four times slower; such bytes are drawn as the fallback "?".
const ImWchar kGlyphRanges[] = {
    0x0020, 0x007E,  // Basic Latin
    0x00A0, 0x00FF,  // Latin-1
    0x0370, 0x03FF,  // Greek
    0x0100, 0x0100,  // Ā
    0x0177, 0x0177,  // ŷ
    0x0232, 0x0233,  // Ȳȳ
    0x0302, 0x0302,  // combining mark U+0302
    0x0304, 0x0304,  // combining mark U+0304
    0x033F, 0x033F,  // combining mark U+033F
    0x2013, 0x2014,  // –—
    0x2016, 0x2016,  // ‖
    0x2018, 0x2019,  // ‘’ (a question typed with curly apostrophes is echoed as typed)
    0x2022, 0x2022,  // •
    0x2026, 0x2026,  // …
    0x2030, 0x2030,  // ‰
    0x20AC, 0x20AC,  // €
    0x20B9, 0x20B9,  // ₹
    0x2032, 0x2034,  // ′″‴
    0x2113, 0x2113,  // ℓ
    0x2190, 0x2193,  // ←↑→↓
    0x21D2, 0x21D2,  // ⇒
    0x2202, 0x2202,  // ∂
    0x2208, 0x2208,  // ∈
    0x220F, 0x220F,  // ∏
    0x2211, 0x2213,  // ∑−∓
    0x2216, 0x221A,  // ∖∗∘∙√
    0x221E, 0x221E,  // ∞
    0x2227, 0x222F,  // ∧∨∩∪∫∬∭∮∯
    0x223C, 0x223C,  // ∼
    0x2248, 0x2248,  // ≈
    0x2260, 0x2260,  // ≠
    0x2264, 0x2265,  // ≤≥
    0x2294, 0x2295,  // ⊔⊕
    0x2297, 0x2297,  // ⊗
    0x2299, 0x2299,  // ⊙
    0x22EF, 0x22EF,  // ⋯
    0x2308, 0x230B,  // ⌈⌉⌊⌋
    0x2600, 0x2600,  // ☀
    0x263E, 0x263E,  // ☾
    0x27E8, 0x27E9,  // ⟨⟩
    0,
};

struct FontFile {
  const char* name;
  const char* blob;
};
constexpr FontFile kFontFiles[] = {
    {"sans", "fonts/DejaVuSans.ttf"},        {"bold", "fonts/DejaVuSans-Bold.ttf"},
    {"mono", "fonts/DejaVuSansMono.ttf"},    {"serif", "fonts/DejaVuSerif.ttf"},
    {"serif-it", "fonts/DejaVuSerif-Italic.ttf"}, {"serif-bf", "fonts/DejaVuSerif-Bold.ttf"},
};

uint16_t be16(std::string_view f, size_t at) {
  if (at + 2 > f.size()) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(f[at]) << 8 | static_cast<uint8_t>(f[at + 1]));
}
uint32_t be32(std::string_view f, size_t at) { return uint32_t{be16(f, at)} << 16 | be16(f, at + 2); }

size_t table_offset(std::string_view f, const char tag[4]) {
  const uint16_t n = be16(f, 4);
  for (size_t i = 0; i < n; ++i) {
    const size_t rec = 12 + 16 * i;
    if (rec + 16 <= f.size() && std::memcmp(f.data() + rec, tag, 4) == 0) return be32(f, rec + 8);
  }
  return 0;
}

// Line height (hhea ascender minus descender) per em, the ratio between ImGui's font size and the
// em size (stb_truetype scales by the hhea extent).
float line_height_per_em(std::string_view ttf) {
  const size_t head = table_offset(ttf, "head"), hhea = table_offset(ttf, "hhea");
  const uint16_t units = be16(ttf, head + 18);
  const auto ascender = static_cast<int16_t>(be16(ttf, hhea + 4));
  const auto descender = static_cast<int16_t>(be16(ttf, hhea + 6));
  if (head == 0 || hhea == 0 || units == 0) return 1.0f;
  return static_cast<float>(ascender - descender) / static_cast<float>(units);
}

bool is_math_family(std::string_view name) { return name.starts_with("math"); }

// The families that every page but a capability's draws with, which come first in font_families.
constexpr size_t kInterfaceFamilies = 2;

// The configurations of the atlas for the first `count` families: the first font of each family
// starts a new ImFont named after the family; the others are merged into it (a font named twice
// in a list adds nothing the second time).
std::vector<ImFontConfig> font_configs(size_t count) {
  std::vector<ImFontConfig> configs;
  std::vector<FontFamily> families = font_families({}, {});
  families.resize(std::min(count, families.size()));
  for (const FontFamily& family : families) {
    const float bake_em = is_math_family(family.name) ? kMathBakeEm : kInterfaceBakeEm;
    std::vector<std::string_view> seen;
    for (const std::string& font : family.fonts) {
      if (std::find(seen.begin(), seen.end(), font) != seen.end()) continue;
      const std::string_view file = font_file(font);
      if (file.empty()) throw std::logic_error("font file missing from the program: " + font);
      ImFontConfig cfg;
      cfg.FontData = const_cast<char*>(file.data());  // ImGui only reads it
      cfg.FontDataSize = static_cast<int>(file.size());
      // Marked as the atlas's so that AddFont takes the pointer instead of copying the file;
      // install_fonts gives the bytes back to the program right after.
      cfg.FontDataOwnedByAtlas = true;
      cfg.SizePixels = bake_em * line_height_per_em(file);
      cfg.OversampleH = 2;
      cfg.OversampleV = 1;
      cfg.GlyphRanges = kGlyphRanges;
      cfg.MergeMode = !seen.empty();
      std::snprintf(cfg.Name, sizeof cfg.Name, "%s", seen.empty() ? family.name.c_str() : font.c_str());
      configs.push_back(cfg);
      seen.push_back(font);
    }
  }
  return configs;
}

bool same_config(const ImFontConfig& a, const ImFontConfig& b) {
  return a.FontData == b.FontData && a.SizePixels == b.SizePixels && a.MergeMode == b.MergeMode &&
         a.GlyphRanges == b.GlyphRanges && std::strcmp(a.Name, b.Name) == 0;
}

}  // namespace

std::vector<FontFamily> font_families(std::vector<std::string> proportional, std::vector<std::string> monospace) {
  // The embedded faces go in front of the toolkit's own generic families; "sans" is the last
  // resort of the monospace family.
  proportional.insert(proportional.begin(), "sans");
  monospace.insert(monospace.begin(), "mono");
  monospace.push_back("sans");
  // The families of every page but a capability's come first (install_interface_fonts); the
  // monospace family sets a capability's symbols alone.
  std::vector<FontFamily> families{{"proportional", proportional}};
  std::vector<std::string> bold{"bold", "sans"};
  bold.insert(bold.end(), proportional.begin(), proportional.end());
  families.push_back({"bold", bold});
  families.push_back({"monospace", monospace});

  for (auto [name, first] : {std::pair{"math", "serif"}, {"math-it", "serif-it"}, {"math-bf", "serif-bf"}}) {
    std::vector<std::string> fonts{first};
    if (std::string_view(first) != "serif") fonts.push_back("serif");
    fonts.insert(fonts.end(), proportional.begin(), proportional.end());
    families.push_back({name, fonts});
  }
  return families;
}

std::string_view font_file(std::string_view font_name) {
  for (const FontFile& f : kFontFiles)
    if (font_name == f.name) return qz::embedded(f.blob).value_or(std::string_view());
  return {};
}

namespace {

// Installs the configurations into the atlas. An atlas that holds a leading part of them gets the
// rest added behind it: its fonts keep their addresses and the built atlas is the one a fresh
// installation builds. Any other atlas is cleared first.
void install_configs(ImFontAtlas& atlas, const std::vector<ImFontConfig>& configs) {
  const size_t held = static_cast<size_t>(atlas.ConfigData.Size);
  const bool leading_part = held <= configs.size() && std::equal(atlas.ConfigData.begin(), atlas.ConfigData.end(),
                                                                 configs.begin(), same_config);
  if (leading_part && held == configs.size()) return;
  if (!leading_part || held == 0) {
    atlas.Clear();
    // The texture only as tall as the glyphs need, not rounded up to a power of two.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  }
  for (size_t i = leading_part ? held : 0; i < configs.size(); ++i) {
    atlas.AddFont(&configs[i]);
    // Dear ImGui copies a font file it does not own (megabytes for the six faces, each several
    // times); the file is the program's, where it lies, and the atlas must never free it.
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
  }
}

}  // namespace

void install_fonts(ImFontAtlas& atlas) {
  // ImGui's own default font (ProggyClean) covers only characters that DejaVu Sans has, so the
  // generic families consist of the embedded faces alone.
  install_configs(atlas, font_configs(SIZE_MAX));
}

void install_interface_fonts(ImFontAtlas& atlas) {
  const std::vector<ImFontConfig> configs = font_configs(kInterfaceFamilies);
  // An atlas that already holds more (every family) keeps it.
  if (atlas.ConfigData.Size >= static_cast<int>(configs.size()) &&
      std::equal(configs.begin(), configs.end(), atlas.ConfigData.begin(), same_config))
    return;
  install_configs(atlas, configs);
}

ImFont* find_font_family(const ImFontAtlas& atlas, std::string_view family) {
  for (const ImFontConfig& cfg : atlas.ConfigData)
    if (!cfg.MergeMode && family == cfg.Name) return cfg.DstFont;
  return nullptr;
}

void add_slanted_text(ImDrawList& dl, const ImFont& font, float pixel_size, const ImVec2& pos, uint32_t colour,
                      std::string_view text) {
  // The usual slant of an oblique face, about 12 degrees: tan(12°) ≈ 0.21.
  constexpr float kSlant = 0.21f;
  const int first = dl.VtxBuffer.Size;
  dl.AddText(&font, pixel_size, pos, colour, text.data(), text.data() + text.size());
  const float baseline = pos.y + font.Ascent * pixel_size / font.FontSize;
  for (int i = first; i < dl.VtxBuffer.Size; ++i) dl.VtxBuffer[i].pos.x += (baseline - dl.VtxBuffer[i].pos.y) * kSlant;
}

void italic_label(std::string_view text, uint32_t colour) {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  // A little room on the right for the slanted tops of the last letters.
  ImGui::Dummy(ImVec2(extent.x + 0.2f * size, extent.y));
  if (ImGui::IsItemVisible()) add_slanted_text(*ImGui::GetWindowDrawList(), *font, size, pos, colour, text);
}

float font_pixel_size(const ImFont& font, float em) {
  const ImFontConfig* cfg = font.ConfigData;
  const float bake_em = cfg && is_math_family(cfg->Name) ? kMathBakeEm : kInterfaceBakeEm;
  return em * font.FontSize / bake_em;
}

}  // namespace vornik
