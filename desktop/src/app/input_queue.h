#pragma once
// The window's key and character events, held in order and handed to Dear ImGui over as many
// frames as it needs to see each of them. Dear ImGui 1.86 reads a key as down or up once per frame
// and handles a frame's typed characters before its keys: two presses of one key within a frame
// would count once, a press and release would not count at all, and a Backspace typed after a
// letter would act before it.
#include <deque>
#include <vector>

namespace vornik {

struct InputEvent {
  enum class Kind { Key, Char, CtrlK, CtrlEnter };
  Kind kind = Kind::Key;
  int key = 0, scancode = 0, action = 0, mods = 0;  // Key: as GLFW gives them (press or release)
  unsigned codepoint = 0;                           // Char
};

class InputQueue {
 public:
  void push(const InputEvent& e) { pending_.push_back(e); }
  bool empty() const { return pending_.empty(); }
  // The events the next frame takes, oldest first: at most one press of a key other than a
  // modifier, no second event of any key, and no character after a key press. After an event
  // that can move the keyboard focus (Enter, Escape, Tab, Ctrl+K) the frame ends, and the next
  // frame takes nothing, so that the field the focus moves to is active before keys reach it. A
  // frame that follows a mouse press (`clicked`) takes nothing for the same reason.
  std::vector<InputEvent> take_frame(bool clicked);

 private:
  std::deque<InputEvent> pending_;
  bool settling_ = false;
};

}  // namespace vornik
