// Whole frames of the interface laid out without a window (Dear ImGui with a built font atlas and
// no renderer): every region in the states it can be in, with user and document texts that would
// misbehave as format strings or as widget identifiers.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/actions.h"
#include "drawn_text.h"
#include "headless_app.h"
#include "sync_ui.h"
#include "math/fonts.h"
#include "py/codepoints.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace interface_frame_test {

using namespace vornik;

namespace {

class Frames : public ::testing::Test, protected HeadlessSession {
 protected:
  // A frame in which Enter goes down, and one in which it comes up again.
  void press_enter() {
    ImGui::GetIO().KeyMap[ImGuiKey_Enter] = kEnterKey;
    key(kEnterKey);
  }
  static std::string drawn_text(const char* name) { return probe::drawn_text(name); }
  static std::string without_spaces(std::string_view s) { return probe::without_spaces(s); }
  static std::string central() { return drawn_text("##central-panel"); }
  // Clicks into the question box, selects its text with Ctrl+A and types `text` over it, then
  // clicks the empty page below: the question is typed, never asked.
  void type_into_question_box(const char* text) {
    ImGuiIO& io = ImGui::GetIO();
    click(ImVec2(400, 20));
    io.KeyMap[ImGuiKey_A] = kAKey;
    key(kAKey, true);
    io.AddInputCharactersUTF8(text);
    frame();
    click(ImVec2(io.DisplaySize.x - 30, io.DisplaySize.y - 10));
  }
  // The search panel's scrolling list.
  static ImGuiWindow* side_list() {
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (std::string_view(w->Name).find("##side-list") != std::string_view::npos) return w;
    return nullptr;
  }

  static constexpr int kEnterKey = 257;  // GLFW's number for Enter
  static constexpr int kAKey = 65;       // GLFW's number for A
  static constexpr int kEscapeKey = 256;  // GLFW's number for Escape
};

const char* kTricky = "100% of %s %n %d ##hidden ###id";

}  // namespace

TEST_F(Frames, EveryPageDraws) {
  EXPECT_GT(frame(), 1000);  // the home page: the model overview
  app->page = ModelPage{};
  EXPECT_GT(frame(), 1000);
  app->about_open = true;
  frame();
  EXPECT_TRUE(app->about_open);
  open_capability(*app, *ui, "industrial_engineering", "ie_eoq", true);
  for (int i = 0; i < 3; ++i) frame();  // the result arrives and is drawn
  ASSERT_TRUE(app->capability_page()->answer);
  EXPECT_EQ(app->capability_page()->answer->outcome, "SOLVED");
  EXPECT_GT(frame(), 3000);
  EXPECT_EQ(app->request_counter, 1u);  // drawing a page computes nothing by itself
}

TEST_F(Frames, TextsAreNeverFormatsOrIdentifiers) {
  app->question = kTricky;
  app->search_text = kTricky;
  app->last_failure = Failure{kTricky, kTricky, {search_result("industrial_engineering", "ie_eoq", "", "", 0)}};
  frame();
  open_capability(*app, *ui, "industrial_engineering", "ie_eoq", true);
  frame();
  CapabilityPage* page = app->capability_page();
  page->answer->message = kTricky;
  page->answer->rows.push_back({kTricky, kTricky, std::string(5000, '9'), std::string(100000, '9'), kTricky});
  page->answer->assumptions.push_back(kTricky);
  page->form.rows[0].value = kTricky;
  page->form.rows[0].meaning = kTricky;
  page->title = kTricky;
  page->topic = kTricky;
  EXPECT_GT(frame(), 3000);
  // A label shows its "##" part: it is as wide as the whole text.
  ImGui::NewFrame();
  ImGui::Begin("probe");
  EXPECT_GT(ui::text_width("ab##cd"), ui::text_width("ab") * 2);
  ImGui::End();
  ImGui::EndFrame();
}

TEST_F(Frames, ShortcutsTakenAtTheKeyCallbacks) {
  // Ctrl+Enter on the home page does nothing; on a capability page several presses compute once.
  ui->ctrl_enter_presses = 3;
  frame();
  EXPECT_EQ(app->request_counter, 0u);
  open_capability(*app, *ui, "industrial_engineering", "ie_eoq", false);
  ui->ctrl_enter_presses = 3;
  frame();
  EXPECT_EQ(app->request_counter, 1u);
  EXPECT_EQ(ui->ctrl_enter_presses, 0);
  // Ctrl+K hands the keyboard focus to the search box.
  ui->ctrl_k_presses = 1;
  frame();
  EXPECT_FALSE(app->focus_search);
  frame();
  EXPECT_TRUE(ImGui::IsAnyItemActive());
}

TEST_F(Frames, AHugeQuestionIsEchoedInAFewLines) {
  // Echoed whole, a 100 KB question would make the page some 600 lines longer, and even cut at
  // the reader's 2,000 characters it would push the card's reason for refusing it out of a small
  // window; the echo takes at most its few lines.
  auto page_height_with = [&](std::string question) {
    app->question = std::move(question);
    submit_question(*app, *ui);
    EXPECT_TRUE(app->last_failure);
    frame();
    frame();  // the content size of a frame is known at the next
    float tallest = 0;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) tallest = std::max(tallest, w->ContentSize.y);
    return tallest;
  };
  const float short_question = page_height_with("zzzz qqqq");
  std::string huge;
  while (huge.size() < 100000) huge += "wwww ";  // lines break only at spaces
  const float huge_question = page_height_with(huge);
  const float line = TextStyles::body + ImGui::GetStyle().ItemSpacing.y;
  EXPECT_GT(huge_question, short_question + line);
  EXPECT_LE(huge_question, short_question + line * (kQuestionEchoLines - 1) + 1);
}

TEST_F(Frames, AFormulaTooWideForTheWindowScrollsSideways) {
  // The strips that scroll a formula line sideways, and how far each scrolls.
  auto scrolling_strips = [&] {
    std::vector<float> reach;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (w->Active && std::string_view(w->Name).find("##wide") != std::string_view::npos && w->ScrollbarX)
        reach.push_back(w->ScrollMax.x);
    return reach;
  };
  open_capability(*app, *ui, "industrial_engineering", "ie_ewma_limits", false);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_TRUE(scrolling_strips().empty());  // the formula fits the usual window
  // The narrowest window leaves the formula less room than its smallest size needs: its line
  // scrolls, by as much as is hidden.
  ImGui::GetIO().DisplaySize = ImVec2(760, 860);
  for (int i = 0; i < 3; ++i) frame();
  const std::vector<float> reach = scrolling_strips();
  ASSERT_EQ(reach.size(), 1u);
  EXPECT_GT(reach[0], 10.0f);
}

TEST(HoverText, HugeValuesAreCut) {
  const std::string huge(100000, '7');
  const std::string shown = ui::cap_characters(huge, ui::kHoverTextLimit);
  EXPECT_EQ(shown.size(), ui::kHoverTextLimit + std::string(" …").size());
}

TEST_F(Frames, FiguresAreDrawnPixelForPixelAtTheSizeTheyAreShownAndAgainWhenItChanges) {
  // Opened before any frame: the figures are drawn at scale 2 first, and again for their column.
  open_capability(*app, *ui, "industrial_engineering", "ie_eoq", true);
  struct Screen {
    float width, height, pixels_per_point;
  };
  // The window as it opens, narrower (one column), on a screen of two pixels a point, wider than
  // the figures' widest, and back.
  for (const Screen& s : {Screen{1320, 860, 1}, Screen{800, 600, 1}, Screen{800, 600, 2}, Screen{1900, 1000, 1},
                          Screen{1320, 860, 1}}) {
    SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height << " at " << s.pixels_per_point);
    resize(s.width, s.height);
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(s.pixels_per_point, s.pixels_per_point);
    frames(3);
    const CapabilityPage& page = *app->capability_page();
    ASSERT_EQ(page.figures.size(), 2u);
    for (const FigureTexture& f : page.figures) {
      ASSERT_TRUE(f.texture);
      // Each pixel of the picture is one pixel of the screen, from a pixel's corner.
      const float x = f.shown_at.x * s.pixels_per_point, y = f.shown_at.y * s.pixels_per_point;
      EXPECT_EQ(f.shown_at.width * s.pixels_per_point, static_cast<float>(f.texture->width));
      EXPECT_EQ(f.shown_at.height * s.pixels_per_point, static_cast<float>(f.texture->height));
      EXPECT_EQ(x, std::round(x));
      EXPECT_EQ(y, std::round(y));
      EXPECT_LE(f.shown_at.width, kMostPointsPerUnit * 520);
    }
    // Re-rendered pictures replace the ones before: only the figures' own textures are alive.
    EXPECT_EQ(*ui->textures, 2);
    EXPECT_FALSE(app->capability_page()->computing);
  }
}

TEST_F(Frames, NoWayOfComputingStartsASecondWorker) {
  ui->hold = true;
  open_capability(*app, *ui, "industrial_engineering", "ie_eoq", true);
  frame();
  ASSERT_EQ(ui->held.size(), 1u);
  ASSERT_TRUE(app->capability_page()->computing);
  press_enter();  // no field has the focus
  ui->ctrl_enter_presses = 2;
  frame();
  // Enter in a form field.
  app->focus_input = "demand";
  frame();
  frame();
  ASSERT_TRUE(ImGui::IsAnyItemActive());
  press_enter();
  EXPECT_FALSE(ImGui::IsAnyItemActive());
  EXPECT_EQ(ui->held.size(), 1u);
  EXPECT_EQ(app->request_counter, 1u);
  // Once the answer is in, Enter computes again.
  ui->held[0]();
  frame();
  EXPECT_FALSE(app->capability_page()->computing);
  press_enter();
  EXPECT_EQ(ui->held.size(), 2u);
  EXPECT_EQ(app->request_counter, 2u);
  ui->held.clear();
}

TEST_F(Frames, TheResultListScrollsFreelyBetweenMovesOfTheHighlight) {
  app->search_text = "cost";
  frame();
  frame();
  ImGuiWindow* list = side_list();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->ScrollMax.y, 0.0f);  // more results than the list shows
  // Moving the highlight far down brings it into view.
  app->selected_result = 15;
  frame();
  frame();
  const float at_highlight = list->Scroll.y;
  EXPECT_GT(at_highlight, 0.0f);
  // The mouse wheel over the list scrolls back to the top, and the list stays there.
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(list->Pos.x + 20, list->Pos.y + 20);
  frame();
  io.MouseWheel = 40.0f;
  frame();
  io.MouseWheel = 0.0f;
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(list->Scroll.y, 0.0f);
  // The next move of the highlight is followed again.
  app->selected_result = 16;
  frame();
  frame();
  EXPECT_GE(list->Scroll.y, at_highlight);
}

namespace {

size_t occurrences(std::string_view text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(Frames, TheCardsEchoTheQuestionAskedNotTheTextTypedSince) {
  const std::string asked = "EOQ orders per year with demand 1200, order cost 100, holding cost 6";
  const std::string echo = without_spaces("Your question: " + asked);
  app->question = asked;
  submit_question(*app, *ui);
  frame();
  frame();
  EXPECT_EQ(occurrences(central(), echo), 1u) << central();
  EXPECT_EQ(occurrences(central(), "Readfromthequestion:demand=1200,order_cost=100,holding_cost=6."), 1u);

  const char* typed = "ABC analysis with values 90000, 15000, 5000";
  type_into_question_box(typed);
  EXPECT_EQ(app->question, typed);  // the box holds the new text, not asked
  ASSERT_TRUE(app->last_reading);
  EXPECT_EQ(app->capability_page()->key, "ie_eoq");
  frame();
  EXPECT_EQ(occurrences(central(), echo), 1u) << central();
  EXPECT_EQ(occurrences(central(), "Yourquestion:ABC"), 0u);

  // "Or read as", after typing: the same question's reading, on another capability's page. The
  // question asks for a cost, so it is read as the cost of an order quantity, with the EOQ offered.
  const std::string second = "Annual cost with demand 1200, order cost 100, holding cost 6";
  app->question = second;
  submit_question(*app, *ui);
  type_into_question_box(typed);
  ASSERT_TRUE(app->last_reading);
  apply_route(*app, *ui, "industrial_engineering", "ie_eoq");
  frame();
  frame();
  EXPECT_EQ(occurrences(central(), "(yourchoice)"), 1u) << central();
  EXPECT_EQ(occurrences(central(), without_spaces("Your question: " + second)), 1u);
  EXPECT_EQ(occurrences(central(), "Yourquestion:ABC"), 0u);

  // A question not read, and another typed after it.
  app->question = "zzzz qqqq wibble";
  submit_question(*app, *ui);
  type_into_question_box("EOQ with demand 1200");
  frame();
  EXPECT_EQ(occurrences(central(), "Notread"), 1u) << central();
  EXPECT_EQ(occurrences(central(), "Yourquestion:zzzzqqqqwibble"), 1u);
  EXPECT_EQ(occurrences(central(), "Yourquestion:EOQ"), 0u);
}

TEST_F(Frames, TheQuestionsCardsGoWhenAnotherPageOpens) {
  // Each way to another page: a search result, the overview link, the product's name (home).
  enum class Way { SearchResult, Overview, Home };
  for (const Way way : {Way::SearchResult, Way::Overview, Way::Home}) {
    for (const char* question : {"zzzz qqqq wibble", "EOQ with demand 1200, order cost 100, holding cost 6"}) {
      app->search_text.clear();
      app->question = question;
      submit_question(*app, *ui);
      frame();
      frame();
      ASSERT_EQ(occurrences(central(), "Yourquestion:"), 1u) << question;
      ImGuiWindow* list = side_list();
      ASSERT_NE(list, nullptr);
      if (way == Way::SearchResult) {
        app->search_text = "kanban";
        frame();
        frame();
        click(ImVec2(list->Pos.x + 30, list->Pos.y + 12));
        ASSERT_NE(app->capability_page(), nullptr);
        EXPECT_EQ(app->capability_page()->key, "ie_kanban_count");
      } else if (way == Way::Overview) {
        click(ImVec2(list->Pos.x + 20, list->Pos.y + 8));
        EXPECT_TRUE(std::holds_alternative<ModelPage>(app->page));
      } else {
        click(ImVec2(30, 20));
        EXPECT_TRUE(std::holds_alternative<HomePage>(app->page));
      }
      EXPECT_FALSE(app->last_failure) << question;
      EXPECT_FALSE(app->last_reading) << question;
      frame();
      EXPECT_EQ(occurrences(central(), "Yourquestion:"), 0u) << question << "\n" << central();
      EXPECT_EQ(occurrences(central(), "Notread"), 0u);
    }
  }
}

// The question box's hint is drawn whole, within the box's margins, at every width of the
// window: its example where the example fits, else the words alone, never cut in the box.
TEST_F(Frames, TheQuestionBoxHintIsDrawnWholeWithinTheBox) {
  ImGuiIO& io = ImGui::GetIO();
  const std::string whole = without_spaces(question_box_hint());
  const std::string words = without_spaces("Ask in words");
  for (const float width : {760.0f, 780.0f, 800.0f, 900.0f, 1320.0f}) {
    io.DisplaySize = ImVec2(width, 600);
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    frame();
    frame();
    const std::string top = drawn_text("##top-panel");
    const size_t at = top.find(words);
    ASSERT_NE(at, std::string::npos) << width << ": " << top;
    // What follows the words up to the next thing drawn (the box's edge, the Ask button).
    const std::string hint = top.substr(at, top.find('|', at) - at);
    EXPECT_TRUE(hint == whole || hint == words) << width << ": the box shows '" << hint << "'";
  }
  io.DisplaySize = ImVec2(1320, 860);
}

TEST_F(Frames, CutSideTitlesEndInAnEllipsisAndShowWholeOnHover) {
  const std::string cut_title = without_spaces("Newsvendor order quantity (discrete demand table)");
  const std::string whole_title = without_spaces("Economic order quantity (EOQ)");
  ImGuiIO& io = ImGui::GetIO();
  for (const bool dark : {false, true}) {
    app->dark = dark;
    io.DisplaySize = ImVec2(760, 860);  // the narrowest window
    open_capability(*app, *ui, "industrial_engineering", "ie_newsvendor_discrete", false);
    io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
    frame();
    frame();
    ASSERT_NE(side_list(), nullptr);
    const std::string side = drawn_text(side_list()->Name);
    // The selected line's title, cut: a start of it, then "…".
    EXPECT_EQ(occurrences(side, cut_title), 0u) << side;
    const size_t at = side.find("Newsvendororderquantity(discrete");
    ASSERT_NE(at, std::string::npos) << side;
    const size_t ellipsis = side.find("…", at);
    ASSERT_NE(ellipsis, std::string::npos) << side;
    EXPECT_TRUE(cut_title.starts_with(side.substr(at, ellipsis - at))) << side;
    EXPECT_EQ(occurrences(side, whole_title), 1u);
    // Whether `title` is drawn cut: a start of it, at least half of it, followed by "…".
    const auto drawn_cut = [&](const std::string& title) {
      for (size_t n = title.size() - 1; n >= title.size() / 2; --n)
        if (side.find(title.substr(0, n) + "…") != std::string::npos) return true;
      return false;
    };
    // Hovering each row of the list in turn: the cut title shows whole, a whole one shows nothing.
    ImGuiWindow* list = side_list();
    ASSERT_NE(list, nullptr);
    int rows_showing_whole = 0;
    for (float y = list->Pos.y + 2; y < list->Pos.y + list->Size.y; y += 5) {
      io.MousePos = ImVec2(list->Pos.x + 60, y);
      frame();
      const std::string tip = drawn_text("##Tooltip_00");
      if (tip.empty()) continue;
      EXPECT_TRUE(drawn_cut(tip)) << tip;  // only a cut title has a hover text
      EXPECT_EQ(occurrences(side, tip), 0u) << tip;
      rows_showing_whole += tip == cut_title;
    }
    EXPECT_GE(rows_showing_whole, 2) << dark;  // a row is some 20 points high
    EXPECT_LE(rows_showing_whole, 5) << dark;
  }
}

TEST_F(Frames, AFittedTextIsTheLongestStartOfWholeWordsThatFitsWithItsEllipsis) {
  ImGui::NewFrame();
  ImFont* font = ui::font_of("proportional");
  const auto measure = [&](std::string_view t) {
    return font->CalcTextSizeA(13.5f, FLT_MAX, 0.0f, t.data(), t.data() + t.size()).x;
  };
  std::vector<std::string> texts;
  for (const IndexModel& m : model_index())
    for (const IndexTopic& t : m.topics)
      for (const IndexCapability& c : t.caps) texts.push_back(c.title);
  // Two-, three- and four-byte characters, and white space before a cut.
  texts.push_back("Größe – λ μ σ ≤ 𝜆 x   Überlauf ÄÖÜ €€€");
  const float ellipsis = measure("…");
  for (const std::string& text : texts) {
    const float whole = measure(text);
    EXPECT_EQ(ui::fit_with_ellipsis(text, whole, measure), text);
    EXPECT_EQ(ui::fit_with_ellipsis(text, ellipsis - 0.01f, measure), "");
    EXPECT_EQ(ui::fit_with_ellipsis(text, ellipsis, measure), "…");
    for (float width = ellipsis; width < whole; width += 1.5f) {
      const std::string fitted = ui::fit_with_ellipsis(text, width, measure);
      ASSERT_TRUE(fitted.ends_with("…")) << text << " " << width;
      const std::string start = fitted.substr(0, fitted.size() - std::string("…").size());
      EXPECT_LE(measure(fitted), width) << fitted;
      EXPECT_EQ(text.compare(0, start.size(), start), 0) << fitted;
      // Cut between characters: the rest of the text starts with a lead byte.
      ASSERT_LT(start.size(), text.size());
      EXPECT_NE(static_cast<unsigned char>(text[start.size()]) & 0xC0, 0x80) << fitted;
      EXPECT_FALSE(start.ends_with(" ")) << fitted;
      // Whole words when the first fits, and then the longest: one more word no longer fits.
      const size_t first_word = std::min(text.find(' '), text.size());
      if (measure(text.substr(0, first_word) + "…") <= width) {
        EXPECT_EQ(text[start.size()], ' ') << "cut inside a word: " << fitted;
        size_t next = start.size();
        while (next < text.size() && text[next] == ' ') ++next;
        next = std::min(text.find(' ', next), text.size());
        if (next < text.size()) {
          EXPECT_GT(measure(text.substr(0, next) + "…"), width) << fitted;
        }
        continue;
      }
      // Else the longest start: one more character no longer fits.
      size_t next = start.size();
      do {
        ++next;
      } while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80);
      if (next < text.size()) {
        EXPECT_GT(measure(text.substr(0, next) + "…"), width) << fitted;
      }
    }
  }
  ImGui::EndFrame();
}

// Escape closes the About window, whatever has the focus; it opens again with its button.
TEST_F(Frames, EscapeClosesAbout) {
  ImGui::GetIO().KeyMap[ImGuiKey_Escape] = kEscapeKey;
  for (const bool on_a_page : {false, true}) {
    if (on_a_page) open_capability(*app, *ui, "industrial_engineering", "ie_eoq", true);
    app->about_open = true;
    frames(2);
    ASSERT_NE(drawn_text("###about").find("Version"), std::string::npos);
    key(kEscapeKey);
    EXPECT_FALSE(app->about_open) << (on_a_page ? "on a capability page" : "on the home page");
    frames(2);
    EXPECT_EQ(drawn_text("###about"), "");
  }
}

// The About window points nowhere the user cannot go: no web site or contact that the README
// (which it sends the user to) does not hold.
TEST_F(Frames, AboutSaysOnlyWhatIsSo) {
  app->about_open = true;
  frames(2);
  std::string about;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (std::string_view(w->Name).find("###about") != std::string_view::npos && w->WasActive)
      about += probe::drawn_text(w->Name);
  ASSERT_NE(about.find("Version1.2.0"), std::string::npos) << about;
  for (const char* claim : {"Website", "website", "contact", "Contact", "e-mail", "http"})
    EXPECT_EQ(about.find(claim), std::string::npos) << claim << " in: " << about;
}

namespace {
// The positions and colours of everything the next three frames draw (the last of them).
std::vector<float> drawn_after_three_frames(App& app, UiContext& ui) {
  for (int i = 0; i < 3; ++i) {
    ImGui::NewFrame();
    update(app, ui);
    ImGui::Render();
  }
  std::vector<float> drawn;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (int n = 0; n < data.CmdListsCount; ++n)
    for (const ImDrawVert& v : data.CmdLists[n]->VtxBuffer)
      drawn.insert(drawn.end(), {v.pos.x, v.pos.y, static_cast<float>(v.col)});
  return drawn;
}
}  // namespace

// A start that shows no capability's page (the overview, the model's page, a question not read)
// draws its first frames before the monospace and formula families are in the font atlas; it
// draws the same without them as with them. A capability's page, which typesets formulas and
// symbols from its first frame, has every family from the start.
TEST(FirstPage, PagesOtherThanACapabilitysDrawWithTheProportionalAndBoldFamiliesAlone) {
  auto ui = std::make_shared<SyncUi>();
  const struct {
    const char* what;
    StartOptions start;
  } starts[] = {
      {"the overview", {{}, "light", {}}},
      {"the model's page", {"industrial_engineering", "dark", {}}},
      {"a question not read", {{}, "light", "how tall is the tower of the town hall"}},
  };
  for (const auto& [what, start] : starts) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1320, 860);
    io.DeltaTime = 1.0f / 60;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    {
      App app = create_app(start, *ui);
      EXPECT_EQ(app.capability_page(), nullptr) << what;
      for (const char* family : {"proportional", "bold"})
        EXPECT_NE(find_font_family(*io.Fonts, family), nullptr) << what << ": " << family;
      for (const char* family : {"monospace", "math", "math-it", "math-bf"})
        EXPECT_EQ(find_font_family(*io.Fonts, family), nullptr) << what << ": " << family;
      io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
      const std::vector<float> first = drawn_after_three_frames(app, *ui);
      EXPECT_GT(first.size(), 3000u) << what;
      install_fonts(*io.Fonts);
      io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
      ASSERT_NE(find_font_family(*io.Fonts, "monospace"), nullptr);
      EXPECT_EQ(drawn_after_three_frames(app, *ui), first) << what;
    }
    ImGui::DestroyContext();
  }
  ImGui::CreateContext();
  {
    App app = create_app({"industrial_engineering/ie_eoq", "light", {}}, *ui);
    for (const char* family : {"monospace", "math", "math-it", "math-bf"})
      EXPECT_NE(find_font_family(*ImGui::GetIO().Fonts, family), nullptr) << family;
  }
  ImGui::DestroyContext();
}

}  // namespace interface_frame_test
