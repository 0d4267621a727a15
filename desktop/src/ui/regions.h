#pragma once
// The regions of the window, each drawn from App once per frame.
#include <string_view>

#include "app/app.h"
#include "ask/ask.h"

namespace vornik {

// The top bar: product name, question box, "Ask", theme switch and "About".
void top_bar(App& app, UiContext& ui, Colour accent);
// The side panel: search box, result list or capability index.
void side_panel(App& app, UiContext& ui, const Palette& p);
// The central panel: failure card, then the page that `page` names.
inline constexpr const char* kCentralPanel = "##central-panel";
void central_panel(App& app, UiContext& ui, const Palette& p);
// Before the central panel begins, while Ask's reveal lasts: keeps the card answering the question
// in view. The page scrolled before the question, or a field focused for the reading asking to
// scroll itself into view, is overridden before the panel takes its scroll, so that no frame shows
// the page scrolled away from the card.
void keep_question_card_in_view(App& app);
// The About window's content.
void about_content(Colour muted, Colour accent);

// Pages and cards of the central panel.
void model_page(App& app, UiContext& ui, const Palette& p, std::string_view model_id);
void capability_page(App& app, UiContext& ui, const Palette& p);
struct FormActions {
  bool compute = false;
  bool reset = false;
};
void form_card(CapabilityPage& page, Colour muted, Colour accent, const std::optional<std::string>& focus,
               FormActions& actions);
// An answer `out_of_date` was computed from other inputs than the form holds now: it says so, and
// so does every value it copies.
void answer_card(const AnswerView& answer, const Palette& p, bool out_of_date);
inline constexpr const char* kOutOfDateHeading = "(out of date)";
inline constexpr const char* kOutOfDateNote =
    "The inputs have changed since this was computed. Press Compute for their answer.";
inline constexpr const char* kOutOfDateCopyNote = "(out of date: computed from earlier inputs)";
// Beside the value of the result the question asked for.
inline constexpr const char* kAskedRowNote = "Asked for";
void explanation_card(std::string_view explanation);
// The figures section; gives the width its cards give their pictures (a figure drawn for another
// width is shown stretched to its place until it is drawn again).
FigureColumn figures_section(const CapabilityPage& page, const Palette& p);

// The central column: its width and left margin for the available width.
float central_column_width(float available);
float central_left_margin(float available);

// Texts of the answer card.
std::string_view outcome_heading(std::string_view outcome);
std::string elapsed_text(double ms);
// "1,000,001"
std::string group_thousands(uint64_t n);

// The question box's hint: "Ask in words, e.g. " and one of the model's own example questions.
const std::string& question_box_hint();
// "Your question: " and the question trimmed, cut after the reader's limit of 2,000 characters
// (a longer question is refused anyway, and echoing it whole would make the page endless).
std::string question_echo(std::string_view question);
inline constexpr size_t kQuestionEchoLimit = qz::ask::kMaxQuestionChars;
// The lines of the echo a card shows at most.
inline constexpr size_t kQuestionEchoLines = 3;

}  // namespace vornik
