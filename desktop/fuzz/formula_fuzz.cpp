// Fuzzes the formula tree check and the layout: any JSON value is checked without fault; the
// layout, which is total, lays out any value (checked or not) without reading past a node; an
// accepted tree goes through the probe and the line breaking as the interface would draw it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json/json.h"
#include "math/draw_formula.h"
#include "math/formula_node.h"
#include "math/layout.h"

using namespace vornik;

namespace {

class Measurer final : public TextMeasurer {
 public:
  TextRunRef layout_text(std::string_view text, std::string_view, float size, Rgba colour) const override {
    auto run = std::make_shared<TextRun>();
    run->text = std::string(text);
    run->colour = colour;
    run->pixel_size = size;
    run->line_height = size;
    run->width = 0.5f * size * static_cast<float>(text.size());
    if (!text.empty()) run->baseline = 0.8f * size;
    return run;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = qz::json::parse(std::string_view(reinterpret_cast<const char*>(data), size), 64);
  if (parsed.is_err()) return 0;
  const qz::json::Value& tree = parsed.value();
  const Measurer fonts;
  const auto check = check_formula_node(tree);
  if (check.is_err() && check.error().empty()) std::abort();
  MathBox box = layout_formula(fonts, 0xffffffffu, tree, 21.0f, true);
  if (box.height < 0 || box.depth < 0) std::abort();  // place_box only ever raises them from 0
  if (check.is_ok()) {
    (void)typeset_check(fonts, tree, 15.5f);
    for (float avail : {80.0f, 400.0f}) (void)formula_lines(fonts, 0xffffffffu, tree, avail);
    (void)condition_box(fonts, 0xffffffffu, tree, 80.0f);
  }
  return 0;
}
