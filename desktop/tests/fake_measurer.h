#pragma once
// A text measurer without fonts: every character is half the size wide and the baseline lies 0.8
// of the size below the run's top, so layout numbers can be worked out by hand.
#include <string>

#include "json/json.h"
#include "math/math_box.h"
#include "math/unicode_text.h"

namespace vornik::testing {

class FakeMeasurer final : public TextMeasurer {
 public:
  TextRunRef layout_text(std::string_view text, std::string_view family, float size, Rgba colour) const override {
    auto run = std::make_shared<TextRun>();
    run->text = std::string(text);
    family_of_last = std::string(family);
    run->pixel_size = size;
    run->colour = colour;
    run->width = 0.5f * size * static_cast<float>(scalar_count(text));
    run->line_height = size;
    if (!text.empty()) run->baseline = 0.8f * size;
    return run;
  }
  mutable std::string family_of_last;
};

inline qz::json::Value J(std::string_view text) {
  auto r = qz::json::parse(text);
  if (!r.is_ok()) throw std::runtime_error("bad JSON in test: " + std::string(text));
  return std::move(r).value();
}

template <class T>
std::vector<T> items_of(const MathBox& box) {
  std::vector<T> out;
  for (const MathItem& it : box.items)
    if (const T* t = std::get_if<T>(&it)) out.push_back(*t);
  return out;
}

}  // namespace vornik::testing
