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
  float x = 0, line_height = 0, height = 0;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Lay the pieces out on common baselines, wrapping a piece's words at the wrap width.
  std::vector<std::tuple<ImVec2, const Piece*, std::string_view>> runs;
  for (const Piece& piece : pieces) {
    ui::ScopedText t(piece.style);
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    std::string_view rest = piece.text;
    while (!rest.empty()) {
      const char* end = font->CalcWordWrapPositionA(size / font->FontSize, rest.data(), rest.data() + rest.size(),
                                                    std::max(1.0f, wrap - x));
      if (end == rest.data()) {
        if (x > 0) {  // nothing fits after the pieces on this line: next line
          height += line_height;
          x = 0;
          line_height = 0;
          continue;
        }
        end = rest.data() + 1;
      }
      const std::string_view run = rest.substr(0, end - rest.data());
      const float w = ImGui::CalcTextSize(run.data(), run.data() + run.size(), false).x;
      runs.emplace_back(ImVec2(x, height), &piece, run);
      x += w;
      line_height = std::max(line_height, size);
      rest.remove_prefix(run.size());
      if (!rest.empty()) {
        height += line_height;
        x = 0;
        line_height = 0;
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
      }
    }
  }
  height += line_height;
  for (auto& [pos, piece, run] : runs) {
    ui::ScopedText t(piece->style);
    // Pieces of one line share its bottom.
    dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(start.x + pos.x, start.y + pos.y),
                *piece->style.colour, run.data(), run.data() + run.size());
  }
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
