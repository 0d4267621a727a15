// Text is broken into lines only at spaces: a number, a symbol or a word is never cut in two,
// whatever the width of the window; one too wide for its column is shrunk, whole.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/actions.h"
#include "data/capability_document.h"
#include "drawn_text.h"
#include "headless_app.h"
#include "py/codepoints.h"
#include "sync_ui.h"
#include "ui/regions.h"
#include "ui/wrap.h"

namespace wrapping_test {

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
  const probe::AtlasGlyphs& glyphs = probe::atlas_glyphs();
  const ImVector<ImDrawVert>& v = window->DrawList->VtxBuffer;
  for (int i = 0; i + 3 < v.Size;) {
    const ImFontGlyph* g = glyphs.at(v[i].uv.x, v[i].uv.y);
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

// The words of `text` that are cut across lines where it was drawn (its words one after another):
// empty when it was drawn somewhere with each word's glyphs on one line, or not drawn at all (a
// short text may also stand in a formula, with a subscript below the line).
std::vector<std::string> cut_words(const std::vector<Drawn>& drawn, std::string_view text) {
  const std::vector<std::u32string> words = words_of(text);
  std::u32string joined, all;
  for (const std::u32string& w : words) joined += w;
  for (const Drawn& d : drawn) all += static_cast<char32_t>(d.codepoint);
  std::vector<std::string> cut;
  if (joined.empty()) return cut;
  for (size_t at = all.find(joined); at != std::u32string::npos; at = all.find(joined, at + 1)) {
    cut.clear();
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
    if (cut.empty()) return cut;
  }
  return cut;
}

}  // namespace

// Every capability's worked example, its form and its answer at window widths from 640 points up:
// no word of an answer row (symbol, value, unit, meaning), of an input's meaning, of the description
// or of a condition is cut.
TEST(Wrapping, NoWordOfAPageIsCutAtAnyWidth) {
  auto ui = std::make_shared<SyncUi>();
  {
    App app = start_headless_app(*ui);
    ImGuiIO& io = ImGui::GetIO();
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
        const CapData& data = capability_document(0).caps.at(key);
        texts.push_back(data.purpose);
        for (const qz::json::Value& condition : data.conditions)
          if (condition.is_string()) texts.push_back(condition.text());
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

// Generated texts of numbers in their spellings, symbols, units and words, at every width: the
// lines hold the text's words in order, each whole; a line of several words fits; and a line ends
// only where its next word would not have fitted.
TEST(Wrapping, LinesBreakOnlyAtSpacesAndAsLateAsTheyFit) {
  static const char* kWords[] = {"1,200", "0.811542", "-3.5e-07", "$1.2M", "47", "150k", "[1,", "2,", "3]",
                                 "orders_per_year", "total_weighted_distance", "MTBF/(MTBF", "MTTR)", "=", "/",
                                 "units/year", "x", "of", "the", "demand", "per", "année", "λ", "σ²"};
  // Every character 7 wide but a space 3 (a multi-byte character counts once).
  const auto measure = [](std::string_view t) {
    float w = 0;
    for (size_t i = 0; i < t.size();) w += qz::utf8_next(t, i) == ' ' ? 3.0f : 7.0f;
    return w;
  };
  std::mt19937 rng(43);
  int failed = 0, cases = 0;
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const int count = std::uniform_int_distribution<int>(0, 14)(rng);
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += std::uniform_int_distribution<int>(0, 9)(rng) == 0 ? "\n" : i % 5 == 0 ? "  " : " ";
      text += kWords[std::uniform_int_distribution<size_t>(0, std::size(kWords) - 1)(rng)];
    }
    for (const float width : {1.0f, 20.0f, 45.0f, 90.0f, 160.0f, 330.0f, 640.0f, 2000.0f}) {
      ++cases;
      const std::vector<std::string_view> lines = ui::wrap_lines(text, width, measure);
      std::vector<std::u32string> words;
      bool ok = !lines.empty();
      for (size_t l = 0; l < lines.size(); ++l) {
        const size_t begin = static_cast<size_t>(lines[l].data() - text.data()), end = begin + lines[l].size();
        // Each line starts and ends at a word's edge.
        ok = ok && (begin == 0 || text[begin - 1] == ' ' || text[begin - 1] == '\n');
        ok = ok && (end == text.size() || text[end] == ' ' || text[end] == '\n');
        const std::vector<std::u32string> in_line = words_of(lines[l]);
        words.insert(words.end(), in_line.begin(), in_line.end());
        ok = ok && lines[l].find('\n') == std::string_view::npos;
        ok = ok && (in_line.size() <= 1 || measure(lines[l]) <= width);
        // The next line's first word would not have fitted here, unless a line break comes between.
        if (l + 1 < lines.size() && !in_line.empty()) {
          const std::string_view between = std::string_view(text).substr(end, lines[l + 1].data() - text.data() - end);
          const std::string_view next = lines[l + 1].substr(0, lines[l + 1].find(' '));
          if (between.find('\n') == std::string_view::npos)
            ok = ok && measure(lines[l]) + measure(between) + measure(next) > width;
        }
      }
      ok = ok && words == words_of(text);
      if (!ok && ++failed <= 5) ADD_FAILURE() << "width " << width << ": \"" << text << "\"";
    }
  }
  EXPECT_EQ(failed, 0) << "of " << cases;
}

// Lines beside something else: the first line `first_width` wide, the others `width`. Each line of
// several words fits its width, and each line ends only where its next word would not have fitted.
TEST(Wrapping, AFirstLineOfItsOwnWidth) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> size(0.0f, 120.0f);
  int failed = 0, cases = 0;
  for (int n = 0; n < 2000; ++n) {
    std::vector<ui::WrapWord> words(std::uniform_int_distribution<int>(1, 20)(rng));
    for (ui::WrapWord& w : words) w = {size(rng), size(rng) / 20, std::uniform_int_distribution<int>(0, 15)(rng) == 0};
    const float width = 40 + size(rng) * 3, first_width = width * std::uniform_real_distribution<float>(0.2f, 1.0f)(rng);
    ++cases;
    const std::vector<size_t> starts = ui::line_starts(words, first_width, width);
    bool ok = !starts.empty() && starts.front() == 0;
    for (size_t l = 0; ok && l < starts.size(); ++l) {
      const size_t end = l + 1 < starts.size() ? starts[l + 1] : words.size();
      ok = end > starts[l];
      const float limit = l == 0 ? first_width : width;
      float x = words[starts[l]].width;
      for (size_t i = starts[l] + 1; ok && i < end; ++i) {
        ok = !words[i].new_line;
        x += words[i].gap + words[i].width;
      }
      ok = ok && (end - starts[l] == 1 || x <= limit);
      if (ok && end < words.size()) ok = words[end].new_line || x + words[end].gap + words[end].width > limit;
    }
    if (!ok) ++failed;
  }
  EXPECT_EQ(failed, 0) << "of " << cases;
}

}  // namespace wrapping_test
