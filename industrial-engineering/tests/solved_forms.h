#pragma once
// The documented questions the model solves, each with its documented inputs and its question's
// tokens: for the properties that rewrite a documented question and ask it again.
#include "ask/tokens.h"
#include "json/json.h"
#include "lib/model.h"

namespace ie::testing {

// Calls visit(form, inputs, text) for each solved documented question.
template <class Visit>
void for_each_solved_form(Visit&& visit) {
  for (const qz::json::Value& form : ie_model().forms) {
    const qz::json::Value* outcome = form.find("outcome");
    const qz::json::Value* inputs = form.find("inputs");
    const qz::json::Value* q = form.find("q");
    if (!outcome || !outcome->is_string() || outcome->text() != "SOLVED" || !inputs || !inputs->is_object() || !q ||
        !q->is_string())
      continue;
    visit(form, *inputs, qz::ask::tokenize_question_text(q->text()));
  }
}

}  // namespace ie::testing
