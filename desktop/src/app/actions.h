#pragma once
// The actions behind the interface's buttons, links and keys. All run on the UI thread and return
// at once; computing and re-rendering run on worker threads.
#include <string_view>

#include "app/app.h"
#include "app/command_line.h"

namespace vornik {

// Opens a fresh page of the capability, its form as the user last left it in this session, else
// its worked example; computes it when asked. The last question's reading or failure describes no
// page opened this way: their cards go.
void open_capability(App& app, UiContext& ui, std::string_view model_id, std::string_view key, bool compute_now);
// The same, keeping the last question's reading: for the page the reading is shown on, whose form
// starts from the worked example when not `with_kept_form` (the reading fills it).
void open_page(App& app, UiContext& ui, std::string_view model_id, std::string_view key, bool compute_now,
               bool with_kept_form);
// Shows another page; the form of a capability page it replaces is kept for its next opening.
void show_page(App& app, Page next);
// Forgets the last question, its reading and its failure, so that no card describes them any longer
// and the question box does not hold a question of another page.
void forget_question_cards(App& app);
// Starts a computation of the open capability page's form on a new worker thread.
void start_compute(App& app, UiContext& ui);
// What the Compute button, Enter and Ctrl+Enter do: start_compute, unless the page is computing
// already (one worker per page at a time, as the disabled button shows).
void compute_unless_computing(App& app, UiContext& ui);

// Has the question box's question read and acts on the reading.
void submit_question(App& app, UiContext& ui);
// Acts on a question's route: shows its failure, or opens the page of its reading; either card is
// scrolled into view over the next kRevealCardFrames frames.
void show_route(App& app, UiContext& ui, Route route);
inline constexpr int kRevealCardFrames = 4;
// Opens the page of a reading of the last question, filled with the values read.
void apply_route(App& app, UiContext& ui, std::string_view model_id, std::string_view key);

// Inverts the theme and re-renders the page's figures when they were drawn in the other one.
void switch_theme(App& app, UiContext& ui);
// Starts a re-render of the page's figures in the current theme, as a message of the request that
// made them: it is dropped when a newer request has been made meanwhile.
void start_rerender(App& app, UiContext& ui);
// Starts that re-render when a figure's picture was drawn for another width than the one it is
// shown at now (a window resized, the side panel dragged, another screen's scale), unless a
// computation or a re-render is under way: their figures are drawn for the width as it is then.
void fit_figures(App& app, UiContext& ui);

// Prepares the toolkit and builds the application state.
App create_app(StartOptions options, UiContext& ui);
// One frame: takes in the workers' results, handles the shortcuts, lays out the window.
void update(App& app, UiContext& ui);
// Applies the messages the workers have sent (the first step of a frame).
void drain_results(App& app, UiContext& ui);

}  // namespace vornik
