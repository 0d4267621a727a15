// The window's key events as the frames take them: every press seen by Dear ImGui in a frame of
// its own where one frame could not tell them apart, in the order they were made.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/input_queue.h"
#include "ui/widgets.h"

using namespace vornik;

namespace {

InputEvent key(int k, int action, int mods = 0) { return {InputEvent::Kind::Key, k, 0, action, mods}; }
InputEvent typed(char c) {
  InputEvent e{InputEvent::Kind::Char};
  e.codepoint = static_cast<unsigned>(c);
  return e;
}

// Each frame's events as a word: "+K"/"-K" a key's press/release (K: B Backspace, C Ctrl,
// E Escape, A the letter A), the character itself, "^K" the Ctrl+K shortcut, "*" and "'" a mouse
// button's press and release, "~" a pointer move, "%" scrolling.
std::vector<std::string> frames(InputQueue& q) {
  std::vector<std::string> out;
  for (size_t i = 0; !q.empty() && i < 100; ++i) {
    std::string f;
    for (const InputEvent& e : q.take_frame()) {
      if (e.kind == InputEvent::Kind::Char) f += static_cast<char>(e.codepoint);
      if (e.kind == InputEvent::Kind::CtrlK) f += "^K";
      if (e.kind == InputEvent::Kind::MouseButton) f += e.action == GLFW_PRESS ? "*" : "'";
      if (e.kind == InputEvent::Kind::Move) f += "~";
      if (e.kind == InputEvent::Kind::Scroll) f += "%";
      if (e.kind != InputEvent::Kind::Key) continue;
      f += e.action == GLFW_PRESS ? '+' : '-';
      f += e.key == GLFW_KEY_BACKSPACE ? 'B' : e.key == GLFW_KEY_LEFT_CONTROL ? 'C' : e.key == GLFW_KEY_ESCAPE ? 'E' : 'A';
    }
    out.push_back(f);
  }
  return out;
}

}  // namespace

TEST(InputQueue, EveryPressIsSeenInOrder) {
  struct Case {
    std::vector<InputEvent> events;
    std::vector<std::string> frames;
  };
  const InputEvent bs_down = key(GLFW_KEY_BACKSPACE, GLFW_PRESS), bs_up = key(GLFW_KEY_BACKSPACE, GLFW_RELEASE);
  const InputEvent ctrl_down = key(GLFW_KEY_LEFT_CONTROL, GLFW_PRESS), ctrl_up = key(GLFW_KEY_LEFT_CONTROL, GLFW_RELEASE);
  const InputEvent a_down = key(GLFW_KEY_A, GLFW_PRESS), a_up = key(GLFW_KEY_A, GLFW_RELEASE);
  const InputEvent ctrl_a_down = key(GLFW_KEY_A, GLFW_PRESS, GLFW_MOD_CONTROL);
  const InputEvent ctrl_a_up = key(GLFW_KEY_A, GLFW_RELEASE, GLFW_MOD_CONTROL);
  const InputEvent click{InputEvent::Kind::MouseButton, GLFW_MOUSE_BUTTON_LEFT, 0, GLFW_PRESS, 0};
  const InputEvent unclick{InputEvent::Kind::MouseButton, GLFW_MOUSE_BUTTON_LEFT, 0, GLFW_RELEASE, 0};
  const InputEvent move{InputEvent::Kind::Move}, scroll{InputEvent::Kind::Scroll};
  const Case cases[] = {
      // Three Backspaces between two frames: each press and each release in a frame of its own.
      {{bs_down, bs_up, bs_down, bs_up, bs_down, bs_up}, {"+B", "-B", "+B", "-B", "+B", "-B"}},
      // Ctrl+A pressed and released at once: Ctrl and A down together, then both up.
      {{ctrl_down, ctrl_a_down, ctrl_a_up, ctrl_up}, {"+C+A", "-A-C"}},
      // Typed text is handled before keys within a frame: a letter after a Backspace waits.
      {{typed('x'), typed('y'), bs_down, bs_up, typed('z')}, {"xy+B", "-Bz"}},
      // A modifier after a key press waits, or the key would be read with it.
      {{a_down, ctrl_down, a_up, ctrl_up}, {"+A", "+C-A", "-C"}},
      // Text keys without modifiers are not acted on: a run of typed text, repeats and all, is one frame.
      {{a_down, typed('a'), a_up, a_down, typed('a'), a_up}, {"+Aa-A+Aa-A"}},
      // A modifier after typed text waits: the text would be read as a shortcut.
      {{typed('x'), ctrl_down, ctrl_a_down}, {"x", "+C+A"}},
      // Escape and Ctrl+K move the focus: the next frame takes nothing, so the field is ready.
      {{key(GLFW_KEY_ESCAPE, GLFW_PRESS), typed('q')}, {"+E", "", "q"}},
      {{InputEvent{InputEvent::Kind::CtrlK}, typed('q'), typed('r')}, {"^K", "", "qr"}},
      // Ctrl+K is read before the frame's widgets: text typed before it goes first.
      {{typed('p'), InputEvent{InputEvent::Kind::CtrlK}}, {"p", "^K"}},
      // A click is a frame of its own behind the keys typed before it, with the moves that led to it.
      {{typed('a'), move, click, typed('b'), unclick, typed('c')}, {"a~", "*", "b", "'", "c"}},
      {{move, move, click, unclick}, {"~*", "'"}},
      // Scrolling happens where the pointer was: a move after it waits.
      {{typed('a'), scroll, move, typed('b')}, {"a%", "~b"}},
  };
  for (const Case& c : cases) {
    InputQueue q;
    for (const InputEvent& e : c.events) q.push(e);
    EXPECT_EQ(frames(q), c.frames);
  }
}

TEST(InputQueue, ThePointerIsWhereTheEventsTakenLeaveIt) {
  InputQueue q;
  InputEvent at{InputEvent::Kind::Move};
  at.x = 10, at.y = 20;
  q.push(at);
  q.push({InputEvent::Kind::MouseButton, GLFW_MOUSE_BUTTON_RIGHT, 0, GLFW_PRESS, 0});
  at.x = 30;
  q.push(at);
  EXPECT_FALSE(q.pointer().placed);
  q.take_frame();
  EXPECT_EQ(q.pointer().x, 10);
  EXPECT_EQ(q.pointer().buttons, 1u << GLFW_MOUSE_BUTTON_RIGHT);
  q.take_frame();
  EXPECT_EQ(q.pointer().x, 30);
}

// ---------------------------------------------------------------------------------------------
// Keys and clicks as one stream: a user clicks a field and types into it, then another, at 10 to
// 30 ms a key, while the window draws a frame every few to every several hundred milliseconds.
// Dear ImGui (without a renderer) lays out three text fields; whatever the frame rate, each field
// ends with exactly the text typed while it had the focus.
namespace {

struct Timed {
  double at;  // ms
  enum class What { Press, Char, Release, MouseDown, MouseUp } what;
  int key = 0;
  unsigned codepoint = 0;
  int field = 0;
};

int glfw_key_of(char c) {
  if (c >= '0' && c <= '9') return GLFW_KEY_0 + (c - '0');
  if (c >= 'a' && c <= 'z') return GLFW_KEY_A + (c - 'a');
  if (c == '.') return GLFW_KEY_PERIOD;
  if (c == ',') return GLFW_KEY_COMMA;
  return GLFW_KEY_SPACE;
}

struct Script {
  std::vector<Timed> events;
  std::vector<std::string> expected;
  double frame_ms = 16;
  std::string described;
};

constexpr int kFields = 3;

// A generated session: clicks on fields other than the focused one, each followed by a few keys
// (Backspace among them), typed `key_ms` apart with each release a little after its press.
Script generate(uint32_t seed) {
  std::mt19937 rng(seed);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  static constexpr double kFrameMs[] = {4, 16, 33, 50, 80, 120, 200, 350};
  Script s;
  s.frame_ms = kFrameMs[pick(0, 7)];
  const double key_ms = pick(10, 30);
  s.expected.assign(kFields, "");
  s.described = "frame " + std::to_string(s.frame_ms) + " ms, key " + std::to_string(key_ms) + " ms:";
  double t = 0;
  int focus = -1;
  const int clicks = pick(2, 4);
  static constexpr std::string_view kTyped = "0123456789.,ab";
  for (int c = 0; c < clicks; ++c) {
    int field = pick(0, kFields - 1);
    if (field == focus) field = (field + 1) % kFields;
    focus = field;
    s.events.push_back({t, Timed::What::MouseDown, 0, 0, field});
    s.events.push_back({t + pick(0, 8), Timed::What::MouseUp, 0, 0, field});
    s.described += " click " + std::to_string(field) + " \"";
    t += key_ms;
    for (int k = pick(1, 6); k > 0; --k) {
      const double up = t + pick(1, static_cast<int>(key_ms) - 1);
      if (pick(0, 5) == 0) {
        s.events.push_back({t, Timed::What::Press, GLFW_KEY_BACKSPACE});
        s.events.push_back({up, Timed::What::Release, GLFW_KEY_BACKSPACE});
        if (!s.expected[field].empty()) s.expected[field].pop_back();
        s.described += "<BS>";
      } else {
        const char ch = kTyped[pick(0, static_cast<int>(kTyped.size()) - 1)];
        s.events.push_back({t, Timed::What::Press, glfw_key_of(ch)});
        s.events.push_back({t, Timed::What::Char, 0, static_cast<unsigned>(ch)});
        s.events.push_back({up, Timed::What::Release, glfw_key_of(ch)});
        s.expected[field] += ch;
        s.described += ch;
      }
      t += key_ms;
    }
    s.described += "\"";
  }
  std::stable_sort(s.events.begin(), s.events.end(), [](const Timed& a, const Timed& b) { return a.at < b.at; });
  return s;
}

// Three text fields in a window of their own, laid out as the interface lays out a field.
class FieldWindow {
 public:
  FieldWindow() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(640, 480);
    io.KeyMap[ImGuiKey_Backspace] = GLFW_KEY_BACKSPACE;
    io.KeyMap[ImGuiKey_Enter] = GLFW_KEY_ENTER;
    io.KeyMap[ImGuiKey_Tab] = GLFW_KEY_TAB;
    io.KeyMap[ImGuiKey_Escape] = GLFW_KEY_ESCAPE;
    io.KeyMap[ImGuiKey_A] = GLFW_KEY_A;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    texts.assign(kFields, "");
  }
  ~FieldWindow() { ImGui::DestroyContext(); }
  // Where a click lands in field i: right of any text typed here.
  ImVec2 target(int i) const { return ImVec2(20 + 360, 30 + 60.0f * i + 12); }
  void draw(double frame_ms) {
    ImGui::GetIO().DeltaTime = static_cast<float>(frame_ms / 1000);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("fields", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    for (int i = 0; i < kFields; ++i) {
      ImGui::SetCursorScreenPos(ImVec2(20, 30 + 60.0f * i));
      const std::string id = "##field" + std::to_string(i);
      ui::text_field(id.c_str(), texts[i], "", 400, 6, 4);
    }
    ImGui::End();
    ImGui::Render();
  }
  std::vector<std::string> texts;
};

// The window as it hands events on: every event waits in the queue; after the toolkit's backend
// has read the live pointer, the pointer is placed where the events taken leave it.
std::vector<std::string> play(const Script& s) {
  FieldWindow window;
  ImGuiIO& io = ImGui::GetIO();
  InputQueue queue;
  size_t next = 0;
  // The window has been drawn a few times before the user acts.
  for (int i = 0; i < 3; ++i) window.draw(s.frame_ms);
  for (int frame = 0; frame < 2000; ++frame) {
    const double now = frame * s.frame_ms;
    for (; next < s.events.size() && s.events[next].at <= now; ++next) {
      const Timed& e = s.events[next];
      switch (e.what) {
        case Timed::What::Press: queue.push(key(e.key, GLFW_PRESS)); break;
        case Timed::What::Release: queue.push(key(e.key, GLFW_RELEASE)); break;
        case Timed::What::Char: queue.push(typed(static_cast<char>(e.codepoint))); break;
        case Timed::What::MouseDown:
        case Timed::What::MouseUp: {
          InputEvent at{InputEvent::Kind::Move};
          at.x = window.target(e.field).x, at.y = window.target(e.field).y;
          queue.push(at);
          const int action = e.what == Timed::What::MouseDown ? GLFW_PRESS : GLFW_RELEASE;
          queue.push({InputEvent::Kind::MouseButton, GLFW_MOUSE_BUTTON_LEFT, 0, action, 0});
          break;
        }
      }
    }
    const std::vector<InputEvent> taken = queue.take_frame();
    for (const InputEvent& e : taken) {
      if (e.kind == InputEvent::Kind::Char) io.AddInputCharacter(e.codepoint);
      if (e.kind == InputEvent::Kind::Key) io.KeysDown[e.key] = e.action == GLFW_PRESS;
    }
    const Pointer& p = queue.pointer();
    io.MouseDown[0] = p.buttons & 1u;
    if (p.placed) io.MousePos = ImVec2(static_cast<float>(p.x), static_cast<float>(p.y));
    window.draw(s.frame_ms);
    if (next == s.events.size() && queue.empty()) {
      window.draw(s.frame_ms);
      break;
    }
  }
  return window.texts;
}

}  // namespace

TEST(InputQueue, EachFieldEndsWithWhatWasTypedWhileItHadTheFocus) {
  int failed = 0, cases = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed, ++cases) {
    const Script s = generate(seed);
    const std::vector<std::string> got = play(s);
    if (got == s.expected) continue;
    if (++failed <= 5) {
      std::string shown;
      for (const std::string& t : got) shown += " \"" + t + "\"";
      ADD_FAILURE() << s.described << "\n  fields:" << shown;
    }
  }
  EXPECT_EQ(failed, 0) << "of " << cases << " generated sessions";
}
