#include "ui/widgets.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

#include "data/trim.h"
#include "lib/excerpt.h"
#include "math/fonts.h"
#include "py/codepoints.h"
#include "ui/frame_requests.h"
#include "ui/wrap.h"

namespace vornik::ui {

ImFont* font_of(const char* family) {
  ImFont* f = find_font_family(*ImGui::GetIO().Fonts, family);
  return f ? f : ImGui::GetFont();
}

ScopedText::ScopedText(const TextStyle& style) {
  ImFont* font = font_of(style.family);
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  previous_scale_ = window->FontWindowScale;
  const float parent_scale = window->ParentWindow ? window->ParentWindow->FontWindowScale : 1.0f;
  ImGui::PushFont(font);
  const float base = ImGui::GetIO().FontGlobalScale * font->FontSize * parent_scale;
  if (base > 0) ImGui::SetWindowFontScale(style.size / base);
  coloured_ = style.colour.has_value();
  if (coloured_) ImGui::PushStyleColor(ImGuiCol_Text, *style.colour);
}

ScopedText::~ScopedText() {
  if (coloured_) ImGui::PopStyleColor();
  ImGui::PopFont();
  ImGui::SetWindowFontScale(previous_scale_);
}

namespace {

const char* end_of(std::string_view t) { return t.data() + t.size(); }

float current_text_width(std::string_view t) {
  return ImGui::GetFont()->CalcTextSizeA(ImGui::GetFontSize(), FLT_MAX, 0.0f, t.data(), end_of(t)).x;
}

// The width a label wraps at: up to the right edge of the content region from the cursor.
float wrap_width_here() {
  return std::max(1.0f, ImGui::CalcWrapWidthForPos(ImGui::GetCurrentWindow()->DC.CursorPos, 0.0f));
}

// Draws `lines` with the current font, size and text colour from `pos`, one font height apart; a
// line wider than `width` (one word too wide for any line) is shrunk towards it (fit_scale).
void draw_lines(ImDrawList& dl, ImVec2 pos, const std::vector<std::string_view>& lines, float width, ImU32 colour) {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const float ascent = font->Ascent * size / font->FontSize;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const float scale = fit_scale(current_text_width(line), width);
    // A shrunk line keeps its baseline.
    const ImVec2 at(pos.x, pos.y + size * static_cast<float>(i) + ascent * (1 - scale));
    dl.AddText(font, size * scale, at, colour, line.data(), end_of(line));
  }
}

// The extent of `lines` as draw_lines draws them.
ImVec2 lines_extent(const std::vector<std::string_view>& lines, float width) {
  float widest = 0;
  for (std::string_view line : lines) {
    const float w = current_text_width(line);
    widest = std::max(widest, w * fit_scale(w, width));
  }
  return ImVec2(widest, ImGui::GetFontSize() * static_cast<float>(lines.size()));
}

// Text wrapped at `width` as a text item of the current font, size and colour.
void wrapped_text(std::string_view text, float width) {
  const std::vector<std::string_view> lines = wrap_lines(text, width, current_text_width);
  const ImVec2 extent = lines_extent(lines, width);
  const bool strip = begin_sideways(extent.x, width, extent.y);
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const ImVec2 pos(window->DC.CursorPos.x, window->DC.CursorPos.y + window->DC.CurrLineTextBaseOffset);
  ImGui::ItemSize(extent, 0.0f);
  if (ImGui::ItemAdd(ImRect(pos, ImVec2(pos.x + extent.x, pos.y + extent.y)), 0))
    draw_lines(*ImGui::GetWindowDrawList(), pos, lines, width, ImGui::GetColorU32(ImGuiCol_Text));
  end_sideways(strip);
}

// Italic text wrapped at the available width, line by line as slanted glyphs.
void italic_wrapped(std::string_view text, Colour colour) {
  const float size = ImGui::GetFontSize();
  // The slanted tops of the last letters reach a little to the right.
  const float wrap = std::max(1.0f, ImGui::GetContentRegionAvail().x - 0.25f * size);
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float window_scale = window->FontWindowScale;
  for (std::string_view line : wrap_lines(text, wrap, current_text_width)) {
    const float scale = fit_scale(current_text_width(line), wrap);
    if (scale < 1) ImGui::SetWindowFontScale(window_scale * scale);
    italic_label(line, colour);
    if (scale < 1) ImGui::SetWindowFontScale(window_scale);
  }
}

}  // namespace

void space(float h) {
  // The item above already left the item spacing below it.
  ImGui::Dummy(ImVec2(0, h));
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y);
}

void label(std::string_view text, const TextStyle& style) {
  ScopedText scoped(style);
  if (style.italic) {
    italic_wrapped(text, style.colour.value_or(ImGui::GetColorU32(ImGuiCol_Text)));
    return;
  }
  wrapped_here(text);
}

void wrapped_here(std::string_view text) { wrapped_text(text, wrap_width_here()); }

std::string first_lines(std::string_view text, size_t max_lines, float width,
                        const std::function<float(std::string_view)>& measure) {
  static constexpr std::string_view kMore = " \u2026";
  const std::vector<std::string_view> lines = wrap_lines(text, width, measure);
  if (lines.size() <= max_lines || max_lines == 0) return std::string(text);
  // The last line kept loses words from its end until the mark of what follows fits beside it.
  std::string_view last = lines[max_lines - 1];
  while (true) {
    const size_t space = last.find_last_of(' ');
    if (measure(std::string(last) + std::string(kMore)) <= width || space == std::string_view::npos) break;
    last = trim_unicode_end(last.substr(0, space));
  }
  const size_t end = static_cast<size_t>(last.data() + last.size() - text.data());
  return std::string(trim_unicode_end(text.substr(0, end))) + std::string(kMore);
}

void label_lines(std::string_view text, const TextStyle& style, size_t max_lines) {
  std::string shown;
  {
    ScopedText scoped(style);
    // As label wraps it: the italic slant takes a little of the width.
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x - (style.italic ? 0.25f * ImGui::GetFontSize() : 0));
    shown = first_lines(text, max_lines, width, current_text_width);
  }
  label(shown, style);
}

void label_line(std::string_view text, const TextStyle& style) {
  ScopedText scoped(style);
  if (style.italic) {
    italic_label(text, style.colour.value_or(ImGui::GetColorU32(ImGuiCol_Text)));
    return;
  }
  ImGui::TextUnformatted(text.data(), end_of(text));
}

float text_width(std::string_view text, const TextStyle& style) {
  ScopedText scoped(style);
  return ImGui::CalcTextSize(text.data(), end_of(text), false).x + (style.italic ? 0.2f * ImGui::GetFontSize() : 0);
}

std::string upper_case(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper()
      .toUTF8String(out);
  return out;
}

void section_heading(Colour colour, std::string_view text) { label(upper_case(text), bold(11.5f, colour)); }

bool link(std::string_view text, Colour colour, int id, const TextStyle& style) {
  ScopedText scoped(style);
  // A link longer than the row wraps like a label.
  const float wrap = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  const std::vector<std::string_view> lines = wrap_lines(text, wrap, current_text_width);
  const ImVec2 size = lines_extent(lines, wrap);
  const bool strip = begin_sideways(size.x, wrap, size.y);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::PushID(id);
  const bool clicked = ImGui::InvisibleButton("link", ImVec2(std::max(size.x, 1.0f), std::max(size.y, 1.0f)));
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  draw_lines(*dl, pos, lines, wrap, colour);
  if (ImGui::IsItemHovered()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    if (lines.size() == 1)
      dl->AddLine(ImVec2(pos.x, pos.y + size.y), ImVec2(pos.x + size.x, pos.y + size.y), colour, 1.0f);
  }
  end_sideways(strip);
  return clicked;
}

bool selectable_line(std::string_view text, bool selected, int id, const TextStyle& style) {
  ScopedText scoped(style);
  const ImVec2 size = ImGui::CalcTextSize(text.data(), end_of(text), false);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const std::string shown = fit_with_ellipsis(text, ImGui::GetContentRegionAvail().x, [](std::string_view t) {
    return ImGui::CalcTextSize(t.data(), end_of(t), false).x;
  });
  ImGui::PushID(id);
  const bool clicked = ImGui::Selectable("##line", selected, 0, ImVec2(0, size.y));
  ImGui::PopID();
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), pos, ImGui::GetColorU32(ImGuiCol_Text),
                                      shown.data(), end_of(shown));
  if (shown.size() != text.size()) hover_text(text);
  return clicked;
}

std::string fit_with_ellipsis(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
  if (measure(text) <= width) return std::string(text);
  static constexpr std::string_view kEllipsis = "…";
  // The starts that end between two characters, shortest first: a UTF-8 sequence is never cut.
  std::vector<size_t> ends = qz::utf8_boundaries(text);
  ends.pop_back();  // the whole text, which does not fit
  const auto fits = [&](size_t end) {
    return measure(std::string(trim_unicode_end(text.substr(0, end))) + std::string(kEllipsis)) <= width;
  };
  // A longer start is never narrower, so the longest that fits is found by halving.
  if (!fits(0)) return {};
  const auto longest = [&](const std::vector<size_t>& starts) {
    size_t lo = 0, hi = starts.size() - 1;
    while (lo < hi) {
      const size_t mid = (lo + hi + 1) / 2;
      if (fits(starts[mid])) lo = mid;
      else hi = mid - 1;
    }
    return starts[lo];
  };
  // Whole words where at least the first fits: a word shown in part reads as another word.
  std::vector<size_t> word_ends{0};
  for (size_t end : ends)
    if (end > 0 && text[end] == ' ' && text[end - 1] != ' ') word_ends.push_back(end);
  const size_t end = word_ends.size() > 1 && fits(word_ends[1]) ? longest(word_ends) : longest(ends);
  return std::string(trim_unicode_end(text.substr(0, end))) + std::string(kEllipsis);
}

std::string cap_characters(std::string_view text, size_t max_chars) {
  return qz::cut_characters(text, max_chars, " \u2026");
}

void hover_text(std::string_view text) {
  if (!ImGui::IsItemHovered()) return;
  const std::string shown = cap_characters(text, kHoverTextLimit);
  ImGui::BeginTooltip();
  wrapped_text(shown, ImGui::GetFontSize() * 35.0f);
  ImGui::EndTooltip();
}

void spinner(float size, Colour colour) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(size, size));
  const float r = size * 0.5f - 1.5f;
  const ImVec2 centre(pos.x + size * 0.5f, pos.y + size * 0.5f);
  const float t = static_cast<float>(ImGui::GetTime());
  const float start = t * 6.0f;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PathClear();
  dl->PathArcTo(centre, r, start, start + 4.2f, 24);
  dl->PathStroke(colour, 0, 2.5f);
  request_next_frame();
}

namespace {

struct OpenFrame {
  ImDrawListSplitter splitter;
  ImVec2 start;
  float outer_width = 0;
  FrameStyle style;
};
std::vector<std::unique_ptr<OpenFrame>>& frames() {
  static std::vector<std::unique_ptr<OpenFrame>> stack;
  return stack;
}

struct OpenWidth {
  float work_max, content_max;
};
std::vector<OpenWidth>& widths() {
  static std::vector<OpenWidth> stack;
  return stack;
}

}  // namespace

void begin_width(float width) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  widths().push_back({w->WorkRect.Max.x, w->ContentRegionRect.Max.x});
  ImGui::BeginGroup();
  const float right = w->DC.CursorPos.x + std::max(width, 1.0f);
  w->WorkRect.Max.x = right;
  w->ContentRegionRect.Max.x = right;
}

void end_width() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  ImGui::EndGroup();
  const OpenWidth o = widths().back();
  widths().pop_back();
  w->WorkRect.Max.x = o.work_max;
  w->ContentRegionRect.Max.x = o.content_max;
}

void begin_frame(const FrameStyle& style) {
  auto f = std::make_unique<OpenFrame>();
  f->style = style;
  f->start = ImGui::GetCursorScreenPos();
  f->outer_width = style.width.value_or(ImGui::GetContentRegionAvail().x);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  f->splitter.Split(dl, 2);
  f->splitter.SetCurrentChannel(dl, 1);
  ImGui::BeginGroup();
  ImGui::SetCursorScreenPos(ImVec2(f->start.x + style.margin_left, f->start.y + style.margin_top));
  begin_width(f->outer_width - style.margin_left - style.margin_right);
  frames().push_back(std::move(f));
}

void end_frame() {
  std::unique_ptr<OpenFrame> f = std::move(frames().back());
  frames().pop_back();
  end_width();
  const float inner_bottom = ImGui::GetItemRectMax().y;
  ImGui::SetCursorScreenPos(ImVec2(f->start.x, inner_bottom));
  ImGui::Dummy(ImVec2(f->outer_width, f->style.margin_bottom));
  ImGui::EndGroup();
  const ImVec2 min = f->start;
  const ImVec2 max(f->start.x + f->outer_width, inner_bottom + f->style.margin_bottom);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  f->splitter.SetCurrentChannel(dl, 0);
  if (f->style.fill) dl->AddRectFilled(min, max, *f->style.fill, f->style.radius);
  if (f->style.outline) dl->AddRect(ImVec2(min.x + 0.5f, min.y + 0.5f), ImVec2(max.x - 0.5f, max.y - 0.5f),
                                    *f->style.outline, f->style.radius, 0, 1.0f);
  f->splitter.Merge(dl);
}

void begin_card(const Palette& p) {
  FrameStyle s;
  s.fill = p.surface;
  s.outline = p.border;
  s.margin_left = s.margin_right = s.margin_top = s.margin_bottom = kCardMargin;
  s.radius = 10;
  begin_frame(s);
}
void end_card() { end_frame(); }

int column_count(float available, float column) {
  const float n = std::floor(available / column);
  return static_cast<int>(std::clamp(std::isfinite(n) ? n : 1.0f, 1.0f, 3.0f));
}

float column_width(int n) {
  const float avail = ImGui::GetContentRegionAvail().x;
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  return std::max(1.0f, (avail - spacing * static_cast<float>(n - 1)) / static_cast<float>(n));
}

void columns(int n, const std::function<void(int)>& draw) {
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float avail = ImGui::GetContentRegionAvail().x;
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  const float width = column_width(n);
  float bottom = origin.y;
  for (int i = 0; i < n; ++i) {
    ImGui::SetCursorScreenPos(ImVec2(origin.x + static_cast<float>(i) * (width + spacing), origin.y));
    begin_width(width);
    draw(i);
    end_width();
    bottom = std::max(bottom, ImGui::GetItemRectMax().y);
  }
  ImGui::SetCursorScreenPos(origin);
  ImGui::Dummy(ImVec2(avail, bottom - origin.y));
}

bool begin_sideways(float content, float width, float height) {
  if (content <= width + 0.5f) return false;
  // Named by where it stands in its window, which no other item shares.
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImGui::PushID(static_cast<int>(window->DC.CursorPos.x - window->Pos.x + window->Scroll.x));
  ImGui::PushID(static_cast<int>(window->DC.CursorPos.y - window->Pos.y + window->Scroll.y));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::BeginChild("##sideways", ImVec2(width, height + ImGui::GetStyle().ScrollbarSize), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoBackground);
  ImGui::PopStyleVar();
  return true;
}

void end_sideways(bool began) {
  if (!began) return;
  ImGui::EndChild();
  ImGui::PopID();
  ImGui::PopID();
}

WrappedRow::WrappedRow() : right_(ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x) {}

void WrappedRow::next(float width) {
  if (first_) {
    first_ = false;
    return;
  }
  const float x = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x;
  if (x + width <= right_) ImGui::SameLine();
}

namespace {

// The outline of a hovered, pressed or focused widget over the item just drawn.
void state_outline(bool active, bool hovered, bool focused) {
  const WidgetStates& s = widget_states();
  Colour c = 0;
  if (focused) c = s.focused_outline;
  else if (active) c = s.active_outline;
  else if (hovered) c = s.hovered_outline;
  if (c == 0) return;
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  ImGui::GetWindowDrawList()->AddRect(ImVec2(min.x + 0.5f, min.y + 0.5f), ImVec2(max.x - 0.5f, max.y - 0.5f), c,
                                      ImGui::GetStyle().FrameRounding, 0, 1.0f);
}

}  // namespace

bool button(const char* text, const ButtonStyle& style) {
  // The text colour of the state the button was in at the last frame.
  const ImGuiID id = ImGui::GetID(text);
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  std::optional<Colour> text_colour = style.text_colour;
  if (!text_colour && style.enabled) {
    if (g.ActiveId == id) text_colour = widget_states().active_text;
    else if (g.HoveredIdPreviousFrame == id) text_colour = widget_states().hovered_text;
  }
  ScopedText scoped({style.bold ? "bold" : "proportional", style.size, text_colour});
  int colours = 0;
  if (style.fill) {
    for (ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive}) ImGui::PushStyleColor(c, *style.fill);
    colours = 3;
  }
  const ImVec2 pad = ImGui::GetStyle().FramePadding;
  const ImVec2 t = ImGui::CalcTextSize(text, nullptr, true);
  const ImVec2 size(std::max(style.min_width, t.x + 2 * pad.x), std::max(style.min_height, t.y + 2 * pad.y));
  ImGui::BeginDisabled(!style.enabled);
  const bool clicked = ImGui::Button(text, size);
  ImGui::EndDisabled();
  state_outline(ImGui::IsItemActive(), style.enabled && ImGui::IsItemHovered(), false);
  ImGui::PopStyleColor(colours);
  return clicked && style.enabled;
}

bool enter_pressed() {
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
}

namespace {

// Whether the toolkit's edit buffer holds exactly `value`, read the way the toolkit reads a field's
// text when it takes it up (up to the first NUL). Decoded in place, with no copy: the field that
// holds the edit state is compared at every frame.
bool edit_text_is(const ImGuiInputTextState& state, const std::string& value) {
  const char* const end = value.data() + value.size();
  int n = 0;
  for (const char* s = value.data(); s < end;) {
    unsigned int c;
    s += ImTextCharFromUtf8(&c, s, end);
    if (c == 0) break;
    if (n >= state.CurLenW || n >= state.TextW.Size || state.TextW.Data[n] != static_cast<ImWchar>(c)) return false;
    ++n;
  }
  return n == state.CurLenW && state.TextW.Size > n;
}

// Dear ImGui keeps the last edited field's undo records, cursor and selection, and takes them up
// again when that field is next activated, whatever its text has become meanwhile: an undo
// recorded against other text then writes outside the buffer. When the program has changed the
// field's text itself (Escape in the search box, Reset, a filled form, a page opened afresh under
// the same identifiers), that state is dropped, and a field being edited gives up the keyboard
// focus so that it does not write its stale buffer back.
void forget_stale_edit(ImGuiID id, const std::string& value) {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  ImGuiInputTextState& state = g.InputTextState;
  if (state.ID != id || edit_text_is(state, value)) return;
  if (g.ActiveId == id) ImGui::ClearActiveID();
  state.ID = 0;
}

}  // namespace

bool text_field(const char* id, std::string& value, const char* hint, float width, float margin_x, float margin_y) {
  forget_stale_edit(ImGui::GetID(id), value);
  // An interactive row is at least 26 points high.
  const float pad_y = std::max(margin_y, (26.0f - ImGui::GetFontSize()) * 0.5f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(margin_x, pad_y));
  ImGui::SetNextItemWidth(width);
  const bool changed = ImGui::InputTextWithHint(id, hint ? hint : "", &value);
  ImGui::PopStyleVar();
  state_outline(false, ImGui::IsItemHovered(), ImGui::IsItemActive());
  return changed;
}

}  // namespace vornik::ui
