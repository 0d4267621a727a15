// The window opens inside the screen's work area with the window manager's frame around it, at its
// usual size where that fits, and never asks to be kept larger than the work area.
#include <gtest/gtest.h>

#include "app/window_placement.h"

using namespace vornik;

TEST(WindowPlacement, InsideTheWorkAreaWithItsFrame) {
  const struct {
    const char* screen;
    Rect work_area;
    FrameMargins frame;
    Rect inside;
    int min_w, min_h;
  } cases[] = {
      {"1920x1080, a panel of 32 at the top", {0, 32, 1920, 1048}, {1, 30, 1, 1}, {300, 140, 1320, 860}, 760, 520},
      {"1280x720, no window manager", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}, 760, 520},
      {"1280x720, a panel of 27 and a frame", {0, 27, 1280, 693}, {2, 37, 2, 2}, {2, 64, 1276, 654}, 760, 520},
      {"800x600, a dock of 48 at the left", {48, 0, 752, 600}, {4, 28, 4, 4}, {52, 28, 744, 568}, 744, 520},
      {"640x480", {0, 0, 640, 480}, {}, {0, 0, 640, 480}, 640, 480},
      {"a second monitor to the right", {1920, 0, 2560, 1440}, {}, {1920 + 620, 290, 1320, 860}, 760, 520},
      {"no monitor known", {}, {}, {0, 0, 1320, 860}, 760, 520},
  };
  for (const auto& c : cases) {
    const WindowPlacement p = place_window(c.work_area, c.frame);
    EXPECT_EQ(p.inside, c.inside) << c.screen << ": " << p.inside.x << "," << p.inside.y << " " << p.inside.w << "x"
                                  << p.inside.h;
    EXPECT_EQ(p.min_w, c.min_w) << c.screen;
    EXPECT_EQ(p.min_h, c.min_h) << c.screen;
    if (c.work_area.w > 0) {
      EXPECT_GE(p.inside.x - c.frame.left, c.work_area.x) << c.screen;
      EXPECT_GE(p.inside.y - c.frame.top, c.work_area.y) << c.screen;
      EXPECT_LE(p.inside.x + p.inside.w + c.frame.right, c.work_area.x + c.work_area.w) << c.screen;
      EXPECT_LE(p.inside.y + p.inside.h + c.frame.bottom, c.work_area.y + c.work_area.h) << c.screen;
    }
  }
}
