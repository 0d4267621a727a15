#pragma once
// The framing the plane figures (networks, points and vectors, complex roots) share: the same scale
// across and up, so that distances and circles keep their shape.
#include <vector>

#include "figures/axes.h"

namespace qz::fig {

// The axes that hold every point at one scale in both directions: the larger extent fills 1/1.16
// of the plot height, centred. Values that are not numbers are left out.
struct PlaneFrame {
  Axis x;
  Axis y;
};
PlaneFrame equal_scale_frame(const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace qz::fig
