#pragma once
// What the plane figures (networks, points and vectors, complex roots) share: reading a user input
// by its declared type, and framing points with the same scale across and up, so that distances
// and circles keep their shape.
#include <optional>
#include <string_view>
#include <vector>

#include "common/coerced_input.h"
#include "figures/axes.h"
#include "figures/types.h"

namespace qz::fig {

// The first descriptor of that symbol, compared byte for byte; null when there is none.
const InputDescriptor* find_descriptor(const FigureContext& ctx, std::string_view symbol);

// The value read as the descriptor's declared type; nothing without a declaration or when it does
// not read.
std::optional<CoercedInput> coerce_described(const InputDescriptor& d, const InputValue& value);

// Unless lo < hi with a finite difference, widens the range by 1 (lo = 0) or 0.1 |lo| each side.
void widen_degenerate(double& lo, double& hi);

// The axes that hold every point at one scale in both directions: the larger extent fills 1/1.16
// of the plot height, centred. Values that are not numbers are left out.
struct PlaneFrame {
  Axis x;
  Axis y;
};
PlaneFrame equal_scale_frame(const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace qz::fig
