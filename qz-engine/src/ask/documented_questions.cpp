// The documented questions of the index: cores at once, a solved question's slots on first use.
#include "ask/documented_questions.h"

#include "ask/reader_index.h"

namespace qz::ask {

void DocumentedQuestions::add(const json::Value& form, size_t form_at) {
  const json::Value* q = form.is_object() ? form.find("q") : nullptr;
  if (!q || !q->is_string()) return;
  const json::Value* outcome = form.find("outcome");
  if (!outcome || !outcome->is_string() || outcome->text() != "SOLVED") {
    // Nothing else to read: the entry is its core and outcome.
    Item item;
    item.entry.tokens = core_tokens(tokenize_question_text(q->text()).tokens);
    // Sized to the tokens because match_documented_question indexes it at each unstated position.
    item.entry.exact.assign(item.entry.tokens.size(), false);
    if (outcome && outcome->is_string()) item.entry.outcome = outcome->text();
    item.form_at = form_at;
    items_.push_back(std::move(item));
    return;
  }
  const json::Value* key = form.find("key");
  const json::Value* inputs = form.find("inputs");
  // Forms left out here make item positions differ from form positions, hence form_at.
  if (!key || !key->is_string() || key->text().empty() || !inputs || !inputs->is_object()) return;
  Item item;
  item.core = core_tokens(tokenize_question_text(q->text()).tokens);
  item.form_at = form_at;
  // Held by pointer because a once_flag cannot be moved, while items move as the vector grows. The
  // flag stays set after reading, so core() keeps using item.core.
  item.slots_read = std::make_unique<std::once_flag>();
  items_.push_back(std::move(item));
}

// Concurrent first callers wait for one build. The returned pointer refers into items_, so a later
// add() may invalidate it.
const DocumentedEntry* DocumentedQuestions::entry(size_t i, const ModelPack& model, const ReaderIndex& index) const {
  Item& item = items_[i];
  if (item.slots_read)
    std::call_once(*item.slots_read, [&] {
      std::optional<DocumentedEntry> e =
          item.form_at < model.forms.size() ? build_documented_entry(model.forms[item.form_at], model, index)
                                            : std::nullopt;
      // A failed build is remembered: later calls return none without trying again.
      item.usable = e.has_value();
      if (e) item.entry = std::move(*e);
    });
  return item.usable ? &item.entry : nullptr;
}

// A cheap filter, looser than the full match: it ignores symbol words' case and accepts anything
// where the core has a number or group, leaving those checks to match_documented_question.
bool may_match_documented(const Tokens& core, const Tokens& question) {
  if (core.size() != question.size()) return false;
  for (size_t i = 0; i < core.size(); ++i) {
    const QuestionToken& e = core[i];
    if (e.is_number() || e.is_group()) continue;
    const QuestionToken& u = question[i];
    if (e.text != u.text && !(e.kind == u.kind && e.lower == u.lower)) return false;
  }
  return true;
}

}  // namespace qz::ask
