#pragma once
// Text measurement through the interface's fonts: runs are laid out with the families that
// install_fonts put into the toolkit's font atlas. The atlas must have been built (a frame has
// begun, or Build was called) before the first run is measured.
#include <array>

#include "math/math_box.h"

struct ImFont;
struct ImFontAtlas;

namespace vornik {

class ImGuiTextMeasurer final : public TextMeasurer {
 public:
  explicit ImGuiTextMeasurer(const ImFontAtlas& atlas);
  TextRunRef layout_text(std::string_view text, std::string_view family, float size, Rgba colour) const override;

 private:
  const ImFont* font_of(std::string_view family) const;
  // proportional, monospace, bold, math, math-it, math-bf
  std::array<const ImFont*, 6> fonts_{};
};

}  // namespace vornik
