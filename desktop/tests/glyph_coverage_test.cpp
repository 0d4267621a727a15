// Every character the interface can draw has its glyph in the font atlas: the atlas holds only the
// glyphs the program's texts use, so a text that gains a character must bring its glyph along.
#include <imgui.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "embed/embedded.h"
#include "math/fonts.h"
#include "py/codepoints.h"
#include "real_fonts.h"

using namespace vornik;

namespace {

// Where each character was first seen.
using Sightings = std::map<char32_t, std::string>;

void add_text(Sightings& seen, std::string_view text, const std::string& where) {
  for (size_t i = 0; i < text.size();) {
    const char32_t c = qz::utf8_next(text, i);
    if (c >= 0x20 && c != 0x7F) seen.emplace(c, where);
  }
}

int hex_value(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 16 + (c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
  return v;
}

// The contents of the string and character literals of a C++ source, comments left out, with
// \u and \U escapes decoded.
std::string literals_of(const std::string& src) {
  std::string out;
  for (size_t i = 0; i < src.size();) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i);
      if (i == std::string::npos) break;
      i += 2;
    } else if (src[i] == 'R' && src.compare(i, 2, "R\"") == 0 &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_') ||
                src[i - 1] == '8' || src[i - 1] == 'U' || src[i - 1] == 'u' || src[i - 1] == 'L')) {
      const size_t open = src.find('(', i);
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(close, open);
      if (open == std::string::npos || end == std::string::npos) break;
      out += src.substr(open + 1, end - open - 1) + "\n";
      i = end + close.size();
    } else if (src[i] == '"' || (src[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1]))))) {
      // (a quote after a hex digit separates digits, as in 1'000)
      const char quote = src[i++];
      while (i < src.size() && src[i] != quote && src[i] != '\n') {
        if (src[i] == '\\' && i + 1 < src.size()) {
          const char e = src[i + 1];
          const size_t digits = e == 'u' ? 4 : e == 'U' ? 8 : 0;
          if (digits) {
            qz::utf8_append(out, static_cast<char32_t>(hex_value(std::string_view(src).substr(i + 2, digits))));
            i += 2 + digits;
          } else {
            i += 2;
          }
          continue;
        }
        out += src[i++];
      }
      ++i;
      out += '\n';
    } else {
      ++i;
    }
  }
  return out;
}

// Every text the interface can show: the bundled documents whole, and the literals of the sources
// of the interface, the formula layout, the engine and the model's procedures (their messages,
// labels and units reach the window).
Sightings texts_the_interface_shows() {
  Sightings seen;
  for (const char* blob : {"model/industrial_engineering.json", "model/capabilities.json", "model/index.json"}) {
    const std::optional<std::string_view> doc = qz::embedded(blob);
    EXPECT_TRUE(doc.has_value()) << blob;
    if (doc) add_text(seen, *doc, blob);
  }
  namespace fs = std::filesystem;
  for (const char* tree : {"desktop/src", "qz-engine/src", "industrial-engineering/src"}) {
    const fs::path root = fs::path(QZ_SOURCE_DIR) / tree;
    EXPECT_TRUE(fs::is_directory(root)) << root;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
      const std::string ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      add_text(seen, literals_of(text.str()), fs::relative(e.path(), QZ_SOURCE_DIR).string());
    }
  }
  return seen;
}

}  // namespace

TEST(GlyphCoverage, LiteralsAreReadWithoutComments) {
  const std::string src = "// ≈ not this\nconst char* a = \"σ \\\" ≤\"; /* ∞ nor this */ char32_t b = U'\\u2212';\n"
                          "auto r = R\"x(☀ \" )x\"; int n = 1'000'000; char c = '√';";
  Sightings seen;
  add_text(seen, literals_of(src), "src");
  std::u32string got;
  for (const auto& [c, where] : seen)
    if (c >= 0x80) got += c;
  EXPECT_EQ(got, U"σ−√≤☀");
}

// Each family of the atlas holds a glyph of its own for every character of every text the
// interface can show, and for the characters a user types (Latin-1 and Greek).
TEST(GlyphCoverage, EveryCharacterOfEveryTextIsBakedInEveryFamily) {
  Sightings seen = texts_the_interface_shows();
  for (char32_t c = 0x20; c <= 0x7E; ++c) seen.emplace(c, "typed (ASCII)");
  for (char32_t c = 0xA1; c <= 0xFF; ++c) seen.emplace(c, "typed (Latin-1)");
  for (char32_t c = 0x391; c <= 0x3C9; ++c)
    if (c != 0x3A2) seen.emplace(c, "typed (Greek)");
  // U+FFFD stands for ill-formed bytes only; the atlas shows them as its fallback, a "?".
  seen.erase(U'\uFFFD');
  const ImFontAtlas& atlas = vornik::testing::built_atlas();
  int missing = 0;
  std::string report;
  for (const char* family : {"proportional", "bold", "monospace", "math", "math-it", "math-bf"}) {
    const ImFont* font = find_font_family(atlas, family);
    ASSERT_NE(font, nullptr) << family;
    EXPECT_EQ(font->FallbackChar, ImWchar('?')) << family;
    for (const auto& [c, where] : seen) {
      if (font->FindGlyphNoFallback(static_cast<ImWchar>(c))) continue;
      ++missing;
      std::string ch;
      qz::utf8_append(ch, c);
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      report += std::string(family) + ": " + code + " " + ch + " (" + where + ")\n";
    }
  }
  std::printf("characters: %zu, families: 6, glyphs missing: %d; atlas %d x %d\n", seen.size(), missing,
              atlas.TexWidth, atlas.TexHeight);
  EXPECT_EQ(missing, 0) << report;
}
