// The software renderer's thread count is the window's only where the user named none: over
// generated environments (no variable, and values of every shape a user or a launcher may leave:
// counts, zero, empty, negative, blanks, words, long digit strings), the variable afterwards is the
// user's value where there was one and the window's count where there was none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "app/first_frame_painter.h"
#include "app/software_renderer.h"
#include "lcg.h"
#include "tally.h"

namespace vornik {
namespace {

using qz::testing::Lcg;
using qz::testing::Tally;

std::optional<std::string> current() {
  const char* v = std::getenv("LP_NUM_THREADS");
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// Puts the variable back as the test found it.
struct RestoreVariable {
  std::optional<std::string> saved = current();
  ~RestoreVariable() {
    if (saved) setenv("LP_NUM_THREADS", saved->c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
  }
};

std::string user_value(Lcg& g) {
  static const char* const kShapes[] = {"0", "1", "2", "8", "64", "", " ", "-1", "four", "2 ", "0x10",
                                        "999999999999999999999"};
  const size_t n = static_cast<size_t>(g.next() * std::size(kShapes));
  std::string v = kShapes[n];
  if (g.next() < 0.3) v += std::to_string(static_cast<int>(g.next() * 100));
  return v;
}

TEST(SoftwareRenderer, TheThreadCountIsTheWindowsOnlyWhereTheUserNamedNone) {
  RestoreVariable restore;
  Lcg g{51};
  Tally tally(5);
  for (int i = 0; i < 400; ++i) {
    std::optional<std::string> user;
    if (g.next() < 0.5) user = user_value(g);
    if (user) setenv("LP_NUM_THREADS", user->c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
    limit_software_rasteriser_threads();
    const std::optional<std::string> expected = user ? *user : std::string(kSoftwareRasteriserThreads);
    tally(current() == expected, "user value " + (user ? "\"" + *user + "\"" : std::string("none")) + " became " +
                                     (current() ? "\"" + *current() + "\"" : std::string("none")));
  }
  tally.report("thread counts over generated environments");
}

// The CPU paints the first frame only under Mesa's software renderers, by the GL_RENDERER strings
// they report (Mesa's llvmpipe, softpipe and swrast drivers; Zink over lavapipe); the strings of
// GPU drivers, those that name LLVM for their shader compiler included, and an empty or unknown
// one leave the first frame to OpenGL.
TEST(SoftwareRenderer, TheCpuPaintsTheFirstFrameOnlyUnderASoftwareRenderer) {
  const std::pair<const char*, bool> renderers[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"llvmpipe (LLVM 11.0.1, 128 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"zink (llvmpipe (LLVM 15.0.7, 256 bits))", true},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl (Mesa Intel(R) Xe Graphics (TGL GT2))", false},
      {"SVGA3D; build: RELEASE;  LLVM;", false},
      {"", false},
  };
  for (const auto& [name, cpu] : renderers) EXPECT_EQ(cpu_paints_first_frame(name), cpu) << name;
}

}  // namespace
}  // namespace vornik
