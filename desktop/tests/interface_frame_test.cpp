// Whole frames of the interface laid out without a window (Dear ImGui with a built font atlas and
// no renderer): every region in the states it can be in, with user and document texts that would
// misbehave as format strings or as widget identifiers.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

#include "app/actions.h"
#include "sync_ui.h"
#include "math/fonts.h"
#include "ui/regions.h"
#include "ui/widgets.h"

using namespace vornik;

namespace {

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1320, 860);
    io.DeltaTime = 1.0f / 60;
    app = std::make_unique<App>(create_app({{}, "light", {}}, *ui));
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  void TearDown() override {
    app.reset();
    ImGui::DestroyContext();
  }
  // Lays out a frame; gives the number of vertices drawn.
  int frame() {
    ImGui::NewFrame();
    update(*app, *ui);
    ImGui::Render();
    return ImGui::GetDrawData()->TotalVtxCount;
  }
  // A frame in which Enter goes down, and one in which it comes up again.
  void press_enter() {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_Enter] = kEnterKey;
    io.KeysDown[kEnterKey] = true;
    frame();
    io.KeysDown[kEnterKey] = false;
    frame();
  }
  // The search panel's scrolling list.
  static ImGuiWindow* side_list() {
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (std::string_view(w->Name).find("##side-list") != std::string_view::npos) return w;
    return nullptr;
  }

  static constexpr int kEnterKey = 257;  // GLFW's number for Enter

  std::shared_ptr<SyncUi> ui = std::make_shared<SyncUi>();
  std::unique_ptr<App> app;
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

TEST_F(Frames, AHugeQuestionIsEchoedOnlyUpToTheReadersLimit) {
  // Echoed whole, a 100 KB question would make the page some 600 lines longer; cut at the
  // reader's 2,000 characters it adds a dozen.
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
  const float huge_question = page_height_with(std::string(100000, 'w'));
  EXPECT_GT(huge_question, short_question + 100);
  EXPECT_LT(huge_question, short_question + 600);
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
