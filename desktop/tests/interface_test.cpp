// The interface's state machine without a window: opening pages, computing, applying results,
// theme switches, routed questions and start options, with worker threads held by a fake toolkit
// so that each test decides when (and whether) a worker runs.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/actions.h"
#include "app/theme.h"
#include "data/capability_form.h"
#include "data/model_index.h"
#include "ui/regions.h"
#include "ui/widgets.h"

using namespace vornik;

namespace {

class FakeUi final : public UiContext {
 public:
  void request_repaint() override { ++repaints; }
  std::shared_ptr<Texture> make_texture(const std::string&, const uint8_t*, uint32_t w, uint32_t h) override {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    return t;
  }
  bool start_thread(std::function<void()> body) override {
    if (!threads_start) return false;
    threads.push_back(std::move(body));
    return true;
  }
  // Runs the worker started n-th (0 first).
  void run(size_t n) { threads.at(n)(); }

  bool threads_start = true;
  int repaints = 0;
  std::vector<std::function<void()>> threads;
};

class Interface : public ::testing::Test {
 protected:
  void SetUp() override { ImGui::CreateContext(); }
  void TearDown() override {
    // Workers never run hold the interface context they report to: drop them with the test.
    ui->threads.clear();
    ImGui::DestroyContext();
  }

  std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();
  App app;
};

RenderedFigure figure(const char* slug) {
  auto picture = std::make_shared<FigurePicture>();
  picture->width = picture->height = 1;
  picture->rgba = {1, 2, 3, 4};
  return RenderedFigure{slug, "t", "c", "<svg/>", picture};
}

}  // namespace

TEST_F(Interface, OpeningWithComputeStartsOneComputationAndShowsItsAnswer) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->title, "Economic order quantity (EOQ)");
  EXPECT_EQ(page->topic, "Inventory");
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_TRUE(page->computing);
  ASSERT_EQ(ui->threads.size(), 1u);
  EXPECT_EQ(app.reveal_capability, (CapabilityRef{"industrial_engineering", "ie_eoq"}));
  EXPECT_TRUE(app.scroll_to_top);

  ui->run(0);
  EXPECT_EQ(ui->repaints, 1);
  drain_results(app, *ui);
  ASSERT_TRUE(page->answer);
  EXPECT_EQ(page->answer->outcome, "SOLVED");
  EXPECT_FALSE(page->computing);
  EXPECT_FALSE(page->figures.empty());
  EXPECT_TRUE(page->figures.front().texture);
}

TEST_F(Interface, OpeningIgnoresOtherModelsAndUnknownKeys) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", false);
  for (const char* model : {"Industrial_engineering", "industrial_engineering ", ""})
    open_capability(app, *ui, model, "ie_break_even", true);
  open_capability(app, *ui, "industrial_engineering", "ie_no_such_thing", true);
  ASSERT_NE(app.capability_page(), nullptr);
  EXPECT_EQ(app.capability_page()->key, "ie_eoq");
  EXPECT_EQ(app.request_counter, 0u);
  EXPECT_TRUE(ui->threads.empty());
}

TEST_F(Interface, OnlyTheLatestComputationIsApplied) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  start_compute(app, *ui);  // a second Compute while the first runs
  ASSERT_EQ(ui->threads.size(), 2u);
  ui->run(0);
  drain_results(app, *ui);
  EXPECT_FALSE(app.capability_page()->answer);
  EXPECT_TRUE(app.capability_page()->computing);
  ui->run(1);
  drain_results(app, *ui);
  EXPECT_TRUE(app.capability_page()->answer);
  EXPECT_FALSE(app.capability_page()->computing);
}

TEST_F(Interface, AResultOfThePreviousPageIsNeverShownOnANewlyOpenedOne) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  // A routed question opens another page without computing: the counter stays at 1.
  open_capability(app, *ui, "industrial_engineering", "ie_epq", false);
  EXPECT_EQ(app.request_counter, 1u);
  ui->run(0);
  drain_results(app, *ui);
  ASSERT_EQ(app.capability_page()->key, "ie_epq");
  EXPECT_FALSE(app.capability_page()->answer);
  EXPECT_TRUE(app.capability_page()->figures.empty());
  // Its own computation is applied.
  start_compute(app, *ui);
  ui->run(1);
  drain_results(app, *ui);
  EXPECT_TRUE(app.capability_page()->answer);
}

TEST_F(Interface, AResultArrivingOnTheHomePageIsDropped) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  app.page = HomePage{};
  ui->run(0);
  drain_results(app, *ui);
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", false);
  drain_results(app, *ui);
  EXPECT_FALSE(app.capability_page()->answer);
}

TEST_F(Interface, AComputationThatCannotStartShowsAnInternalError) {
  ui->threads_start = false;
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  CapabilityPage* page = app.capability_page();
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_FALSE(page->computing);
  ASSERT_TRUE(page->answer);
  EXPECT_EQ(page->answer->outcome, "INTERNAL_ERROR");
  EXPECT_EQ(outcome_heading(page->answer->outcome), "Not computed");
  // The next start that succeeds is applied normally.
  ui->threads_start = true;
  start_compute(app, *ui);
  ui->run(0);
  drain_results(app, *ui);
  EXPECT_EQ(page->answer->outcome, "SOLVED");
}

TEST_F(Interface, ThemeSwitchesReRenderOnlyFiguresOfTheOtherTheme) {
  switch_theme(app, *ui);  // home page: nothing to draw again
  EXPECT_TRUE(ui->threads.empty());
  app.dark = false;
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", false);
  switch_theme(app, *ui);  // a page without figures
  EXPECT_TRUE(ui->threads.empty());

  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);  // drawn in the dark theme
  ui->run(0);
  drain_results(app, *ui);
  CapabilityPage* page = app.capability_page();
  ASSERT_FALSE(page->figures.empty());
  EXPECT_TRUE(page->figures_dark);
  switch_theme(app, *ui);  // to light: the figures are dark
  ASSERT_EQ(ui->threads.size(), 2u);
  switch_theme(app, *ui);  // back to dark before the light figures arrive: no thread
  EXPECT_EQ(ui->threads.size(), 2u);
  ui->run(1);  // the light figures arrive while the theme is dark
  drain_results(app, *ui);
  EXPECT_FALSE(page->figures_dark);
  ASSERT_EQ(ui->threads.size(), 3u);  // drawn again in the current theme
  ui->run(2);
  drain_results(app, *ui);
  EXPECT_TRUE(page->figures_dark);
  EXPECT_EQ(ui->threads.size(), 3u);
}

TEST_F(Interface, AReRenderIsOfItsFiguresRequestAndLosesToANewerOne) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  ui->run(0);
  drain_results(app, *ui);
  CapabilityPage* page = app.capability_page();
  ASSERT_FALSE(page->figures.empty());
  FormRow& demand = page->form.rows[0];
  ASSERT_EQ(demand.symbol, "demand");

  // A refused computation, then the theme switched while it runs: the refusal arrives first and
  // the re-render of the earlier figures after it.
  demand.value = "many";
  start_compute(app, *ui);
  switch_theme(app, *ui);
  ASSERT_EQ(ui->threads.size(), 3u);
  ui->run(1);
  drain_results(app, *ui);
  ASSERT_TRUE(page->answer);
  EXPECT_NE(page->answer->outcome, "SOLVED");
  EXPECT_TRUE(page->figures.empty());
  ui->run(2);
  drain_results(app, *ui);
  EXPECT_TRUE(page->figures.empty());

  // Valid inputs: the figures of the previous inputs, drawn again, never replace the new ones.
  demand.value = "1200.0";
  start_compute(app, *ui);
  ui->run(3);
  drain_results(app, *ui);
  ASSERT_FALSE(page->figures.empty());
  demand.value = "2400.0";
  start_compute(app, *ui);
  switch_theme(app, *ui);  // re-renders the 1200 figures
  ASSERT_EQ(ui->threads.size(), 6u);
  ui->run(4);
  drain_results(app, *ui);  // the 2400 figures, drawn in the theme of before: a re-render follows
  ASSERT_FALSE(page->figures.empty());
  const std::string new_figure = page->figures.front().figure.svg;
  ASSERT_EQ(ui->threads.size(), 7u);
  ui->run(5);
  drain_results(app, *ui);
  EXPECT_EQ(page->figures.front().figure.svg, new_figure);
  ui->run(6);
  drain_results(app, *ui);
  EXPECT_EQ(page->figures.front().figure.svg, new_figure);
  EXPECT_EQ(page->figures_dark, app.dark);
}

TEST_F(Interface, AFiguresOnlyMessageKeepsTheAnswer) {
  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  ui->run(0);
  drain_results(app, *ui);
  const std::string outcome = app.capability_page()->answer->outcome;
  app.results_tx.send(FiguresOnly{{figure("x")}, app.request_counter, true});
  drain_results(app, *ui);
  EXPECT_EQ(app.capability_page()->figures.size(), 1u);
  EXPECT_EQ(app.capability_page()->answer->outcome, outcome);
  // A figures message of an older computation is dropped.
  app.results_tx.send(FiguresOnly{{figure("y"), figure("z")}, app.request_counter - 1, true});
  drain_results(app, *ui);
  EXPECT_EQ(app.capability_page()->figures.size(), 1u);
}

TEST_F(Interface, AReadingThatNeedsInputFillsTheFormAndFocusesTheFirstNeed) {
  RouteReading r;
  r.capability = search_result("industrial_engineering", "ie_eoq", "", "", 0);
  r.inputs = {{"demand", "1200.0", ""}};
  r.needs = {"holding_cost", "order_cost"};
  app.last_reading = r;
  apply_route(app, *ui, "industrial_engineering", "ie_eoq");
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(app.request_counter, 0u);
  EXPECT_FALSE(page->computing);
  EXPECT_EQ(page->form.rows[0].value, "1200.0");
  EXPECT_EQ(page->form.rows[1].value, "");  // emptied although the worked example had one
  EXPECT_EQ(page->form.rows[2].value, "");
  EXPECT_EQ(app.focus_input, "holding_cost");
  EXPECT_EQ(app.routed_capability, (CapabilityRef{"industrial_engineering", "ie_eoq"}));

  // A complete reading computes at once.
  r.has_answer = true;
  r.needs.clear();
  app.last_reading = r;
  app.focus_input.reset();
  apply_route(app, *ui, "industrial_engineering", "ie_eoq");
  EXPECT_EQ(app.request_counter, 1u);
  EXPECT_FALSE(app.focus_input);

  // Another reading that places no value computes its worked example.
  apply_route(app, *ui, "industrial_engineering", "ie_kanban_count");
  EXPECT_EQ(app.capability_page()->key, "ie_kanban_count");
  EXPECT_EQ(app.request_counter, 2u);
  EXPECT_EQ(app.capability_page()->form.rows[0].value, app.capability_page()->form.rows[0].example_value);
}

// A form a question filled holds what the question said, even where each value equals the worked
// example's: it never says it is prefilled with the worked example. Every capability, its reading
// placing the worked example's own values.
TEST_F(Interface, AFormAQuestionFilledNeverSaysItHoldsTheWorkedExample) {
  size_t forms = 0, wrong = 0;
  for (const IndexModel& m : model_index()) {
    for (const IndexTopic& t : m.topics) {
      for (const IndexCapability& c : t.caps) {
        const std::optional<CapabilityForm> built = build_form(c.key);
        ASSERT_TRUE(built) << c.key;
        RouteReading r;
        r.capability = search_result(m.id, c.key, "", "", 0);
        for (const FormRow& row : built->rows)
          if (!row.example_value.empty()) r.inputs.push_back({row.symbol, row.example_value, row.example_unit});
        r.outcome = "NEEDS_INPUT";
        app.last_reading = r;
        apply_route(app, *ui, m.id, c.key);
        const CapabilityPage* page = app.capability_page();
        ASSERT_NE(page, nullptr) << c.key;
        ++forms;
        if (form_instruction(page->form).find("prefilled with a worked example") != std::string::npos) {
          ++wrong;
          ADD_FAILURE() << c.key << ": a form filled by a question says \"" << form_instruction(page->form) << "\"";
        }
      }
    }
  }
  EXPECT_EQ(forms, 94u);
  EXPECT_EQ(wrong, 0u) << "of " << forms << " forms";
}

// What the window shows beside a page belongs to that page: a question asked clears the search
// that listed another capability, and a page opened from the search or the index clears the
// question box of the question asked before.
TEST_F(Interface, AskClearsTheSearchAndOpeningAPageClearsTheQuestion) {
  app.search_text = "economic order quantity";
  app.selected_result = 0;
  app.question = "Reorder point with demand rate = 40 per day, lead time = 5 days";
  submit_question(app, *ui);
  ASSERT_NE(app.capability_page(), nullptr);
  EXPECT_NE(app.capability_page()->key, "ie_eoq");
  EXPECT_EQ(app.search_text, "");
  EXPECT_EQ(app.selected_result, 0u);

  open_capability(app, *ui, "industrial_engineering", "ie_eoq", true);
  EXPECT_EQ(app.question, "");
  EXPECT_FALSE(app.last_reading);
}

TEST_F(Interface, TheQuestionBoxHintIsAQuestionTheReaderReadsWhole) {
  // Asked as typed, the hint's example opens its capability with every value it states and
  // computes at once.
  const std::string& hint = question_box_hint();
  const std::string prefix = "Ask in words, e.g. ";
  ASSERT_EQ(hint.substr(0, prefix.size()), prefix);
  app.question = hint.substr(prefix.size());
  EXPECT_EQ(app.question, "M/D/1 queue with lambda = 2, service rate = 3.");
  submit_question(app, *ui);
  EXPECT_FALSE(app.last_failure);
  ASSERT_TRUE(app.last_reading);
  EXPECT_EQ(app.last_reading->capability.key, "ie_md1_queue");
  EXPECT_TRUE(app.last_reading->has_answer);
  EXPECT_EQ(app.last_reading->outcome, "SOLVED");
  EXPECT_TRUE(app.last_reading->needs.empty());
  std::vector<std::pair<std::string, std::string>> read;
  for (const RoutedInput& in : app.last_reading->inputs) read.emplace_back(in.symbol, in.value);
  EXPECT_EQ(read, (std::vector<std::pair<std::string, std::string>>{{"arrival_rate", "2"}, {"service_rate", "3"}}));
  CapabilityPage* page = app.capability_page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->key, "ie_md1_queue");
  EXPECT_EQ(app.request_counter, 1u);
}

TEST_F(Interface, StartOptions) {
  struct Case {
    StartOptions options;
    const char* page;
  };
  const Case cases[] = {
      {{"industrial_engineering", {}, {}}, "model"},
      {{"industrial_engineering/", {}, {}}, "model"},
      {{"industrial_engineering/ie_eoq", {}, {}}, "ie_eoq"},
      {{"ie_eoq", {}, {}}, "home"},
      {{"industrial_engineering/ie_eoq/x", {}, {}}, "home"},
      {{"industrial_engineering/ie_eoq", {}, "   "}, "home"},  // the question wins, and is blank
  };
  for (const Case& c : cases) {
    App a = create_app(c.options, *ui);
    const char* page = std::holds_alternative<HomePage>(a.page)    ? "home"
                       : std::holds_alternative<ModelPage>(a.page) ? "model"
                                                                   : nullptr;
    EXPECT_STREQ(page ? page : a.capability_page()->key.c_str(), c.page);
    if (c.options.ask) {
      EXPECT_EQ(a.question, "   ");
    }
  }
  EXPECT_FALSE(create_app({{}, "light", {}}, *ui).dark);
  EXPECT_TRUE(create_app({{}, "dark", {}}, *ui).dark);
  EXPECT_TRUE(choose_theme("DARK", true));
  EXPECT_FALSE(choose_theme("DARK", false));
}

TEST(InterfaceTexts, CountsTimesHeadingsAndCaps) {
  EXPECT_EQ(group_thousands(0), "0");
  EXPECT_EQ(group_thousands(94), "94");
  EXPECT_EQ(group_thousands(1000), "1,000");
  EXPECT_EQ(group_thousands(1000001), "1,000,001");
  EXPECT_EQ(elapsed_text(0.25), "0.25 ms");
  EXPECT_EQ(elapsed_text(12.34), "12.3 ms");
  EXPECT_EQ(elapsed_text(250.4), "250 ms");
  EXPECT_EQ(outcome_heading("MISSING_INPUT"), "A value is missing");
  EXPECT_EQ(outcome_heading("NEEDS_INPUT"), "Not computed");
  EXPECT_EQ(outcome_heading("UNRECOGNIZED_FORMAT"), "Not understood");
  const std::string s1500(1500, 'x'), s1501(1501, 'x');
  EXPECT_EQ(ui::cap_characters(s1500, 1500), s1500);
  EXPECT_EQ(ui::cap_characters(s1501, 1500), s1500 + " …");
  // Characters, not bytes: "é" is one.
  EXPECT_EQ(ui::cap_characters("ééé", 2), "éé …");
}

TEST(InterfaceTexts, TheQuestionEchoStopsAtTheReadersLimit) {
  EXPECT_EQ(question_echo("  How many kanbans?\n"), "Your question: How many kanbans?");
  const std::string limit(kQuestionEchoLimit, 'q');
  EXPECT_EQ(question_echo(limit), "Your question: " + limit);
  EXPECT_EQ(question_echo(std::string(100000, 'q')), "Your question: " + limit + " …");
  // Cut between characters, never inside one: two-, three- and four-byte characters.
  for (const std::string ch : {"é", "€", "𝜆"}) {
    std::string within, over;
    for (size_t i = 0; i < kQuestionEchoLimit; ++i) within += ch;
    over = within + ch + "x";
    EXPECT_EQ(question_echo(over), "Your question: " + within + " …") << ch;
    EXPECT_EQ(question_echo("a" + over), "Your question: a" + within.substr(0, within.size() - ch.size()) + " …")
        << ch;
  }
}

TEST(InterfaceLayout, ColumnsAndTheCentralColumn) {
  EXPECT_EQ(ui::column_count(700, 330), 2);
  EXPECT_EQ(ui::column_count(990, 330), 3);
  EXPECT_EQ(ui::column_count(659, 330), 1);
  EXPECT_EQ(ui::column_count(5000, 360), 3);
  EXPECT_EQ(ui::column_count(1079, 360), 2);
  EXPECT_EQ(ui::column_count(100, 360), 1);
  EXPECT_EQ(central_column_width(2000), 1180);
  EXPECT_EQ(central_left_margin(2000), 410);
  EXPECT_EQ(central_column_width(500), 486);
  EXPECT_EQ(central_left_margin(500), 7);
}

TEST(InterfaceTheme, SelectionFillsArePremultipliedAccents) {
  auto same = [](Premultiplied p, unsigned r, unsigned g, unsigned b, unsigned a) {
    return p.r == r && p.g == g && p.b == b && p.a == a;
  };
  EXPECT_TRUE(same(scaled_accent(false, 0.25f), 56, 12, 28, 64));
  EXPECT_TRUE(same(scaled_accent(true, 0.45f), 115, 41, 66, 115));
  EXPECT_TRUE(same(scaled_accent(true, 0.22f), 56, 20, 32, 56));
  EXPECT_TRUE(same(scaled_accent(false, 0.1f), 22, 5, 11, 26));
  const Palette light = make_palette(false), dark = make_palette(true);
  EXPECT_EQ(light.accent, IM_COL32(0xe0, 0x30, 0x6f, 0xff));
  EXPECT_EQ(dark.background, IM_COL32(0x12, 0x11, 0x17, 0xff));
}

TEST_F(Interface, ThemeValuesInTheToolkitStyle) {
  apply_theme(false);
  const ImGuiStyle& s = ImGui::GetStyle();
  EXPECT_EQ(s.ItemSpacing.x, 8);
  EXPECT_EQ(s.ItemSpacing.y, 7);
  EXPECT_EQ(s.FramePadding.x, 10);
  EXPECT_EQ(s.FramePadding.y, 5);
  EXPECT_EQ(s.FrameRounding, 6);
  EXPECT_EQ(s.WindowRounding, 10);
  EXPECT_EQ(s.PopupRounding, 6);
  // The selection fill blends like premultiplied (56, 12, 28, 64).
  const ImU32 selection = ImGui::ColorConvertFloat4ToU32(s.Colors[ImGuiCol_TextSelectedBg]);
  EXPECT_EQ(selection >> IM_COL32_A_SHIFT & 0xff, 64u);
  EXPECT_NEAR((selection & 0xff) * 64 / 255.0, 56, 0.6);
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(s.Colors[ImGuiCol_FrameBg]), make_palette(false).input);
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(s.Colors[ImGuiCol_WindowBg]), make_palette(false).surface);
  EXPECT_EQ(widget_states().hovered_outline, IM_COL32(0x69, 0x69, 0x69, 0xff));
  apply_theme(true);
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(s.Colors[ImGuiCol_Button]), IM_COL32(0x3c, 0x3c, 0x3c, 0xff));
  EXPECT_EQ(widget_states().focused_outline, make_palette(true).accent);
}

// The answer to an asked question shows the result it asks for first, marked, and every other
// result after it; a question asking for the result solved for first keeps the capability's order.
TEST_F(Interface, TheResultAQuestionAsksForLeadsItsAnswer) {
  struct Case {
    const char* question;
    const char* key;
    const char* first;  // the row shown first
    size_t rows;
  };
  const Case cases[] = {
      {"Customers arrive at 10 an hour and a single clerk serves 12 an hour. How long does a customer spend in the "
       "system on average?",
       "ie_mm1_queue", "W", 6},
      {"Trucks arrive at 10 an hour and one dock crew unloads 12 an hour. How long does a truck wait in line on "
       "average?",
       "ie_mm1_queue", "Wq", 6},
      {"Three components in series with reliabilities 0.96, 0.985 and 0.99. What is the system unreliability?",
       "ie_series_reliability", "unreliability", 2},
      {"A product sells for $25, variable cost is $15 per unit and fixed costs are $40,000. What is the break-even "
       "revenue?",
       "ie_break_even", "break_even_revenue", 4},
      // Guard row: the result solved for first, asked for.
      {"Annual demand is 1200 units, each order costs $100 to place and holding costs $6 per unit per year. What is "
       "the economic order quantity?",
       "ie_eoq", "Q", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    show_route(app, *ui, route_question(c.question));
    CapabilityPage* page = app.capability_page();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->key, c.key);
    ASSERT_FALSE(ui->threads.empty());
    ui->run(ui->threads.size() - 1);
    drain_results(app, *ui);
    ASSERT_TRUE(page->answer);
    ASSERT_EQ(page->answer->rows.size(), c.rows);
    EXPECT_EQ(page->answer->rows[0].symbol, c.first);
    EXPECT_TRUE(page->answer->rows[0].asked);
    for (size_t i = 1; i < page->answer->rows.size(); ++i) EXPECT_FALSE(page->answer->rows[i].asked);
  }
}
