#pragma once
// The window's input events (keys, characters, mouse buttons, pointer moves, scrolling and the
// window's focus), held in the order they were made and handed to Dear ImGui over as many frames
// as it needs to see each of them in that order. Dear ImGui 1.86 reads a key or a mouse button as
// down or up once per frame, handles a frame's typed characters before its keys, and reads every
// key of a frame with the modifiers held at the frame's end: two presses of one key within a frame
// would count once, a press and release would not count at all, a Backspace typed after a letter
// would act before it, and a click handed over at once would move the focus before the keys typed
// ahead of it reached their field.
#include <deque>
#include <vector>

namespace vornik {

struct InputEvent {
  enum class Kind { Key, Char, CtrlK, CtrlEnter, MouseButton, Move, Scroll, Focus };
  Kind kind = Kind::Key;
  int key = 0, scancode = 0, action = 0, mods = 0;  // Key, MouseButton (key: the button): as GLFW gives them;
                                                    // Focus: action 1 gained, 0 lost
  unsigned codepoint = 0;                           // Char
  double x = 0, y = 0;                              // Move: the pointer's position; Scroll: the offsets
};

// The pointer as the events handed over so far leave it.
struct Pointer {
  bool placed = false;  // a position is known
  double x = 0, y = 0;
  unsigned buttons = 0;  // bit b: button b is down
};

class InputQueue {
 public:
  // A move right after a move replaces it: only where the pointer ends up between two other
  // events matters.
  void push(const InputEvent& e);
  bool empty() const { return pending_.empty(); }

  // The events the next frame takes, oldest first, so that the toolkit sees them as they were made:
  // - a key other than a modifier goes down at most once per frame, and no character or modifier
  //   follows a key the toolkit acts on (editing and focus keys, any key with Ctrl, Alt or Super);
  //   keys of text without those modifiers are not acted on (their characters carry the text), so
  //   a frame takes a whole run of typed text;
  // - a modifier waits for the next frame after a character or a key press: the toolkit reads
  //   all of a frame's keys and characters with the modifiers held at its end;
  // - a mouse button's press or release, and the window's gaining or losing the focus, is a frame
  //   of its own (moves before it aside): keys typed before a click reach the field that had the
  //   focus, keys typed after it the field it focuses;
  // - scrolling happens where the pointer is: a move after it waits for the next frame;
  // - Ctrl+K and Ctrl+Enter are read before the frame's widgets: each begins a frame;
  // - after a key that can move the keyboard focus (Enter, Escape, Tab, Ctrl+K) the frame ends
  //   and the next frame takes nothing, so that the field the focus moves to is active before keys
  //   reach it.
  std::vector<InputEvent> take_frame();

  // The pointer as the events taken so far leave it.
  const Pointer& pointer() const { return pointer_; }
  // Whether a position was pushed (the pointer has moved since the window opened).
  bool has_position() const { return pushed_position_; }

 private:
  std::deque<InputEvent> pending_;
  bool settling_ = false;
  bool pushed_position_ = false;
  Pointer pointer_;
};

}  // namespace vornik
