// What the window shows is current or says it is not, and the response to Ask is where the user
// looks: checked with the user's own input (keys typed into the fields, Enter, Ctrl+Enter, clicks
// on what the window drew) over generated edits of every capability, generated searches that
// leave a page and come back to it, and questions asked at a middle and a small window.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/actions.h"
#include "drawn_text.h"
#include "headless_app.h"
#include "lib/excerpt.h"
#include "lib/reader.h"
#include "lib/unicode.h"
#include "common/sanitizers.h"
#include "py/codepoints.h"
#include "sync_ui.h"
#include "ui/regions.h"

using namespace vornik;

namespace {

// GLFW's numbers of the keys used.
constexpr int kEnterKey = 257, kAKey = 65, kBackspaceKey = 259;

const qz::ModelPack& model() { return BUILTIN_MODELS[0].model(); }

std::vector<std::string> capability_keys() {
  std::vector<std::string> keys;
  for (const qz::ProcedureRecord& p : model().procedures) keys.push_back(p.key);
  return keys;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Where a text was drawn: the middle of its glyphs as one window drew them in the last frame.
std::optional<ImVec2> drawn_at(const ImGuiWindow* window, std::string_view wanted) {
  if (!window || !window->WasActive) return std::nullopt;
  const probe::AtlasGlyphs& glyphs = probe::atlas_glyphs();
  const ImVector<ImDrawVert>& v = window->DrawList->VtxBuffer;
  std::string text;
  std::vector<ImVec2> at;  // the middle of the glyph each byte of `text` belongs to
  for (int i = 0; i + 3 < v.Size;) {
    const ImFontGlyph* g = glyphs.at(v[i].uv.x, v[i].uv.y);
    if (g && v[i + 2].uv.x == g->U1 && v[i + 2].uv.y == g->V1) {
      const size_t before = text.size();
      qz::utf8_append(text, g->Codepoint);
      const ImVec2 mid((v[i].pos.x + v[i + 2].pos.x) / 2, (v[i].pos.y + v[i + 2].pos.y) / 2);
      at.insert(at.end(), text.size() - before, mid);
      i += 4;
    } else {
      if (!text.empty() && text.back() != '|') text += '|', at.push_back(ImVec2());
      ++i;
    }
  }
  const std::string want = probe::without_spaces(wanted);
  const size_t found = text.find(want);
  if (found == std::string::npos) return std::nullopt;
  // The middle between the first and the last glyph of the match ("|" marks no glyph).
  size_t first = found, last = found + want.size() - 1;
  while (first < last && text[first] == '|') ++first;
  while (last > first && text[last] == '|') --last;
  return ImVec2((at[first].x + at[last].x) / 2, (at[first].y + at[last].y) / 2);
}

// The "Copy" button as drawn: the descenders of its "py" reach below the small button's clip
// rectangle, so their glyphs are drawn cut and read back as something else.
constexpr const char* kCopy = "|Co|";

class Session : public ::testing::Test, protected HeadlessSession {
 protected:
  void SetUp() override {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_Enter] = kEnterKey;
    io.KeyMap[ImGuiKey_A] = kAKey;
    io.KeyMap[ImGuiKey_Backspace] = kBackspaceKey;
    frames(3);  // the window's regions laid out once, as a user first sees them
  }
  // Selects what the focused field holds and types `text` over it (deletes it for no text).
  void type_over(const std::string& text) {
    key(kAKey, true);
    if (text.empty()) key(kBackspaceKey);
    ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
    frame();
  }
  // The caret into the open page's field of `symbol`, as a question that left it empty puts it.
  void focus_field(const std::string& symbol) {
    app->focus_input = symbol;
    frames(2);
  }
  // Ctrl+Enter, which the window's key callback counts.
  void control_enter() {
    ui->ctrl_enter_presses = 1;
    frames(3);
  }
  // Ctrl+K, then the query typed into the search box.
  void search(const std::string& query) {
    ui->ctrl_k_presses = 1;
    frames(2);
    type_over(query);
  }
  // Types the question into the question box and presses Enter.
  void ask(const std::string& question) {
    click(ImVec2(150, 20));  // inside the question box at any window width from 640
    type_over(question);
    key(kEnterKey);
  }
  static ImGuiWindow* central_window() { return ImGui::FindWindowByName("##central-panel"); }
  static ImGuiWindow* side_list() {
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (std::string_view(w->Name).find("##side-list") != std::string_view::npos && w->WasActive) return w;
    return nullptr;
  }
  static std::string central() { return probe::drawn_text("##central-panel"); }
  // The central panel scrolled so that `text` is in view, from its top down; its place there.
  std::optional<ImVec2> scroll_to(const std::string& text) {
    ImGuiWindow* w = central_window();
    ImGui::SetScrollY(w, 0);
    frames(2);
    for (int step = 0; step < 60; ++step) {
      if (auto at = drawn_at(w, text)) return at;
      if (w->Scroll.y >= w->ScrollMax.y) break;
      ImGui::SetScrollY(w, std::min(w->ScrollMax.y, w->Scroll.y + w->InnerRect.GetHeight() / 2));
      frames(2);
    }
    return std::nullopt;
  }
  // Everything the central panel shows, seen by scrolling it from its top to its end.
  std::string whole_page() {
    ImGuiWindow* w = central_window();
    ImGui::SetScrollY(w, 0);
    frames(2);
    std::string seen = central();
    while (w->Scroll.y < w->ScrollMax.y) {
      ImGui::SetScrollY(w, std::min(w->ScrollMax.y, w->Scroll.y + w->InnerRect.GetHeight() / 2));
      frames(2);
      seen += "|" + central();
    }
    ImGui::SetScrollY(w, 0);
    frames(2);
    return seen;
  }
  static bool says_out_of_date(const std::string& seen) { return lower(seen).find("outofdate") != std::string::npos; }

  CapabilityPage& page() { return *app->capability_page(); }

  std::mt19937 rng{20261213};
};

// The rows a user types into: text fields, not choice boxes.
std::vector<size_t> typed_rows(const CapabilityForm& form) {
  std::vector<size_t> rows;
  for (size_t i = 0; i < form.rows.size(); ++i)
    if (form.rows[i].type != "choice" && form.rows[i].type != "boolean") rows.push_back(i);
  return rows;
}

// A value a user might type in place of `was`: another number, the same with a digit more, or a
// list with one item changed; never `was` itself.
std::string another_value(const std::string& was, std::mt19937& rng) {
  std::uniform_int_distribution<int> pick(0, 2), digit(1, 9);
  std::string v;
  switch (pick(rng)) {
    case 0: v = std::to_string(digit(rng) * 100 + digit(rng)); break;
    case 1: v = was + std::to_string(digit(rng)); break;
    default: v = "[" + std::to_string(digit(rng)) + ", " + std::to_string(digit(rng)) + "]"; break;
  }
  return v == was ? v + "1" : v;
}

}  // namespace

// Every capability: an input typed after Compute marks the answer out of date until Compute (and
// typing the value back makes it current again, since it then describes the form).
TEST_F(Session, AnAnswerEditedAfterComputeSaysItIsOutOfDateUntilCompute) {
  size_t cases = 0, wrong = 0;
  for (const std::string& key : capability_keys()) {
    open_capability(*app, *ui, "industrial_engineering", key, true);
    frames(3);
    const std::vector<size_t> rows = typed_rows(page().form);
    if (rows.empty()) continue;
    const size_t r = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(rng)];
    const FormRow row = page().form.rows[r];
    const std::string edited = another_value(row.value, rng);
    auto fail = [&](const std::string& why) {
      ++wrong;
      ADD_FAILURE() << key << "." << row.symbol << " \"" << row.value << "\" -> \"" << edited << "\": " << why;
    };
    ++cases;
    if (says_out_of_date(whole_page())) fail("out of date before any edit");
    focus_field(row.symbol);
    type_over(edited);
    if (page().form.rows[r].value != edited) {
      fail("the keys did not reach the field (it holds \"" + page().form.rows[r].value + "\")");
      continue;
    }
    if (!says_out_of_date(whole_page())) fail("the answer computed before the edit is not marked");
    focus_field(row.symbol);
    type_over(row.value);
    if (says_out_of_date(whole_page())) fail("marked although the form holds what was computed again");
    focus_field(row.symbol);
    type_over(edited);
    control_enter();
    if (says_out_of_date(whole_page())) fail("still marked after Compute");
  }
  EXPECT_GT(cases, 90u);
  EXPECT_EQ(wrong, 0u) << "of " << cases << " capabilities";
}

// A value copied from an answer whose inputs were edited says it is out of date; one copied from
// a current answer is the value alone.
TEST_F(Session, CopyMarksAnOutOfDateValue) {
  const std::vector<std::string> keys = capability_keys();
  size_t cases = 0, wrong = 0;
  for (size_t k = 0; k < keys.size(); k += 7) {
    open_capability(*app, *ui, "industrial_engineering", keys[k], true);
    frames(3);
    ASSERT_TRUE(page().answer) << keys[k];
    const std::vector<size_t> rows = typed_rows(page().form);
    if (rows.empty() || !page().answer->solved || page().answer->rows.empty()) continue;
    ++cases;
    const AnswerRow first = page().answer->rows.front();
    const std::optional<ImVec2> copy = scroll_to(kCopy);
    ASSERT_TRUE(copy) << keys[k];
    click(*copy);
    const std::string current = ImGui::GetClipboardText();
    if (says_out_of_date(probe::without_spaces(current)) || current.rfind(first.exact, 0) != 0)
      ++wrong, ADD_FAILURE() << keys[k] << ": a current value copies as \"" << current << "\"";
    const FormRow row = page().form.rows[rows.front()];
    focus_field(row.symbol);
    type_over(another_value(row.value, rng));
    const std::optional<ImVec2> again = scroll_to(kCopy);
    ASSERT_TRUE(again) << keys[k];
    click(*again);
    const std::string stale = ImGui::GetClipboardText();
    if (!says_out_of_date(probe::without_spaces(stale)) || stale.rfind(first.exact, 0) != 0)
      ++wrong, ADD_FAILURE() << keys[k] << ": an out-of-date value copies as \"" << stale << "\"";
  }
  EXPECT_GT(cases, 10u);
  EXPECT_EQ(wrong, 0u) << "of " << cases;
}

// A form filled by hand is there again when the user comes back to its capability, by a search
// and Enter or by clicking the capability in the side panel, after other pages; its answer is the
// answer to it. Generated sessions over the capabilities a search of their own name finds first.
TEST_F(Session, AFormFilledByHandIsKeptWhenLeavingAndComingBack) {
  std::vector<std::pair<std::string, std::string>> findable;  // key, the title searched for
  for (const std::string& key : capability_keys()) {
    const CapData* data = find_capability(key);
    if (!data || data->name.empty()) continue;
    const std::vector<SearchResult> hits = search_model(data->name, 60);
    const auto same_title = [&](const SearchResult& r) { return r.title == data->name; };
    if (!hits.empty() && hits.front().key == key && std::count_if(hits.begin(), hits.end(), same_title) == 1)
      findable.emplace_back(key, data->name);
  }
  ASSERT_GT(findable.size(), 60u);
  std::uniform_int_distribution<size_t> any(0, findable.size() - 1);
  size_t visits = 0, lost = 0;
  for (int session = 0; session < 24; ++session) {
    const auto& [cap, title] = findable[any(rng)];
    search(title);
    key(kEnterKey);
    frames(2);
    ASSERT_TRUE(app->capability_page()) << "searching \"" << title << "\": " << app->search_text;
    ASSERT_EQ(page().key, cap) << "searching \"" << title << "\"";
    const std::vector<size_t> rows = typed_rows(page().form);
    if (rows.empty()) continue;
    // Up to three fields typed, then Enter in the last computes.
    std::vector<std::string> typed(page().form.rows.size());
    for (size_t n = 0; n < std::min<size_t>(3, rows.size()); ++n) {
      const size_t r = rows[std::uniform_int_distribution<size_t>(0, rows.size() - 1)(rng)];
      typed[r] = another_value(page().form.rows[r].value, rng);
      focus_field(page().form.rows[r].symbol);
      type_over(typed[r]);
    }
    key(kEnterKey);
    frames(2);
    std::vector<std::string> left;
    for (const FormRow& row : page().form.rows) left.push_back(row.value);
    // Away: one or two other capabilities, or the model's overview.
    for (int hop = 0; hop < 1 + session % 2; ++hop) {
      const auto& other = findable[any(rng)];
      if (other.first == cap) continue;
      search(other.second);
      key(kEnterKey);
      frames(2);
    }
    // Back: by search and Enter, or by clicking the entry the search lists.
    const bool by_click = session % 3 == 0;
    search(title);
    if (by_click) {
      const std::optional<ImVec2> entry = drawn_at(side_list(), title);
      ASSERT_TRUE(entry) << title << " is not listed";
      click(*entry);
    } else {
      key(kEnterKey);
    }
    frames(2);
    ++visits;
    ASSERT_TRUE(app->capability_page()) << "searching \"" << title << "\" again";
    ASSERT_EQ(page().key, cap);
    std::vector<std::string> shown;
    for (const FormRow& row : page().form.rows) shown.push_back(row.value);
    if (shown != left) {
      ++lost;
      std::string diff;
      for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != left[i]) diff += " " + page().form.rows[i].symbol + " \"" + left[i] + "\" became \"" + shown[i] + "\";";
      ADD_FAILURE() << cap << " (back by " << (by_click ? "a click" : "Enter") << "):" << diff;
      continue;
    }
    if (says_out_of_date(whole_page())) ++lost, ADD_FAILURE() << cap << ": the answer shown is not the kept form's";
  }
  EXPECT_GT(visits, 12u);
  EXPECT_EQ(lost, 0u) << "of " << visits << " visits";
}

namespace {

struct Size {
  float w, h;
};

std::string too_long_question(size_t characters, std::mt19937& rng) {
  static const char* const words[] = {"order", "cost", "demand", "with", "1200", "and", "holding", "the", "per", "year",
                                      "Wartezeit", "été", "quantity", "6", "100,000"};
  std::uniform_int_distribution<size_t> pick(0, std::size(words) - 1);
  std::string q = "What is the EOQ";
  while (qz::utf8_length(q) < characters) q += std::string(" ") + words[pick(rng)];
  return q;
}

}  // namespace

// After Ask at 1280x720 the reading and the first row of its answer are in view without scrolling,
// for every capability's own question that the reader answers, from the home page and from a page
// scrolled to its end, in both themes.
TEST_F(Session, TheReadingAndItsAnswerAreInViewAfterAsk) {
  std::vector<std::string> questions{
      "Economic order quantity with annual demand = 2400, ordering cost = 75, carrying cost = 12."};
  for (const std::string& key : capability_keys())
    if (const CapData* data = find_capability(key); data && !data->question.empty()) questions.push_back(data->question);
  resize(1280, 720);
  size_t answered = 0, unseen = 0;
  for (size_t i = 0; i < questions.size(); ++i) {
    app->dark = i % 2 == 1;
    if (i % 3 == 1) {
      ImGui::SetScrollY(central_window(), central_window()->ScrollMax.y);
      frames(2);
    }
    ask(questions[i]);
    frames(4);
    const CapabilityPage* p = app->capability_page();
    if (!app->last_reading || !p || !p->answer || !p->answer->solved || p->answer->rows.empty()) continue;
    ++answered;
    const AnswerRow& first = p->answer->rows.front();
    const std::string row = probe::without_spaces(first.symbol + " = " + qz::cut_characters(first.shown, 12, ""));
    const std::string shown = central();
    if (shown.find("Readas:") == std::string::npos || shown.find(row) == std::string::npos) {
      ++unseen;
      ADD_FAILURE() << "\"" << questions[i] << "\": " << (shown.find("Readas:") == std::string::npos ? "the reading" : "")
                    << (shown.find(row) == std::string::npos ? " the answer's first row " + row : "") << " out of view";
    }
  }
  EXPECT_GT(answered, 80u);
  EXPECT_EQ(unseen, 0u) << "of " << answered << " questions answered";
}

// At 640x480 the card answering Ask says what it found in view: the reason a question is refused
// (too long, or not read), however long the question, and the reading of one read.
TEST_F(Session, TheReasonOfARefusalIsInViewInASmallWindow) {
  std::vector<std::string> questions;
  for (size_t n : {2001u, 2300u, 3942u, 9000u}) questions.push_back(too_long_question(n, rng));
  questions.push_back("airspeed of an unladen swallow");
  questions.push_back("zzzz qqqq wibble");
  questions.push_back("EOQ with demand 1200");
  questions.push_back("Economic order quantity with annual demand = 2400, ordering cost = 75, carrying cost = 12.");
  size_t cases = 0, unseen = 0;
  for (const Size size : {Size{640, 480}, Size{1280, 720}})
    for (const bool dark : {false, true})
      for (const std::string& q : questions) {
        resize(size.w, size.h);
        app->dark = dark;
        ask(q);
        frames(4);
        ++cases;
        std::string expected;
        if (app->last_failure) expected = app->last_failure->message;
        else if (app->last_reading) expected = "Read as:";
        const std::string want = probe::without_spaces(qz::cut_characters(expected, 60, ""));
        if (expected.empty() || central().find(want) == std::string::npos) {
          ++unseen;
          ADD_FAILURE() << size.w << "x" << size.h << (dark ? " dark" : " light") << ", a question of "
                        << qz::utf8_length(q) << " characters: \"" << expected << "\" out of view";
        }
      }
  EXPECT_EQ(unseen, 0u) << "of " << cases;
}

namespace {

// What the reading card drew: the glyphs from "Read as:" up to the header card's breadcrumb (the
// model's name in capitals), or nothing without a card.
std::string card_text(const std::string& page) {
  const size_t from = page.find("Readas:");
  if (from == std::string::npos) return {};
  const size_t to = page.find("INDUSTRIALENGINEERING", from);
  return page.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The card's sentence that starts with `lead`, with its final stop: up to a stop before the next
// sentence (a capital letter) or the next thing drawn that is not a glyph.
std::string card_line(const std::string& card, const std::string& lead) {
  const size_t at = card.find(probe::without_spaces(lead));
  if (at == std::string::npos) return {};
  size_t end = at;
  while (end < card.size() && card[end] != '|' &&
         !(card[end] == '.' && end + 1 < card.size() && std::isupper(static_cast<unsigned char>(card[end + 1]))))
    ++end;
  return card.substr(at, end < card.size() && card[end] == '.' ? end + 1 - at : end - at);
}

// Whether a card line lists "symbol = value": after the line's colon or a comma, and before a comma
// or the final stop.
bool lists(const std::string& line, const std::string& symbol, const std::string& value) {
  const std::string item = probe::without_spaces(symbol + "=" + value);
  for (size_t at = line.find(item); at != std::string::npos; at = line.find(item, at + 1)) {
    const bool starts = at > 0 && (line[at - 1] == ':' || line[at - 1] == ',');
    const size_t end = at + item.size();
    const bool ends = end < line.size() && (line[end] == ',' || (line[end] == '.' && end + 1 == line.size()));
    if (starts && ends) return true;
  }
  return false;
}

constexpr const char* kReadLead = "Read from the question:";
constexpr const char* kChangedLead = "Changed in the form since:";

}  // namespace

// The card above an answer is about that answer: on a page a question opened, the answer's every
// input is either a value the card says was read from the question or one it says was changed in
// the form since, and the reader's "could not be read completely" gives way once the form filled by
// hand is computed. Three routes over every capability's own question: the question answered as
// read; a value typed over after the reading and computed with Ctrl+Enter; and the capability's
// name alone asked, the form filled by hand with the worked example and computed.
TEST_F(Session, TheReadingCardAgreesWithTheAnswerUnderIt) {
  const std::vector<std::string> keys = capability_keys();
  size_t routes = 0, wrong = 0;
  // The answer's inputs against the card: the reading's values unchanged under "Read from the
  // question", every other value under "Changed in the form since", and nothing listed as changed
  // that the reading holds as it is.
  auto check = [&](const std::string& route, const std::string& key) {
    const CapabilityPage& p = page();
    if (!p.answer || !p.answered_for || !app->last_reading) return;
    ++routes;
    const std::string card = card_text(whole_page());
    const std::string read = card_line(card, kReadLead), changed = card_line(card, kChangedLead);
    std::string why;
    if (card.empty()) why += " no reading card;";
    if (card.find("couldnotbereadcompletely") != std::string::npos)
      why += " the reader's \"could not be read completely\" stands above an answer computed from the form;";
    for (size_t i = 0; i < p.form.rows.size(); ++i) {
      const FormRow& row = p.form.rows[i];
      if (p.form.target && *p.form.target == row.symbol) continue;
      const auto& [value, unit] = p.answered_for->rows[i];
      const RoutedInput* in = nullptr;
      for (const RoutedInput& r : app->last_reading->inputs)
        if (r.symbol == row.symbol) in = &r;
      const bool as_read = in ? in->value == value : value.empty();
      const std::string shown = value.empty() ? "(empty)" : value;
      if (as_read && in && !lists(read, row.symbol, in->unit.empty() ? in->value : in->value + " " + in->unit))
        why += " " + row.symbol + " = " + value + " read, not listed as read;";
      if (!as_read && !lists(changed, row.symbol, shown) && !lists(changed, row.symbol, shown + " " + unit))
        why += " " + row.symbol + " = " + shown + " not listed as changed;";
      if (as_read && changed.find(":" + probe::without_spaces(row.symbol) + "=") != std::string::npos)
        why += " " + row.symbol + " listed as changed, though it holds what was read;";
    }
    if (!why.empty()) {
      ++wrong;
      ADD_FAILURE() << key << ", " << route << ":" << why << "\n  card: " << card;
    }
  };
  // Every fourth capability (every 28th in the sanitizer tree): each route computes with figures.
  for (size_t k = 0; k < keys.size(); k += 4) {
    if (!qz::walked_here(k / 4, 7)) continue;
    const std::string& key = keys[k];
    const CapData* data = find_capability(key);
    if (!data || data->question.empty()) continue;
    // 1. The question, answered as read.
    ask(data->question);
    frames(3);
    if (!app->capability_page() || page().key != key) continue;
    if (!page().answer) control_enter();
    check("asked", key);
    // 2. A value read, typed over and computed.
    const std::vector<size_t> rows = typed_rows(page().form);
    std::vector<size_t> read_rows;
    for (size_t r : rows)
      for (const RoutedInput& in : app->last_reading->inputs)
        if (in.symbol == page().form.rows[r].symbol) read_rows.push_back(r);
    if (!read_rows.empty()) {
      const size_t r = read_rows[std::uniform_int_distribution<size_t>(0, read_rows.size() - 1)(rng)];
      focus_field(page().form.rows[r].symbol);
      type_over(another_value(page().form.rows[r].value, rng));
      control_enter();
      check("edited after the reading", key);
    }
    // 3. The name alone: what the reader leaves empty is typed in from the worked example.
    ask(data->name);
    frames(3);
    if (!app->capability_page() || page().key != key || page().answer) continue;
    for (size_t r : typed_rows(page().form)) {
      const FormRow& row = page().form.rows[r];
      if (!row.value.empty() || row.example_value.empty() || (page().form.target && *page().form.target == row.symbol))
        continue;
      focus_field(row.symbol);
      type_over(row.example_value);
    }
    control_enter();
    check("filled by hand", key);
  }
  EXPECT_GT(routes, qz::kBuiltWithSanitizers ? 6u : 60u);
  EXPECT_EQ(wrong, 0u) << "of " << routes << " routes";
}
