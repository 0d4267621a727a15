// What the window says, checked as rules over every capability and every reader outcome: an answer
// row's label is its own output's meaning; the card that answers Ask is in view after the frames
// that follow, whatever the scroll position, window size and theme; the reader's own message reaches the
// window; the form's hints and instruction are true for the form's state.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/actions.h"
#include "drawn_text.h"
#include "headless_app.h"
#include "lib/reader.h"
#include "search/read_in_full.h"
#include "sync_ui.h"
#include "ui/regions.h"

namespace window_truth_test {

using namespace vornik;

namespace {

const qz::ModelPack& model() { return BUILTIN_MODELS[0].model(); }
const CapabilityDocument& document() { return capability_document(0); }

std::vector<std::string> capability_keys() {
  std::vector<std::string> keys;
  for (const qz::ProcedureRecord& p : model().procedures) keys.push_back(p.key);
  return keys;
}

// The declared output of `key` named `symbol`, or null.
const Output* declared_output(std::string_view key, std::string_view symbol) {
  const CapData* data = find_capability(document(), key);
  if (!data) return nullptr;
  for (const Output& o : data->outputs)
    if (o.symbol == symbol) return &o;
  return nullptr;
}

bool solves(const CapabilityForm& form) { return answer_json(BUILTIN_MODELS[0], form).first.solved; }

}  // namespace

// Every answer row of every capability's worked example carries the meaning of the output it
// shows, also where an input has the same symbol (the facility's x is not a demand point's x).
TEST(WindowTruth, EveryAnswerRowIsLabelledWithItsOwnOutputsMeaning) {
  ASSERT_EQ(capability_keys().size(), 94u);
  size_t rows = 0, wrong = 0;
  for (const std::string& key : capability_keys()) {
    const std::optional<CapabilityForm> form = build_form(key);
    ASSERT_TRUE(form) << key;
    const AnswerView view = answer_json(BUILTIN_MODELS[0], *form).first;
    ASSERT_TRUE(view.solved) << key << ": " << view.message;
    for (const AnswerRow& row : view.rows) {
      const Output* output = declared_output(key, row.symbol);
      if (!output || output->meaning.empty()) continue;
      ++rows;
      if (row.label != output->meaning) {
        ++wrong;
        ADD_FAILURE() << key << " row " << row.symbol << " reads \"" << row.label << "\", its output means \""
                      << output->meaning << "\"";
      }
    }
  }
  EXPECT_GT(rows, 300u);
  EXPECT_EQ(wrong, 0u) << "of " << rows << " rows";
}

namespace {

// Whole frames of the window at a given size, driven as the user drives it.
class Window : public ::testing::Test, protected HeadlessSession {
 protected:
  static ImGuiWindow* central_window() { return ImGui::FindWindowByName("##central-panel"); }
  // What the central panel shows in its view (clipped text draws nothing).
  static std::string central() { return probe::drawn_text("##central-panel"); }
  // Scrolls the central panel to its end, where the figures are.
  void scroll_to_end() {
    for (int i = 0; i < 3; ++i) {
      ImGui::SetScrollY(central_window(), central_window()->ScrollMax.y);
      frame();
    }
  }
  // Asks `question` as the Ask button does.
  void ask(const std::string& question) {
    app->question = question;
    submit_question(*app, *ui);
  }
};

// The reader's answer to a question.
qz::json::Value reader_response(const std::string& question) {
  model();
  return ie::ask(question);
}

std::string message_of(const qz::json::Value& response) {
  const qz::json::Value* m = response.is_object() ? response.find("message") : nullptr;
  return m && m->is_string() ? m->text() : std::string();
}

std::string too_long_question(size_t characters) {
  std::string q = "What is the EOQ with demand 1200, order cost 100, holding cost 6 ";
  while (q.size() < characters) q += "and then some more words ";
  q.resize(characters);
  return q;
}

struct AskCase {
  const char* name;
  std::string question;
  const char* card;  // a text of the card that answers it
};

std::vector<AskCase> ask_cases() {
  return {
      {"solved", "EOQ orders per year with demand 1200, order cost 100, holding cost 6", "Readas:"},
      {"form opened, own page", "EOQ with demand 1200, order cost 100, holding cost 6", "Readas:"},
      {"form opened, field focused",
       "Safety stock with daily demands [1,200, 1,350, 1,500], lead time 5 days, 95% service", "Readas:"},
      {"form opened, one value", "EOQ with demand 1200", "Readas:"},
      {"not read", "airspeed of an unladen swallow", "Notread"},
      {"too long", too_long_question(3942), "Notread"},
  };
}

}  // namespace

// After Ask, the card that answers it is in view: from the top of a page and from a page scrolled
// to its figures, at a small, a middle and a large window, in either theme.
TEST_F(Window, TheCardAnsweringAskIsInViewWhateverTheScrollSizeAndTheme) {
  size_t cases = 0, unseen = 0;
  struct Setting {
    ImVec2 size;
    bool scrolled, dark;
  };
  std::vector<Setting> settings;
  for (const ImVec2 size : {ImVec2(640, 480), ImVec2(1024, 768), ImVec2(1920, 1080)})
    for (const bool scrolled : {false, true})
      for (const bool dark : {false, true}) settings.push_back({size, scrolled, dark});
  for (const auto& [size, scrolled, dark] : settings) {
    for (const AskCase& c : ask_cases()) {
      app->dark = dark;
      resize(size.x, size.y);
      // The page as it opens first, with its worked example and figures: not a form an earlier
      // question of this loop left incomplete.
      forget_question_cards(*app);
      open_page(*app, *ui, "industrial_engineering", "ie_eoq", true, false);
      frames(4);
      if (scrolled) {
        scroll_to_end();
        ASSERT_GT(central_window()->Scroll.y, 0.0f);
        // The page's first line, where a question's card goes, is above the view.
        ASSERT_EQ(central().find("·INVENTORY"), std::string::npos) << c.name << " at " << size.x << "x" << size.y;
      } else {
        ASSERT_NE(central().find("·INVENTORY"), std::string::npos) << c.name << " at " << size.x << "x" << size.y;
      }
      ask(c.question);
      frames(4);
      ++cases;
      const std::string shown = central();
      if (shown.find(c.card) == std::string::npos || shown.find("Yourquestion:") == std::string::npos) {
        ++unseen;
        ADD_FAILURE() << c.name << " at " << size.x << "x" << size.y << (scrolled ? ", scrolled" : ", at the top")
                      << (dark ? ", dark" : ", light") << ": the card is out of view";
      }
    }
  }
  EXPECT_EQ(unseen, 0u) << "of " << cases;
}

// The same for an ambiguous reading, which the model's own questions hardly give: the reader's
// response is fed through the path Ask takes.
TEST_F(Window, TheCardOfAnAmbiguousQuestionIsInView) {
  const auto response = qz::json::parse(
      R"({"outcome":"AMBIGUOUS","capability":null,"message":"This could be Economic order quantity (EOQ) or )"
      R"(Economic production quantity (EPQ): choose one.","alternatives":[{"capability":"ie_eoq","name":"EOQ"},)"
      R"({"capability":"ie_epq","name":"EPQ"}]})");
  ASSERT_TRUE(response.is_ok());
  for (const ImVec2 size : {ImVec2(640, 480), ImVec2(1920, 1080)}) {
    resize(size.x, size.y);
    open_capability(*app, *ui, "industrial_engineering", "ie_eoq", true);
    frames(4);
    scroll_to_end();
    const CapabilitySearch no_hits = [](std::string_view, size_t) { return std::string("[]"); };
    show_route(*app, *ui, route_response("eoq or epq", response.value(), no_hits));
    frames(4);
    EXPECT_NE(central().find("Notread"), std::string::npos) << size.x << "x" << size.y;
    EXPECT_NE(central().find("EPQ):chooseone."), std::string::npos) << size.x << "x" << size.y;
  }
}

// Whatever the reader says of a question it does not read, or reads only in part, is what the
// window shows: its own message, not a general one.
TEST_F(Window, TheReadersOwnMessageReachesTheWindow) {
  std::vector<std::string> questions;
  for (size_t n : {2001u, 2500u, 3942u, 20000u}) questions.push_back(too_long_question(n));
  questions.push_back(std::string(1999, 'x') + "\xc3\xa9\xc3\xa9");  // 2,001 characters in 2,003 bytes
  std::string many;
  for (int i = 0; i < 450; ++i) many += "1 ";  // too many words and numbers, under 2,000 characters
  questions.push_back(many);
  questions.push_back("?!");
  questions.push_back("airspeed of an unladen swallow");
  questions.push_back("zzzz qqqq wibble");
  questions.push_back("reliability of my pump");
  questions.push_back("EOQ with demand 1200");
  questions.push_back("M/M/1 queue");
  size_t missing = 0;
  for (const std::string& q : questions) {
    const qz::json::Value response = reader_response(q);
    const std::string message = message_of(response);
    const qz::json::Value* outcome = response.find("outcome");
    ASSERT_TRUE(outcome && outcome->is_string());
    if (outcome->text() == "SOLVED" || message.empty()) continue;
    ask(q);
    frames(3);
    // The message's first 200 characters: a long one wraps over lines, all of them in view.
    const std::string expected = probe::without_spaces(message.substr(0, 200));
    if (central().find(expected) == std::string::npos) {
      ++missing;
      ADD_FAILURE() << outcome->text() << " for a question of " << q.size() << " bytes: \"" << message
                    << "\" is not shown";
    }
  }
  EXPECT_EQ(missing, 0u) << "of " << questions.size();
}

// A result asked in a unit of time is shown in it: the answer's row of the asked result says what the
// reader's message says ("W = 30 minutes"), not the value in the rates' own unit beside no unit.
TEST_F(Window, AResultAskedInAUnitIsShownInItsRow) {
  const char* questions[] = {
      ("M/M/1 queue: customers arrive at 10 per hour and are served at 12 per hour. What is the average time in the "
       "system in minutes?"),
      "M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour: what is the mean wait in queue in seconds?",
      "What is the takt time in seconds with available time 480 minutes and demand 240 units?",
      "EOQ with demand 1200, order cost 100, holding cost 6: what is the time between orders in months?",
  };
  for (const char* q : questions) {
    const qz::json::Value response = reader_response(q);
    const qz::json::Value* target = response.find("target");
    const qz::json::Value* answer = response.find("answer");
    ASSERT_TRUE(target && target->is_string() && answer && answer->is_object()) << q;
    const qz::json::Value* values = answer->find("values");
    ASSERT_TRUE(values && values->is_array()) << q;
    std::string unit, value;
    for (const qz::json::Value& row : values->items())
      if (row.is_array() && row.size() >= 3 && row.items()[0].text() == target->text()) {
        value = row.items()[1].text();
        unit = row.items()[2].text();
      }
    ASSERT_FALSE(unit.empty()) << q << ": the reader gives " << target->text() << " in no unit";
    ask(q);
    frames(3);
    const CapabilityPage* page = app->capability_page();
    ASSERT_TRUE(page && page->answer && page->answer->solved) << q;
    const auto row = std::find_if(page->answer->rows.begin(), page->answer->rows.end(),
                                  [&](const AnswerRow& r) { return r.symbol == target->text(); });
    ASSERT_NE(row, page->answer->rows.end()) << q;
    EXPECT_EQ(row->unit, unit) << q;
    EXPECT_EQ(row->exact, value) << q;
  }
}

// A question read in full (every stated value placed, nothing left unread) that names no result is
// no failure: the window does not show it in red as a reading that could not be completed.
TEST_F(Window, AQuestionReadInFullIsNotShownAsIncomplete) {
  struct Case {
    const char* question;
    bool in_full;
  };
  const Case cases[] = {
      {"EOQ with demand 1200, order cost 100, holding cost 6", true},
      {"EOQ with demand $1,200, order cost 100, holding cost 6", true},
      {"Safety stock with daily demands [1,200, 1,350, 1,500], lead time 5 days, 95% service", false},
      {"EOQ with demand 1200", false},
      {"EOQ with demand 1 200, order cost 100, holding cost 6", true},
      {"EOQ with demand 1 200 300, order cost 100, holding cost 6", false},
  };
  for (const Case& c : cases) {
    ask(c.question);
    frames(3);
    const std::string shown = central();
    EXPECT_EQ(shown.find("couldnotbereadcompletely") == std::string::npos, c.in_full) << c.question << "\n" << shown;
  }
}

// Every hint of every field of every capability is true: an example it gives is a value the field
// takes (the worked example with that field changed to it solves); "leave empty for the default"
// stands only where leaving it empty solves with a default, never where the empty one is computed;
// "(optional)" likewise.
TEST(WindowTruth, EveryFieldsHintIsTrue) {
  size_t fields = 0, false_hints = 0;
  for (const std::string& key : capability_keys()) {
    const std::optional<CapabilityForm> built = build_form(key);
    ASSERT_TRUE(built) << key;
    for (size_t i = 0; i < built->rows.size(); ++i) {
      const FormRow& row = built->rows[i];
      if (row.type == "choice" || row.type == "boolean") continue;  // a choice box, not a typed field
      ++fields;
      const std::string hint = field_hint(row);
      const bool computed = declared_output(key, row.symbol) != nullptr;
      auto fail = [&](const std::string& why) {
        ++false_hints;
        ADD_FAILURE() << key << "." << row.symbol << " (" << row.type << "): hint \"" << hint << "\" " << why;
      };
      if (hint.rfind("e.g. ", 0) == 0) {
        CapabilityForm form = *built;
        form.rows[i].value = hint.substr(5);
        if (!solves(form)) fail("gives an example the field does not take");
      }
      const bool says_default = hint.find("for the default") != std::string::npos;
      const bool says_optional = row_meaning(row).find("(optional") != std::string::npos;
      if (says_default || says_optional) {
        CapabilityForm form = *built;
        form.rows[i].value.clear();
        if (row.required) fail("on a required field");
        else if (computed) fail("on a field computed when left empty (label \"" + row_meaning(row) + "\")");
        else if (!solves(form)) fail("but the worked example without it does not solve");
      }
    }
  }
  EXPECT_GT(fields, 250u);
  EXPECT_EQ(false_hints, 0u) << "of " << fields << " fields";
}

// "prefilled with a worked example" while the form holds the worked example, and not once a value
// differs from it (a question filled it, or the user typed).
TEST(WindowTruth, TheFormSaysItIsPrefilledOnlyWhileItIs) {
  size_t forms = 0, wrong = 0;
  for (const std::string& key : capability_keys()) {
    const std::optional<CapabilityForm> built = build_form(key);
    ASSERT_TRUE(built) << key;
    auto says_prefilled = [](const CapabilityForm& f) {
      return form_instruction(f).find("prefilled with a worked example") != std::string::npos;
    };
    ++forms;
    if (!says_prefilled(*built)) {
      ++wrong;
      ADD_FAILURE() << key << ": the worked example is not said to be there";
    }
    for (size_t i = 0; i < built->rows.size(); ++i) {
      for (const std::string& other : {std::string(), built->rows[i].example_value + "1"}) {
        if (other == built->rows[i].example_value) continue;
        CapabilityForm form = *built;
        form.rows[i].value = other;
        ++forms;
        if (says_prefilled(form)) {
          ++wrong;
          ADD_FAILURE() << key << "." << form.rows[i].symbol << " = \"" << other << "\": still said to be prefilled";
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0u) << "of " << forms << " forms";
}

// A reading is read in full only when the reader says so: a reading it sends to the form with a
// doubt or a value it placed nowhere (outcome "NEEDS_INPUT", nothing still needed) keeps the
// reader's own message, whatever numbers the form holds, and so does a choice among readings.
TEST(WindowTruth, AReadingIsInFullOnlyWhenTheReaderSaysSo) {
  size_t questions = 0, wrong = 0;
  for (const std::string& key : capability_keys()) {
    const CapData* data = find_capability(document(), key);
    ASSERT_TRUE(data) << key;
    Route route = route_question(data->question);
    const RouteReading* read = route.reading();
    if (!read || read->capability.key != key) continue;
    ++questions;
    RouteReading reading = *read;
    reading.needs.clear();
    reading.outcome = "READ";
    if (!read_in_full(reading)) ++wrong, ADD_FAILURE() << key << ": the reader's READ is not taken as read in full";
    for (const char* outcome : {"NEEDS_INPUT", "AMBIGUOUS"}) {
      reading.outcome = outcome;
      if (read_in_full(reading)) ++wrong, ADD_FAILURE() << key << ": a reading " << outcome << " counts as read in full";
    }
  }
  EXPECT_GT(questions, 90u);
  EXPECT_EQ(wrong, 0u) << "of " << questions << " questions";
}

}  // namespace window_truth_test
