// The window's key events as the frames take them: every press seen by Dear ImGui in a frame of
// its own where one frame could not tell them apart, in the order they were made.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input_queue.h"

using namespace vornik;

namespace {

InputEvent key(int k, int action) { return {InputEvent::Kind::Key, k, 0, action, 0}; }
InputEvent typed(char c) {
  InputEvent e{InputEvent::Kind::Char};
  e.codepoint = static_cast<unsigned>(c);
  return e;
}

// Each frame's events as a word: "+K"/"-K" a key's press/release (K: B Backspace, C Ctrl,
// E Escape, A the letter A), the character itself, "^K" the Ctrl+K shortcut.
std::vector<std::string> frames(InputQueue& q, const std::vector<bool>& clicks = {}) {
  std::vector<std::string> out;
  for (size_t i = 0; !q.empty() && i < 100; ++i) {
    std::string f;
    for (const InputEvent& e : q.take_frame(i < clicks.size() && clicks[i])) {
      if (e.kind == InputEvent::Kind::Char) f += static_cast<char>(e.codepoint);
      if (e.kind == InputEvent::Kind::CtrlK) f += "^K";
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
  const Case cases[] = {
      // Three Backspaces between two frames: each press and each release in a frame of its own.
      {{bs_down, bs_up, bs_down, bs_up, bs_down, bs_up}, {"+B", "-B", "+B", "-B", "+B", "-B"}},
      // Ctrl+A pressed and released at once: Ctrl and A down together, then both up.
      {{ctrl_down, a_down, a_up, ctrl_up}, {"+C+A", "-A-C"}},
      // Typed text is handled before keys within a frame: a letter after a Backspace waits.
      {{typed('x'), typed('y'), bs_down, bs_up, typed('z')}, {"xy+B", "-Bz"}},
      // A modifier after a key press waits, or the key would be read with it.
      {{a_down, ctrl_down, a_up, ctrl_up}, {"+A", "+C-A", "-C"}},
      // Escape and Ctrl+K move the focus: the next frame takes nothing, so the field is ready.
      {{key(GLFW_KEY_ESCAPE, GLFW_PRESS), typed('q')}, {"+E", "", "q"}},
      {{InputEvent{InputEvent::Kind::CtrlK}, typed('q'), typed('r')}, {"^K", "", "qr"}},
  };
  for (const Case& c : cases) {
    InputQueue q;
    for (const InputEvent& e : c.events) q.push(e);
    EXPECT_EQ(frames(q), c.frames);
  }
}

TEST(InputQueue, AFrameAfterAMousePressTakesNothing) {
  InputQueue q;
  for (char c : std::string("ab")) q.push(typed(c));
  EXPECT_EQ(frames(q, {true, false}), (std::vector<std::string>{"", "ab"}));
}
