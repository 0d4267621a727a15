#include "app/window_placement.h"

#include <algorithm>

namespace vornik {

WindowPlacement place_window(const Rect& work_area, const FrameMargins& frame) {
  WindowPlacement p;
  if (work_area.w <= 0 || work_area.h <= 0) {
    p.inside = {0, 0, kWindowWidth, kWindowHeight};
    p.min_w = kMinWindowWidth;
    p.min_h = kMinWindowHeight;
    return p;
  }
  // What of the work area the inside may take, with the frame around it; never less than a pixel.
  const int room_w = std::max(1, work_area.w - frame.left - frame.right);
  const int room_h = std::max(1, work_area.h - frame.top - frame.bottom);
  p.inside.w = std::min(kWindowWidth, room_w);
  p.inside.h = std::min(kWindowHeight, room_h);
  p.min_w = std::min(kMinWindowWidth, p.inside.w);
  p.min_h = std::min(kMinWindowHeight, p.inside.h);
  p.inside.x = work_area.x + frame.left + (room_w - p.inside.w) / 2;
  p.inside.y = work_area.y + frame.top + (room_h - p.inside.h) / 2;
  return p;
}

}  // namespace vornik
