#include <imgui.h>

#include <cstdio>

#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// The display texts of values beyond this many characters are cut.
constexpr size_t kShownLimit = 1500;

void value_row(const AnswerRow& row, const Palette& p) {
  const float width = ImGui::GetContentRegionAvail().x;
  const ImVec2 start = ImGui::GetCursorScreenPos();
  // The value's pieces as one text: symbol and " = " in monospace, the value in bold, the unit.
  struct Piece {
    std::string text;
    ui::TextStyle style;
  };
  const std::string shown = ui::cap_characters(row.shown, kShownLimit);
  std::vector<Piece> pieces{{row.symbol, {"monospace", 17, p.accent}},
                            {" = ", {"monospace", 17, p.muted}},
                            {shown, {"bold", 19, p.text}}};
  if (!row.unit.empty()) pieces.push_back({" " + row.unit, {"proportional", 16, p.text}});

  const float wrap = std::max(40.0f, width - 60);
  ImGui::BeginGroup();
  // Lay the pieces out line by line, wrapping a piece's words at the wrap width; the pieces of a
  // line share one baseline.
  struct Run {
    float x;
    size_t line;
    const Piece* piece;
    std::string_view text;
  };
  struct Line {
    float ascent = 0, descent = 0;
  };
  std::vector<Run> runs;
  std::vector<Line> lines(1);
  float x = 0, widest = 0;
  for (const Piece& piece : pieces) {
    ui::ScopedText t(piece.style);
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const float ascent = font->Ascent * size / font->FontSize, descent = size - ascent;
    std::string_view rest = piece.text;
    while (!rest.empty()) {
      const char* end = font->CalcWordWrapPositionA(size / font->FontSize, rest.data(), rest.data() + rest.size(),
                                                    std::max(1.0f, wrap - x));
      if (end == rest.data()) {
        if (x > 0) {  // nothing more fits on this line
          lines.emplace_back();
          x = 0;
          continue;
        }
        end = rest.data() + 1;
      }
      const std::string_view run = rest.substr(0, end - rest.data());
      runs.push_back({x, lines.size() - 1, &piece, run});
      x += ImGui::CalcTextSize(run.data(), run.data() + run.size(), false).x;
      widest = std::max(widest, x);
      lines.back().ascent = std::max(lines.back().ascent, ascent);
      lines.back().descent = std::max(lines.back().descent, descent);
      rest.remove_prefix(run.size());
      if (!rest.empty()) {
        lines.emplace_back();
        x = 0;
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      }
    }
  }
  std::vector<float> baselines;
  float height = 0;
  for (const Line& l : lines) {
    baselines.push_back(height + l.ascent);
    height += l.ascent + l.descent;
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  for (const Run& r : runs) {
    ui::ScopedText t(r.piece->style);
    ImFont* font = ImGui::GetFont();
    const float ascent = font->Ascent * ImGui::GetFontSize() / font->FontSize;
    dl->AddText(font, ImGui::GetFontSize(), ImVec2(start.x + r.x, start.y + baselines[r.line] - ascent),
                *r.piece->style.colour, r.text.data(), r.text.data() + r.text.size());
  }
  x = widest;
  ImGui::Dummy(ImVec2(std::min(wrap, std::max(x, 1.0f)), height));
  ui::hover_text(row.exact);
  ImGui::EndGroup();

  // "Copy" at the row's right end.
  ui::ScopedText body({"proportional", TextStyles::body});
  const float copy_w = ImGui::CalcTextSize("Copy").x + 2 * ImGui::GetStyle().FramePadding.x;
  ImGui::SameLine(start.x - ImGui::GetWindowPos().x + width - copy_w);
  ImGui::SetCursorScreenPos(ImVec2(start.x + width - copy_w, start.y));
  if (ImGui::SmallButton("Copy")) {
    const std::string text = row.unit.empty() ? row.exact : row.exact + " " + row.unit;
    ImGui::SetClipboardText(text.c_str());
  }
  ui::hover_text("Copy every digit");
  ImGui::SetCursorScreenPos(ImVec2(start.x, std::max(start.y + height, ImGui::GetItemRectMax().y) +
                                                ImGui::GetStyle().ItemSpacing.y));
  if (!row.label.empty()) ui::label(row.label, ui::small(p.muted));
}

}  // namespace

std::string_view outcome_heading(std::string_view outcome) {
  if (outcome == "SOLVED") return "Answer";
  if (outcome == "AMBIGUOUS") return "More than one reading";
  if (outcome == "NO_SOLUTION") return "No admissible answer";
  if (outcome == "OUT_OF_SCOPE") return "Outside this model";
  if (outcome == "MISSING_INPUT") return "A value is missing";
  if (outcome == "INVALID_INPUT") return "An input cannot be used";
  if (outcome == "UNRECOGNIZED_FORMAT") return "Not understood";
  return "Not computed";
}

std::string elapsed_text(double ms) {
  char buf[64];
  if (ms >= 100) std::snprintf(buf, sizeof buf, "%.0f ms", ms);
  else if (ms >= 1) std::snprintf(buf, sizeof buf, "%.1f ms", ms);
  else std::snprintf(buf, sizeof buf, "%.2f ms", ms);
  return buf;
}

void answer_card(const AnswerView& answer, const Palette& p) {
  ui::label(outcome_heading(answer.outcome), ui::bold(17, answer.solved ? p.success : p.error));
  if (!answer.solved) {
    ui::label(answer.message);
    return;
  }
  for (size_t i = 0; i < answer.rows.size(); ++i) {
    ui::FrameStyle s;
    s.fill = p.input;
    s.margin_left = s.margin_right = 12;
    s.margin_top = s.margin_bottom = 8;
    s.radius = 8;
    ImGui::PushID(static_cast<int>(i));
    ui::begin_frame(s);
    value_row(answer.rows[i], p);
    ui::end_frame();
    ImGui::PopID();
    ui::space(2);
  }
  if (!answer.method_line.empty()) ui::label(answer.method_line, ui::small(p.muted));
  if (!answer.assumptions.empty()) {
    std::string joined;
    for (const std::string& a : answer.assumptions) joined += (joined.empty() ? "" : "; ") + a;
    ui::label("Assumes: " + joined, ui::small(p.muted));
  }
  ui::label("Computed in " + elapsed_text(answer.elapsed_ms) + " on this computer.", ui::small(p.muted));
}

void explanation_card(std::string_view explanation) {
  ui::label("What this means", ui::bold(17));
  ui::label(explanation);
}

}  // namespace vornik
