#include "app/input_queue.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <utility>

namespace vornik {

namespace {

bool is_modifier(int key) {
  switch (key) {
    case GLFW_KEY_LEFT_SHIFT:
    case GLFW_KEY_RIGHT_SHIFT:
    case GLFW_KEY_LEFT_CONTROL:
    case GLFW_KEY_RIGHT_CONTROL:
    case GLFW_KEY_LEFT_ALT:
    case GLFW_KEY_RIGHT_ALT:
    case GLFW_KEY_LEFT_SUPER:
    case GLFW_KEY_RIGHT_SUPER:
      return true;
    default:
      return false;
  }
}

// The keys Dear ImGui acts on by themselves: editing, moving the cursor and the focus. Space is
// not among them: it only activates items under keyboard navigation, which the window leaves off.
bool is_editing_key(int key) {
  switch (key) {
    case GLFW_KEY_TAB:
    case GLFW_KEY_LEFT:
    case GLFW_KEY_RIGHT:
    case GLFW_KEY_UP:
    case GLFW_KEY_DOWN:
    case GLFW_KEY_PAGE_UP:
    case GLFW_KEY_PAGE_DOWN:
    case GLFW_KEY_HOME:
    case GLFW_KEY_END:
    case GLFW_KEY_INSERT:
    case GLFW_KEY_DELETE:
    case GLFW_KEY_BACKSPACE:
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
    case GLFW_KEY_ESCAPE:
      return true;
    default:
      return false;
  }
}

// A key the toolkit acts on: an editing key, or any key held with Ctrl, Alt or Super (shortcuts).
// The others type text, which reaches the toolkit as characters.
bool acts(const InputEvent& e) {
  return is_editing_key(e.key) || (e.mods & (GLFW_MOD_CONTROL | GLFW_MOD_ALT | GLFW_MOD_SUPER)) != 0;
}

bool moves_focus(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::CtrlK) return true;
  if (e.kind != InputEvent::Kind::Key || e.action != GLFW_PRESS) return false;
  return e.key == GLFW_KEY_ENTER || e.key == GLFW_KEY_KP_ENTER || e.key == GLFW_KEY_ESCAPE || e.key == GLFW_KEY_TAB;
}

}  // namespace

void InputQueue::push(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::Move) {
    pushed_position_ = true;
    if (!pending_.empty() && pending_.back().kind == InputEvent::Kind::Move) {
      pending_.back() = e;
      return;
    }
  }
  pending_.push_back(e);
}

std::vector<InputEvent> InputQueue::take_frame() {
  using Kind = InputEvent::Kind;
  std::vector<InputEvent> frame;
  if (std::exchange(settling_, false)) return frame;
  std::vector<int> keys;         // keys other than text keys with an event in this frame
  bool typed = false;            // a character or a key the toolkit acts on is in this frame
  bool pressed = false;          // a key the toolkit acts on, or a shortcut, went down in this frame
  bool only_pointer = true;      // nothing but pointer moves so far
  bool reads_modifiers = false;  // a character or a key press is in this frame
  bool scrolled = false;
  while (!pending_.empty()) {
    const InputEvent& e = pending_.front();
    bool ends_frame = false;
    switch (e.kind) {
      case Kind::Move:
        if (scrolled) return frame;
        break;
      case Kind::Scroll:
        scrolled = true;
        break;
      case Kind::MouseButton:
      case Kind::Focus:  // the toolkit lets go of every key when the window loses the focus
        if (!only_pointer) return frame;
        ends_frame = true;
        break;
      case Kind::CtrlK:
      case Kind::CtrlEnter:
        if (typed || pressed) return frame;
        pressed = true;
        break;
      case Kind::Char:
        if (pressed) return frame;
        typed = true;
        break;
      case Kind::Key: {
        const bool modifier = is_modifier(e.key);
        const bool release = e.action != GLFW_PRESS;
        if (modifier) {
          if (reads_modifiers) return frame;
        } else if (acts(e)) {
          // After a press only releases join: another key would be handled in the toolkit's own order.
          if (pressed && !release) return frame;
          typed = true;
          if (!release) pressed = true;
        }
        if (modifier || acts(e)) {
          if (std::find(keys.begin(), keys.end(), e.key) != keys.end()) return frame;
          keys.push_back(e.key);
        }
        break;
      }
    }
    if (e.kind != Kind::Move) only_pointer = false;
    if (e.kind == Kind::Char || (e.kind == Kind::Key && !is_modifier(e.key) && e.action == GLFW_PRESS))
      reads_modifiers = true;
    frame.push_back(e);
    pending_.pop_front();
    const InputEvent& taken = frame.back();
    if (taken.kind == Kind::Move) {
      pointer_.placed = true;
      pointer_.x = taken.x;
      pointer_.y = taken.y;
    } else if (taken.kind == Kind::MouseButton && taken.key >= 0 && taken.key < 32) {
      const unsigned bit = 1u << taken.key;
      pointer_.buttons = taken.action == GLFW_PRESS ? pointer_.buttons | bit : pointer_.buttons & ~bit;
    }
    if (moves_focus(taken)) {
      settling_ = true;
      return frame;
    }
    if (ends_frame) return frame;
  }
  return frame;
}

}  // namespace vornik
