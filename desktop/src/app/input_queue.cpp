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

bool moves_focus(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::CtrlK) return true;
  if (e.kind != InputEvent::Kind::Key || e.action != GLFW_PRESS) return false;
  return e.key == GLFW_KEY_ENTER || e.key == GLFW_KEY_KP_ENTER || e.key == GLFW_KEY_ESCAPE || e.key == GLFW_KEY_TAB;
}

}  // namespace

std::vector<InputEvent> InputQueue::take_frame(bool clicked) {
  std::vector<InputEvent> frame;
  if (std::exchange(settling_, false) || clicked) return frame;
  std::vector<int> keys;  // keys with an event in this frame
  bool pressed = false;   // a key other than a modifier, or a shortcut, went down in this frame
  while (!pending_.empty()) {
    const InputEvent& e = pending_.front();
    const bool key = e.kind == InputEvent::Kind::Key;
    if (key && std::find(keys.begin(), keys.end(), e.key) != keys.end()) break;
    const bool modifier = key && is_modifier(e.key);
    const bool release = key && e.action != GLFW_PRESS;
    // Whatever follows a key press waits, but for the release of a key other than a modifier: a
    // character would be handled before it, a modifier would change what it means, another key
    // would be handled in the toolkit's own order.
    if (pressed && !(release && !modifier)) break;
    if (key) keys.push_back(e.key);
    if (e.kind != InputEvent::Kind::Char && !release && !modifier) pressed = true;
    frame.push_back(e);
    pending_.pop_front();
    if (moves_focus(frame.back())) {
      settling_ = true;
      break;
    }
  }
  return frame;
}

}  // namespace vornik
