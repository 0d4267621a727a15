/*
 * Draws the form of a capability and edits it in place: the choice of what to find, a grid of
 * input rows, then the buttons. Fields and choice boxes write straight into page.form, while
 * Compute, Reset and Enter only raise flags in FormActions for the caller to act on. The target is
 * chosen before the grid is laid out, so a newly chosen target's row leaves the grid in the same
 * frame.
 */
#include <imgui.h>

#include <algorithm>

#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// A row declared without a unit, or with the unit "1", gets no unit field, and editor_line leaves
// that room to the value.
bool shows_unit(const FormRow& row) { return !row.declared_unit.empty() && row.declared_unit != "1"; }

// A choice box whose entries are plain texts; choosing one writes it to `value`, choosing the
// default entry (offered when `with_default`) empties `value`.
void choice_box(const char* id, float width, const std::string& shown, bool with_default, bool default_marked,
                const std::vector<std::string>& options, const std::string& current, std::string& value) {
  ImGui::SetNextItemWidth(width);
  if (!ImGui::BeginCombo(id, shown.c_str())) return;
  // Entries are numbered from 1 in the order drawn: with the default entry the first option is 2,
  // without it 1.
  int entry = 0;
  if (with_default && ui::selectable_line("— default —", default_marked, ++entry)) value.clear();
  for (const std::string& option : options)
    if (ui::selectable_line(option, option == current, ++entry)) value = option;
  ImGui::EndCombo();
}

void editor_line(FormRow& row, size_t index, const std::optional<std::string>& focus, FormActions& actions) {
  const float available = ImGui::GetContentRegionAvail().x;
  // With 330 available and a unit, the editor gets 330 - 96 - 8 = 226 and the unit field 84 after
  // a gap of 8. With 100 available the sum would be negative, so the editor keeps its least width
  // of 60.
  const float unit_width = shows_unit(row) ? 96.0f : 0.0f;
  const float editor_width = std::max(available - unit_width - 8, 60.0f);
  ImGui::PushID(static_cast<int>(index));
  // Index and symbol together make the id, so ImGui's state for a field does not pass to another
  // symbol that stands at the same place on another page. Both are popped at the end.
  ImGui::PushID(row.symbol.c_str(), row.symbol.c_str() + row.symbol.size());
  if (row.type == "choice" || row.type == "boolean") {
    const std::vector<std::string> options =
        row.type == "boolean" ? std::vector<std::string>{"true", "false"} : row.choices;
    // An empty value stands for the default in an optional row and for a choice still to be made
    // in a required one, which is therefore offered no default entry.
    const std::string shown = !row.value.empty() ? row.value : row.required ? "— choose —" : "— default —";
    // A copy, because choice_box writes row.value while it is still comparing the later options
    // with the current one.
    const std::string current = row.value;
    // Padding that brings the box to a height of 26: a font size of 14 gives 6 above and below.
    // Larger fonts keep at least 4, so the box grows instead.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6, std::max(4.0f, (26 - ImGui::GetFontSize()) / 2)));
    choice_box("##choice", editor_width, ui::cap_characters(shown, 200), !row.required, row.value.empty(), options,
               current, row.value);
    ImGui::PopStyleVar();
  } else {
    const std::string hint = field_hint(row);
    // Applies to the next widget, so it must stay directly before the value field. A choice row
    // takes no focus this way.
    if (focus && *focus == row.symbol) ImGui::SetKeyboardFocusHere();
    ui::text_field("##value", row.value, hint.c_str(), editor_width, 6, 4);
    // Leaving the field by a click or Tab also deactivates it; only together with Enter does it
    // ask for a computation. The check concerns the last item, so it must follow the field
    // directly.
    if (ImGui::IsItemDeactivated() && ui::enter_pressed()) actions.compute = true;
  }
  if (unit_width > 0) {
    ImGui::SameLine(0, 8);
    ui::text_field("##unit", row.unit_text, nullptr, unit_width - 12, 6, 4);
    if (ImGui::IsItemDeactivated() && ui::enter_pressed()) actions.compute = true;
    ui::hover_text("Unit (any unit of the same kind, e.g. " + row.declared_unit + ")");
  }
  ImGui::PopID();
  ImGui::PopID();
}

void input_row(FormRow& row, size_t index, Colour muted, Colour accent, const std::optional<std::string>& focus,
               FormActions& actions) {
  const ui::TextStyle symbol_style{"monospace", TextStyles::monospace, accent};
  const std::string meaning = row_meaning(row);
  ui::WrappedRow line;
  line.next(ui::text_width(row.symbol, symbol_style));
  ui::label_line(row.symbol, symbol_style);
  line.next(ui::text_width(meaning, ui::small()));
  ui::label(meaning, ui::small(muted));
  editor_line(row, index, focus, actions);
}

}  // namespace

void form_card(CapabilityPage& page, Colour muted, Colour accent, const std::optional<std::string>& focus,
               FormActions& actions) {
  CapabilityForm& form = page.form;
  ui::label("Compute", ui::bold(17));
  ui::label(form_instruction(form), ui::small(muted));
  ui::space(6);

  if (form.target_choice) {
    // The page's key in the id keeps the "Find" boxes of different capabilities apart.
    ImGui::PushID(page.key.c_str(), page.key.c_str() + page.key.size());
    ui::label_line("Find", ui::bold(TextStyles::body));
    ImGui::SameLine();
    std::string shown;
    if (form.target) {
      shown = *form.target;
      // A target that matches no row is shown by its bare symbol.
      for (const FormRow& r : form.rows)
        if (r.symbol == *form.target) shown = r.symbol + " — " + r.meaning;
    }
    ImGui::SetNextItemWidth(std::min(ImGui::GetContentRegionAvail().x - 8, 460.0f));
    if (ImGui::BeginCombo("##find", shown.c_str())) {
      int entry = 0;
      for (const FormRow& r : form.rows)
        if (ui::selectable_line(r.symbol + " — " + r.meaning, form.target && *form.target == r.symbol, ++entry))
          form.target = r.symbol;
      ImGui::EndCombo();
    }
    ImGui::PopID();
    ui::space(4);
  }

  // The target is what gets computed, so its row is not offered as input. Indices into form.rows
  // are kept, not places in the grid: with rows a, b, c and target b the list is 0, 2, and c keeps
  // index 2, and so its id, wherever it is drawn.
  std::vector<size_t> shown_rows;
  for (size_t i = 0; i < form.rows.size(); ++i)
    if (!form.target || form.rows[i].symbol != *form.target) shown_rows.push_back(i);
  const int per_row = ui::column_count(ImGui::GetContentRegionAvail().x, 330);
  for (size_t first = 0; first < shown_rows.size(); first += per_row) {
    ui::columns(per_row, [&](int c) {
      // The last line may be short: five rows at two per line leave its second cell empty.
      if (first + c >= shown_rows.size()) return;
      const size_t index = shown_rows[first + c];
      input_row(form.rows[index], index, muted, accent, focus, actions);
    });
    ui::space(4);
  }
  ui::space(6);

  ui::WrappedRow row;
  row.next(110);
  ui::ButtonStyle compute;
  compute.fill = IM_COL32(0xe0, 0x30, 0x6f, 0xff);  // the same in both themes
  compute.text_colour = IM_COL32(0xff, 0xff, 0xff, 0xff);
  compute.bold = true;
  compute.min_width = 110;
  compute.min_height = 30;
  // Enter in a field can still raise `compute` while this button is disabled; capability_page
  // passes it to compute_unless_computing.
  compute.enabled = !page.computing;
  if (ui::button("Compute", compute)) actions.compute = true;
  // The hint is wanted on the disabled button too, which ImGui does not report as hovered by
  // default.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ui::hover_text("Enter");
  row.next(80);
  ui::ButtonStyle reset;
  reset.min_width = 80;
  reset.min_height = 30;
  if (ui::button("Reset", reset)) actions.reset = true;
  ui::hover_text("Back to the worked example");
  if (page.computing) {
    const float h = 26;  // the interaction height
    row.next(h);
    ui::spinner(h, accent);
  }
  const char* note = "Runs on this computer, offline.";
  row.next(ui::text_width(note, ui::small()));
  ui::label_line(note, ui::small(muted));
}

}  // namespace vornik
