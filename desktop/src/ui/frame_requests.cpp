/*
 * Keeps one flag between frames, so several requests before a take count as one.
 */
#include "ui/frame_requests.h"

namespace vornik::ui {

namespace {
bool g_requested = false;  // UI thread only
}

void request_next_frame() { g_requested = true; }

bool take_frame_request() {
  const bool r = g_requested;
  g_requested = false;
  return r;
}

}  // namespace vornik::ui
