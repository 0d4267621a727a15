#pragma once
// Where the window opens: at its usual size where the screen's work area (the screen less its
// panels and docks) holds it with the window manager's frame, else as large as the work area
// holds, so that every control is on the screen; centred in the work area.
namespace vornik {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// The frame the window manager draws around the window's inside, each side's width.
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct WindowPlacement {
  Rect inside;         // the window's inside: its position and size
  int min_w = 0, min_h = 0;  // the smallest size the user may make it
};

inline constexpr int kWindowWidth = 1320, kWindowHeight = 860;
inline constexpr int kMinWindowWidth = 760, kMinWindowHeight = 520;

// The placement in `work_area` (an empty one: the screen is unknown, the usual size at no set place).
WindowPlacement place_window(const Rect& work_area, const FrameMargins& frame);

}  // namespace vornik
