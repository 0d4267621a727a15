#pragma once
// What the reading card says on a page a question opened: how the question was read, and, once
// the form has been edited or computed by hand, which of its values were changed since, so that
// the card always describes the form and the answer under it.
#include <optional>
#include <string>

#include "app/app.h"

namespace vornik {

struct ReadingCardText {
  bool own = false;  // the page shows the reading's own capability, not another reading chosen
  // The reader's note on a reading it did not answer, until an answer computed from the form is on
  // the page; then `answered_from_form` says so in its place, after the values.
  std::optional<std::string> note;
  bool note_is_error = false;  // the note says the reading is incomplete
  std::optional<std::string> read_values;  // "Read from the question: ..."
  std::optional<std::string> answered_note;  // units an answered reading converted, values it formed
  std::optional<std::string> changed;      // "Changed in the form since: ..."
  std::optional<std::string> answered_from_form;
};

inline constexpr const char* kAnsweredFromFormNote =
    "The answer below is computed from the form as it was filled in, not from the question alone.";

// Whether a reading's capability is the one of `model_id` and `key`.
inline bool same_capability(const SearchResult& r, std::string_view model_id, std::string_view key) {
  return model_id == r.model_id && key == r.key;
}

// The card of the page's reading, or nothing when the page shows none: a card is shown only on the
// page a question's reading opened, of the reading's capability or one of its alternatives.
std::optional<ReadingCardText> reading_card_text(const App& app);

}  // namespace vornik
