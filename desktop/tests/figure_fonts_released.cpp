// The test program gives the figures' fonts back when every test has run, as the program does at
// its end, so that the leak checker sees fontconfig's memory freed rather than lost.
#include <gtest/gtest.h>

#include "compute/svg_render.h"

namespace {

class FigureFontsReleased final : public ::testing::Environment {
 public:
  void TearDown() override { vornik::release_figure_fonts(); }
};

[[maybe_unused]] ::testing::Environment* const kReleased =
    ::testing::AddGlobalTestEnvironment(new FigureFontsReleased);

}  // namespace
