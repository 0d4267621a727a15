#pragma once
// Helpers of the figure tests: the structured example of a capability as a solve request and the
// render check (librsvg + cairo) shared with the engine's tests.
#include "../../qz-engine/tests/svg_render.h"
#include "py_literal.h"

namespace ie::testing {

using qz::test::render_error;

}  // namespace ie::testing
