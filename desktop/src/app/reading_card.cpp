/*
 * Builds the text of the card above a capability page from the app's last reading and the form as
 * it stands now, changing neither. reading_card_text first decides whether the open page belongs
 * to that reading, then fills only the parts that have something to say. changed_values finds
 * edits by comparing a fresh form_entries snapshot with the one kept in page->read_into, so the
 * card follows the form each time it is built.
 */
#include "app/reading_card.h"

#include "search/read_in_full.h"

namespace vornik {

namespace {

bool has_unit(const FormRow& row) { return !row.declared_unit.empty() && row.declared_unit != "1"; }

// The form's values that differ from the ones the reading filled it with, as "symbol = value".
std::string changed_values(const CapabilityForm& form, const FormEntries& read) {
  const FormEntries now = form_entries(form);
  std::string out;
  auto add = [&](const std::string& item) { out += (out.empty() ? "" : ", ") + item; };
  // Rows are paired by position, so form_entries must list them in the order of form.rows. The
  // shorter list ends the walk.
  for (size_t i = 0; i < now.rows.size() && i < read.rows.size(); ++i) {
    if (now.rows[i] == read.rows[i]) continue;
    const FormRow& row = form.rows[i];
    const auto& [value, unit] = now.rows[i];
    if (value.empty()) add(row.symbol + " = (empty)");
    else add(row.symbol + " = " + value + (has_unit(row) && !unit.empty() ? " " + unit : ""));
  }
  // A target that was set and is now cleared adds nothing here.
  if (now.target != read.target && now.target) add("result to compute: " + *now.target);
  return out;
}

}  // namespace

std::optional<ReadingCardText> reading_card_text(const App& app) {
  const auto* held = std::get_if<std::unique_ptr<CapabilityPage>>(&app.page);
  const CapabilityPage* page = held ? held->get() : nullptr;
  if (!page || !app.last_reading || !app.routed_capability) return std::nullopt;
  const std::string_view model_id = page->model->id;
  if (!(*app.routed_capability == CapabilityRef{model_id, page->key})) return std::nullopt;
  const Reading& reading = *app.last_reading;
  ReadingCardText card;
  card.own = same_capability(reading.capability, model_id, page->key);
  bool known = card.own;
  // An alternative of the reading passes this check with own still false, so its card can carry
  // only the changed values, not the note or the values read.
  for (const SearchResult& a : reading.alternatives) known = known || same_capability(a, model_id, page->key);
  if (!known) return std::nullopt;

  if (card.own && !reading.has_answer) {
    // The reading computed nothing: an answer on its page was computed from the form by hand, and
    // what the reader said of the question no longer stands above it.
    if (page->answer) {
      card.answered_from_form = kAnsweredFromFormNote;
    } else if (const std::optional<ReadingNote> note = reading_note(reading)) {
      card.note = std::string(note->text);
      card.note_is_error = note->incomplete;
    }
  }
  if (card.own && !reading.inputs.empty()) {
    std::string values;
    for (const RoutedInput& in : reading.inputs) {
      if (!values.empty()) values += ", ";
      values += in.symbol + " = " + in.value;
      if (!in.unit.empty()) values += " " + in.unit;
    }
    card.read_values = "Read from the question: " + values + ".";
    if (const std::optional<std::string_view> note = answered_reading_note(reading))
      card.answered_note = std::string(*note);
  }
  if (page->read_into) {
    const std::string changed = changed_values(page->form, *page->read_into);
    if (!changed.empty()) card.changed = "Changed in the form since: " + changed + ".";
  }
  return card;
}

}  // namespace vornik
