#include "math/draw_formula.h"

#include <imgui.h>

#include <charconv>
#include <cmath>

#include "math/formula_node.h"
#include "math/imgui_measurer.h"
#include "math/layout.h"
#include "math/painter.h"
#include "ui/widgets.h"

namespace vornik {

using qz::json::Value;

namespace {

constexpr float kNarrowestWidth = 80.0f;
constexpr double kBreakSpace = 0.99;    // an "s" of at least this many em may end a line
constexpr float kShrinkFloor = 0.7f;    // of the formula size
constexpr float kConditionFloor = 11.625f;
constexpr float kRunSize = 20.0f, kScriptRunSize = 13.2f;

const Value& separator() {
  static const Value sep = Value::array({Value::string("s"), Value::number_text("1.0")});
  return sep;
}

bool is_break_space(const Value& node) {
  if (!is_node(node) || node.items()[0].text() != "s" || node.items().size() < 2) return false;
  const Value& em = node.items()[1];
  const std::optional<double> x = em.is_number() ? em.as_double() : std::nullopt;
  return x && *x >= kBreakSpace;
}

// The root row cut at its wide spaces; each piece a row node. A space at the start of a piece
// stays in it (a piece is never empty).
std::vector<Value> cut_at_break_spaces(const Value& tree) {
  if (!is_node(tree) || tree.items()[0].text() != "g" || tree.items().size() < 2 || !tree.items()[1].is_array())
    return {tree};
  std::vector<Value> pieces, current;
  for (const Value& item : tree.items()[1].items()) {
    if (is_break_space(item) && !current.empty()) {
      pieces.push_back(group_node(std::move(current)));
      current.clear();
    } else {
      current.push_back(item);
    }
  }
  if (!current.empty()) pieces.push_back(group_node(std::move(current)));
  return pieces;
}

// Shortest decimal text of a 32-bit float, never in exponent form; "inf", "-inf", "NaN".
std::string f32_text(float x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

// Reserves the box's rectangle (hover only) and paints the box in it, clipped a little beyond it.
// A box wider than the region even at its smallest size goes into a strip of the region's width
// that scrolls sideways: its scroll bar shows that the formula goes on, and lets it be read.
void draw_box(const MathBox& box, float avail, float margin, float baseline_offset, Rgba colour, int id) {
  const bool wide = box.width > avail;
  const ImVec2 size(box.width, box.height + box.depth + margin);
  if (wide) {
    ImGui::PushID(id);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::BeginChild("##wide", ImVec2(avail, size.y + ImGui::GetStyle().ScrollbarSize), false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PopStyleVar();
  }
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::Dummy(size);
  if (ImGui::IsItemVisible()) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(ImVec2(p.x - 2.0f, p.y - 2.0f), ImVec2(p.x + size.x + 2.0f, p.y + size.y + 2.0f), true);
    paint_math_box(*dl, p.x, p.y + baseline_offset + box.height, box.items, colour);
    dl->PopClipRect();
  }
  if (wide) {
    ImGui::EndChild();
    ImGui::PopID();
  }
}

}  // namespace

MathBox layout_formula(const TextMeasurer& fonts, Rgba colour, const Value& tree, float size, bool display) {
  const MathContext ctx{fonts, colour, colour};
  return layout_math(ctx, tree, MathStyle{size, size, display});
}

MathBox layout_with_fonts(const ImFontAtlas& atlas, Rgba colour, const Value& tree, float size) {
  return layout_formula(ImGuiTextMeasurer(atlas), colour, tree, size, true);
}

std::vector<MathBox> formula_lines(const TextMeasurer& fonts, Rgba colour, const Value& tree, float avail) {
  avail = std::fmax(avail, kNarrowestWidth);
  MathBox whole = layout_formula(fonts, colour, tree, kFormulaSize, true);
  std::vector<MathBox> out;
  if (avail >= whole.width) {
    out.push_back(std::move(whole));
    return out;
  }

  // Pack the pieces into lines, a separator space between two pieces that share a line.
  std::vector<std::vector<Value>> lines;
  float sum = 0;
  for (Value& piece : cut_at_break_spaces(tree)) {
    const float w = layout_formula(fonts, colour, piece, kFormulaSize, true).width;
    if (!lines.empty() && !lines.back().empty() && kFormulaSize + sum + w <= avail) {
      lines.back().push_back(separator());
      sum += kFormulaSize;
    } else {
      lines.emplace_back();
      sum = 0;
    }
    lines.back().push_back(std::move(piece));
    sum += w;
  }

  for (std::vector<Value>& items : lines) {
    const Value line = group_node(std::move(items));
    MathBox box = layout_formula(fonts, colour, line, kFormulaSize, true);
    if (box.width > avail)
      box = layout_formula(fonts, colour, line, std::fmax(avail / box.width, kShrinkFloor) * kFormulaSize, true);
    out.push_back(std::move(box));
  }
  return out;
}

MathBox condition_box(const TextMeasurer& fonts, Rgba colour, const Value& tree, float avail) {
  avail = std::fmax(avail, kNarrowestWidth);
  MathBox box = layout_formula(fonts, colour, tree, kConditionSize, false);
  if (box.width > avail)
    box = layout_formula(fonts, colour, tree, std::fmax(kConditionSize * avail / box.width, kConditionFloor), false);
  return box;
}

MathBox layout_eq_runs(const TextMeasurer& fonts, std::span<const EqRun> runs, Rgba colour, float wrap_width) {
  MathBox block;
  const float line = fonts.layout_text(" ", "prose", kRunSize, colour)->line_height;
  float x = 0, top = 0;
  bool can_break = false;  // the previous piece ended in a space
  for (const EqRun& run : runs) {
    const bool script = run.style == 1 || run.style == 2;
    const float size = script ? kScriptRunSize : kRunSize;
    // Pieces end after a stretch of spaces; a line may break before a piece that follows one.
    std::string_view rest = run.text;
    while (!rest.empty()) {
      size_t end = rest.find(' ');
      end = end == std::string_view::npos ? rest.size() : rest.find_first_not_of(' ', end);
      if (end == std::string_view::npos) end = rest.size();
      const std::string_view piece = rest.substr(0, end);
      rest.remove_prefix(end);
      TextRunRef laid = fonts.layout_text(piece, "prose", size, colour);
      const std::string_view word = piece.substr(0, piece.find_last_not_of(' ') + 1);
      const float word_width = word.size() == piece.size() ? laid->width
                                                           : fonts.layout_text(word, "prose", size, colour)->width;
      if (can_break && x > 0 && x + word_width > wrap_width) {
        x = 0;
        top += line;
      }
      const float lh = laid->line_height;
      const float y = run.style == 1 ? top : run.style == 2 ? top + line - lh : top + (line - lh) / 2.0f;
      const float w = laid->width;
      block.items.push_back(TextItem{std::move(laid), {x, y}});
      x += w;
      block.width = std::fmax(block.width, x);
      can_break = piece.back() == ' ';
    }
  }
  block.height = runs.empty() ? 0.0f : top + line;
  return block;
}

void draw_formula(const Value* math, std::span<const EqRun> eq, Rgba colour) {
  const ImGuiTextMeasurer fonts(*ImGui::GetIO().Fonts);
  const float avail = std::fmax(ImGui::GetContentRegionAvail().x, kNarrowestWidth);
  if (math && check_formula_node(*math).is_ok()) {
    int line_number = 0;
    for (const MathBox& line : formula_lines(fonts, colour, *math, avail))
      draw_box(line, avail, 4.0f, 2.0f, colour, line_number++);
    return;
  }
  const MathBox block = layout_eq_runs(fonts, eq, colour, ImGui::GetContentRegionAvail().x);
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(block.width, block.height));
  if (ImGui::IsItemVisible()) paint_math_box(*ImGui::GetWindowDrawList(), p.x, p.y, block.items, colour);
}

void draw_condition(Rgba colour, Rgba bullet, const Value* tree, const Value& condition) {
  ImGui::PushStyleColor(ImGuiCol_Text, bullet);
  ImGui::TextUnformatted("•");
  ImGui::PopStyleColor();
  ImGui::SameLine();
  if (tree) {
    const ImGuiTextMeasurer fonts(*ImGui::GetIO().Fonts);
    const float avail = std::fmax(ImGui::GetContentRegionAvail().x, kNarrowestWidth);
    draw_box(condition_box(fonts, colour, *tree, avail), avail, 2.0f, 1.0f, colour, 0);
    return;
  }
  const std::string text = condition.is_string() ? condition.text() : qz::json::write(condition);
  // A long condition wraps at the region's edge like any label.
  ui::wrapped_here(text);
}

qz::Result<BoxSize, std::string> typeset_check(const TextMeasurer& fonts, const Value& tree, float size) {
  if (auto c = check_formula_node(tree); c.is_err()) return std::move(c).error();
  const MathBox box = layout_formula(fonts, 0xFFFFFFFFu, tree, size, true);
  if (!std::isfinite(box.width) || !std::isfinite(box.height) || !std::isfinite(box.depth) || box.width <= 0)
    return "empty or not finite: " + f32_text(box.width) + " x " + f32_text(box.height) + "+" + f32_text(box.depth);
  return BoxSize{box.width, box.height, box.depth};
}

}  // namespace vornik
