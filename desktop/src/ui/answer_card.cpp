#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "ui/regions.h"
#include "ui/widgets.h"
#include "ui/wrap.h"

namespace vornik {

namespace {

// The display texts of values beyond this many characters are cut.
constexpr size_t kShownLimit = 1500;

void value_row(const AnswerRow& row, const Palette& p, bool out_of_date) {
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
                            {shown, {"bold", 19, out_of_date ? p.muted : p.text}}};
  if (!row.unit.empty()) pieces.push_back({" " + row.unit, {"proportional", 16, p.text}});

  ImGui::BeginGroup();
  // The pieces' words, each whole on one line: a word may run on from one piece into the next
  // (nothing but a space separates words), and lines break only at spaces.
  struct Run {
    const Piece* piece;
    std::string_view text;
    float width = 0;
    float x = 0;  // from the start of its line, once laid out
  };
  struct Word {
    std::vector<Run> runs;
  };
  std::vector<Word> words;
  std::vector<ui::WrapWord> sizes;
  float gap = 0;
  bool after_space = true, line_break = false;
  const auto separates = [](char c) { return c == ' ' || c == '\n'; };
  for (const Piece& piece : pieces) {
    ui::ScopedText t(piece.style);
    std::string_view rest = piece.text;
    while (!rest.empty()) {
      const bool space = separates(rest.front());
      size_t n = 0;
      while (n < rest.size() && separates(rest[n]) == space) ++n;
      const std::string_view part = rest.substr(0, n);
      rest.remove_prefix(n);
      if (space) {
        line_break = line_break || part.find('\n') != std::string_view::npos;
        gap += ImGui::CalcTextSize(" ").x * static_cast<float>(part.size());
        after_space = true;
        continue;
      }
      const float w = ImGui::CalcTextSize(part.data(), part.data() + part.size(), false).x;
      if (after_space) {
        words.emplace_back();
        sizes.push_back({0, gap, line_break});
        gap = 0;
        after_space = false;
        line_break = false;
      }
      words.back().runs.push_back({&piece, part, w});
      sizes.back().width += w;
    }
  }
  struct Line {
    float ascent = 0, descent = 0, scale = 1;
  };
  std::vector<Line> lines;
  std::vector<size_t> line_of(words.size());
  float widest = 0;
  // Sets the words on lines, the first `first_width` wide and the others `width`.
  const auto lay_out = [&](float first_width) {
    const std::vector<size_t> starts = ui::line_starts(sizes, first_width, width);
    lines.assign(std::max<size_t>(starts.size(), 1), Line{});
    widest = 0;
    for (size_t l = 0; l < starts.size(); ++l) {
      const size_t end = l + 1 < starts.size() ? starts[l + 1] : words.size();
      float x = 0;
      for (size_t i = starts[l]; i < end; ++i) {
        if (i > starts[l]) x += sizes[i].gap;
        for (Run& r : words[i].runs) {
          r.x = x;
          x += r.width;
        }
        line_of[i] = l;
      }
      // A word wider than the whole line is shrunk to fit, whole.
      lines[l].scale = ui::fit_scale(x, l == 0 ? first_width : width);
      widest = std::max(widest, x * lines[l].scale);
      for (size_t i = starts[l]; i < end; ++i)
        for (const Run& r : words[i].runs) {
          ui::ScopedText t(r.piece->style);
          ImFont* font = ImGui::GetFont();
          const float size = ImGui::GetFontSize() * lines[l].scale;
          const float ascent = font->Ascent * size / font->FontSize;
          lines[l].ascent = std::max(lines[l].ascent, ascent);
          lines[l].descent = std::max(lines[l].descent, size - ascent);
        }
    }
  };
  // The first line stands beside "Copy", the others have the row's whole width. When the first
  // word does not fit beside "Copy" even shrunk, or a word needs the sideways strip, the text
  // starts below it.
  const float beside_copy = std::max(40.0f, width - 60);
  lay_out(beside_copy);
  const bool below_copy = (!sizes.empty() && sizes[0].width * ui::kSmallestTextScale > beside_copy) || widest > width;
  if (below_copy) {
    lay_out(width);
    ui::ScopedText body({"proportional", TextStyles::body});
    ImGui::Dummy(ImVec2(1, ImGui::GetFrameHeight()));
  }
  // The pieces of a line share one baseline.
  std::vector<float> baselines;
  float height = 0;
  for (const Line& l : lines) {
    baselines.push_back(height + l.ascent);
    height += l.ascent + l.descent;
  }
  // A word too wide for the row even at the smallest scale scrolls sideways with it.
  const bool strip = ui::begin_sideways(widest, width, height);
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  for (size_t i = 0; i < words.size(); ++i)
    for (const Run& r : words[i].runs) {
      ui::ScopedText t(r.piece->style);
      ImFont* font = ImGui::GetFont();
      const float scale = lines[line_of[i]].scale;
      const float size = ImGui::GetFontSize() * scale;
      const float ascent = font->Ascent * size / font->FontSize;
      dl->AddText(font, size, ImVec2(origin.x + r.x * scale, origin.y + baselines[line_of[i]] - ascent),
                  *r.piece->style.colour, r.text.data(), r.text.data() + r.text.size());
    }
  ImGui::Dummy(ImVec2(std::max(widest, 1.0f), height));
  ui::hover_text(row.exact);
  ui::end_sideways(strip);
  ImGui::EndGroup();
  const float text_bottom = ImGui::GetItemRectMax().y;

  // "Copy" at the row's right end.
  ui::ScopedText body({"proportional", TextStyles::body});
  const float copy_w = ImGui::CalcTextSize("Copy").x + 2 * ImGui::GetStyle().FramePadding.x;
  ImGui::SameLine(start.x - ImGui::GetWindowPos().x + width - copy_w);
  ImGui::SetCursorScreenPos(ImVec2(start.x + width - copy_w, start.y));
  if (ImGui::SmallButton("Copy")) {
    std::string text = row.unit.empty() ? row.exact : row.exact + " " + row.unit;
    // Pasted elsewhere, a value must not pass for the answer to the inputs now in the form.
    if (out_of_date) text += std::string(" ") + kOutOfDateCopyNote;
    ImGui::SetClipboardText(text.c_str());
  }
  ui::hover_text("Copy every digit");
  ImGui::SetCursorScreenPos(ImVec2(start.x, std::max(text_bottom, ImGui::GetItemRectMax().y) +
                                                ImGui::GetStyle().ItemSpacing.y));
  if (row.asked) ui::label(row.label.empty() ? std::string(kAskedRowNote) : std::string(kAskedRowNote) + ": " + row.label,
                           ui::small(p.muted));
  else if (!row.label.empty()) ui::label(row.label, ui::small(p.muted));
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

void answer_card(const AnswerView& answer, const Palette& p, bool out_of_date) {
  if (out_of_date) {
    ui::label(std::string(outcome_heading(answer.outcome)) + " " + kOutOfDateHeading, ui::bold(17, p.error));
    ui::label(kOutOfDateNote, ui::body(p.error));
  } else {
    ui::label(outcome_heading(answer.outcome), ui::bold(17, answer.solved ? p.success : p.error));
  }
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
    value_row(answer.rows[i], p, out_of_date);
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
