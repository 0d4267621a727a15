// Text is broken into lines only at spaces: a number, a symbol or a word is never cut in two,
// whatever the width of the window; one too wide for its column is shrunk, whole.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/actions.h"
#include "data/capability_document.h"
#include "py/codepoints.h"
#include "sync_ui.h"
#include "ui/regions.h"

using namespace vornik;

namespace {

// A glyph drawn in a window: its character and the top of the line it stands on.
struct Drawn {
  unsigned codepoint;
  float line_top;
};

// The glyphs window `name` drew in the last frame, in drawing order (a space draws nothing).
std::vector<Drawn> drawn_glyphs(const char* name) {
  std::vector<Drawn> out;
  const ImGuiWindow* window = ImGui::FindWindowByName(name);
  if (!window || !window->WasActive) return out;
  std::map<std::pair<float, float>, const ImFontGlyph*> glyphs;
  for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
    for (const ImFontGlyph& g : font->Glyphs) glyphs.emplace(std::pair(g.U0, g.V0), &g);
  const ImVector<ImDrawVert>& v = window->DrawList->VtxBuffer;
  for (int i = 0; i + 3 < v.Size;) {
    const auto it = glyphs.find(std::pair(v[i].uv.x, v[i].uv.y));
    const ImFontGlyph* g = it == glyphs.end() ? nullptr : it->second;
    if (!g || v[i + 2].uv.x != g->U1 || v[i + 2].uv.y != g->V1 || g->Y1 <= g->Y0) {
      ++i;
      continue;
    }
    const float scale = (v[i + 2].pos.y - v[i].pos.y) / (g->Y1 - g->Y0);
    out.push_back({g->Codepoint, v[i].pos.y - g->Y0 * scale});
    i += 4;
  }
  return out;
}

std::vector<std::u32string> words_of(std::string_view text) {
  std::vector<std::u32string> words(1);
  for (size_t i = 0; i < text.size();) {
    const char32_t c = qz::utf8_next(text, i);
    if (c == ' ' || c == '\n') {
      if (!words.back().empty()) words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Where `text` (its words one after another) was drawn, the words that do not stand on one line.
// Empty when each word's glyphs share a line or the text was not drawn.
std::vector<std::string> cut_words(const std::vector<Drawn>& drawn, std::string_view text) {
  const std::vector<std::u32string> words = words_of(text);
  std::u32string joined, all;
  for (const std::u32string& w : words) joined += w;
  for (const Drawn& d : drawn) all += static_cast<char32_t>(d.codepoint);
  const size_t at = all.find(joined);
  std::vector<std::string> cut;
  if (joined.empty() || at == std::u32string::npos) return cut;
  size_t i = at;
  for (const std::u32string& w : words) {
    for (size_t k = i + 1; k < i + w.size(); ++k)
      if (std::fabs(drawn[k].line_top - drawn[i].line_top) > 1.0f) {
        std::string word;
        for (char32_t c : w) qz::utf8_append(word, c);
        cut.push_back(word);
        break;
      }
    i += w.size();
  }
  return cut;
}

}  // namespace

// Every capability's worked example, its form and its answer at window widths from 640 points up:
// no word of an answer row (symbol, value, unit, meaning) or of an input's meaning is cut.
TEST(Wrapping, NoWordOfAPageIsCutAtAnyWidth) {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DeltaTime = 1.0f / 60;
  auto ui = std::make_shared<SyncUi>();
  {
    App app = create_app({{}, "light", {}}, *ui);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    const auto frame = [&] {
      ImGui::NewFrame();
      update(app, *ui);
      ImGui::Render();
    };
    int checked = 0, failed = 0;
    std::vector<std::string> keys;
    for (const auto& entry : capability_document(0).caps) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) {
      open_capability(app, *ui, "industrial_engineering", key, true);
      for (const float width : {640.0f, 760.0f, 900.0f, 1100.0f, 1400.0f, 1920.0f}) {
        io.DisplaySize = ImVec2(width, 9000);  // tall enough that nothing is clipped
        for (int i = 0; i < 3; ++i) frame();
        const CapabilityPage* page = app.capability_page();
        ASSERT_TRUE(page && page->answer) << key;
        std::vector<std::string> texts;
        for (const AnswerRow& row : page->answer->rows) {
          texts.push_back(row.symbol + " = " + row.shown + (row.unit.empty() ? "" : " " + row.unit));
          texts.push_back(row.label);
        }
        for (const FormRow& row : page->form.rows) texts.push_back(row.meaning);
        const std::vector<Drawn> drawn = drawn_glyphs("##central-panel");
        for (const std::string& text : texts) {
          ++checked;
          const std::vector<std::string> cut = cut_words(drawn, text);
          if (cut.empty()) continue;
          if (++failed <= 12) ADD_FAILURE() << key << " at " << width << ": \"" << cut.front() << "\" cut in \"" << text << "\"";
        }
      }
    }
    EXPECT_EQ(failed, 0) << "texts with a cut word, of " << checked;
  }
  ImGui::DestroyContext();
}
