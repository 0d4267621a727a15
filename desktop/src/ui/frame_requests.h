#pragma once
// Widgets that animate ask for the next frame; the window shell asks after every frame.
namespace vornik::ui {

void request_next_frame();
// Whether a widget asked for another frame since the last call; clears the request.
bool take_frame_request();

}  // namespace vornik::ui
